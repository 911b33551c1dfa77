/*
 * Sets up the good ending through the options of EndingScene and times its last steps. After the
 * tableau, MenuPriority() darkens the background and shows the closing words; after the reading
 * time GameOver() brings the closing picture. Each step schedules the next one, so the order holds
 * whatever the durations are.
 */
#include "hub/CGameGoodEndLayer.h"

#include "engine/graphics/Caches.h"
#include "widgets/Figures.h"

namespace {

constexpr const char* kClosingPicture = "GoodEndOver.png";
constexpr float kReadingSeconds = 4;
constexpr Color kNightfall{96, 96, 160};

}  // namespace

std::unique_ptr<Scene> CGameGoodEndLayer::scene() {
    return engine::sceneOf<CGameGoodEndLayer>();
}

CGameGoodEndLayer::CGameGoodEndLayer()
    : EndingScene({.record = &CGameConfig::reachGoodEnding,
                   .map = "FL1000.tmx",
                   .heroHasShadow = true,
                   .firstFigure = gid::FirstPrincess,
                   .lastFigure = gid::EnchantedPrincess3,
                   .figureTag = map_tag::TagMapObject,
                   .wordsAt = {80, 100},
                   .wordsSize = 30,
                   .wordsColor = kWhite,
                   .closingPicture = kClosingPicture,
                   .music = MusicGameEnd,
                   .musicKey = music_key::GoodEnding}) {}

void CGameGoodEndLayer::init() {
    EndingScene::init();
    scheduleOnce<&CGameGoodEndLayer::MenuPriority>(kTableauSeconds);
}

void CGameGoodEndLayer::onExit() {
    // The texture cache would otherwise go on holding the closing picture after the scene has
    // ended.
    engine::textureCache().remove(kClosingPicture);
    EndingScene::onExit();
}

void CGameGoodEndLayer::MenuPriority() {
    // The words are white, and would be lost on the sunlit court.
    childByTag(map_tag::TagBackground)->setColor(kNightfall);
    // The page number is raised before use, so the first words come from TELL number 1.
    ShowLabel(eventXml().child("GOODEND").record("TELL", ++page_).text());
    scheduleOnce<&CGameGoodEndLayer::GameOver>(kReadingSeconds);
}
