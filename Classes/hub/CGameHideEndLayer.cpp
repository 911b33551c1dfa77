#include "hub/CGameHideEndLayer.h"

#include "widgets/Figures.h"

std::unique_ptr<Scene> CGameHideEndLayer::scene() {
    return engine::sceneOf<CGameHideEndLayer>();
}

CGameHideEndLayer::CGameHideEndLayer()
    : EndingScene({.record = &CGameConfig::reachHiddenEnding,
                   .map = "FL1001.tmx",
                   .heroHasShadow = false,
                   .firstFigure = gid::Captor,
                   .lastFigure = gid::Captor,
                   .figureTag = map_tag::TagMapFighter,
                   .wordsAt = {80, 0},
                   .wordsSize = 40,
                   .wordsColor = kBlack,
                   .closingPicture = "HideEndOver.png",
                   .music = MusicGameEnd2,
                   .musicKey = music_key::HiddenEnding}) {}

void CGameHideEndLayer::init() {
    EndingScene::init();
    showWords(eventXml().child("SURPRISEEND").text("TELL"));
    scheduleOnce<&CGameHideEndLayer::MenuPriority>(kTableauSeconds);
}
