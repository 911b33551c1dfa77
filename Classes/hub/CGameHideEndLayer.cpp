/*
 * Sets up the hidden ending through the options of EndingScene, puts the words on a card at once,
 * and brings the closing picture after the tableau. One timer is enough here, since no separate
 * reading step follows.
 */
#include "hub/CGameHideEndLayer.h"

#include "widgets/Figures.h"

namespace {

std::string FindXMLContent() {
    return eventXml().child("SURPRISEEND").text("TELL");
}

}  // namespace

std::unique_ptr<Scene> CGameHideEndLayer::scene() {
    return engine::sceneOf<CGameHideEndLayer>();
}

// The first and the last figure are the same, so the range holds a single companion.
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
    // The words are black, and would be lost on the court's mosaic.
    addPictureFile(container(), "HideEndCard.png", {320, 264});
    // The words are placed after the card, which serves as their ground.
    ShowLabel(FindXMLContent());
    scheduleOnce<&CGameHideEndLayer::MenuPriority>(kTableauSeconds);
}
