/*
 * Stages an ending from its Script: init() records it in the config, then lays the background, the
 * container and the map, and sets the hero and the figures in place. The derived scene decides
 * when the words appear and when showClosingPicture() is called. Only that last call arms the tap
 * that leads to the title.
 */
#include "hub/EndingScene.h"

#include <algorithm>

#include "shell/CGameBeginLayer.h"
#include "widgets/CGameAudio.h"
#include "widgets/Figures.h"

namespace {

constexpr int kMapZ = 100;
constexpr int kWordsTag = 701;

}  // namespace

void EndingScene::init() {
    (config().*script_.record)();

    addPictureFile(*this, config().getGameHomePic(), winCentre(), 0, map_tag::TagBackground);
    container_ = &addPictureFile(*this, config().getGameEmptyPic(), {});
    // All but invisible: the picture serves as a frame for what is placed in it.
    container_->setOpacity(1);
    container_->setAnchor(kCornerAnchor);
    container_->setPosition({(winSize().width - container_->width()) / 2, 172});

    TileMap& map = container_->addChild(make<TileMap>(script_.map), kMapZ);
    addHero(map);
    forEachCell(map.layer("logic"), [&](Cell cell, Gid id) { MonsterSprite(map, cell, id); });
}

void EndingScene::addHero(TileMap& map) {
    const Cell cell = spawnCell(map);
    // The depth is the hero's row, but at least 1, so that he stays above anything at depth 0 even
    // in row 0.
    Sprite& hero = addPicture(*container_, heroPicture(), {}, std::max(cell.y, 1), map_tag::TagHero);
    placeOnCell(hero, map, cell, Placement::Corner);
    if (script_.heroHasShadow) {
        addPicture(*container_, "shadow_monster.png", hero.position() + Vec2{40, 15}).setAnchor(kFootAnchor);
    }
}

void EndingScene::MonsterSprite(const TileMap& map, Cell cell, Gid id) {
    if (!gid::between(id, script_.firstFigure, script_.lastFigure)) return;
    // Figures take their row as depth, except RivalPrincess6, who is put at 0.
    Sprite& figure =
        addFigure(*container_, map, cell, id, id == gid::RivalPrincess6 ? 0 : cell.y, script_.figureTag);
    startIdleMotion(figure, id);
    AddShadow(figure);
}

void EndingScene::onEnter() {
    StoryScene::onEnter();
    playMusic(script_.music, script_.musicKey);
}

bool EndingScene::ccTouchBegan(const Touch& /*touch*/) {
    // Before the closing picture is up, the touch is still claimed but does nothing.
    if (tapEnabled_) fadeToScene(CGameBeginLayer::scene());
    return true;
}

void EndingScene::ShowLabel(std::string_view words) {
    addLabel(*container_, words, {script_.wordsSize, script_.wordsColor, {500, 364}}, script_.wordsAt, 0,
             kWordsTag);
}

void EndingScene::showClosingPicture() {
    addPictureFile(*this, script_.closingPicture, winCentre());
    tapEnabled_ = true;
}
