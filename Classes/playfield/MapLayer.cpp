/*
 * Gives the hub and the floors their common ground: the steps that build the scene, the screens
 * behind the top bar's buttons, and the way out of a map. `background` and `hero` are not set
 * here; a derived class must set `background` before it loads the map or adds the marker, and
 * `hero` before a button can be pressed. Who answers the back key is held in the config, shared
 * with the screens, and a departure that has to wait is kept in `awaitedLeave` until leaveIfDue
 * finds no screen open.
 */
#include "playfield/MapLayer.h"

#include <utility>

#include "combat/CGameBagDunLayer.h"
#include "combat/CGameBagJianLayer.h"
#include "combat/CGameBagLayer.h"
#include "combat/CGameRoleLayer.h"
#include "hub/CGameTaskNotes.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "shell/CGameStopLayer.h"
#include "state/AnimatePacker.h"
#include "widgets/CGameAudio.h"
#include "widgets/ChildOfKind.h"
#include "widgets/Figures.h"
#include "widgets/Guard.h"
#include "widgets/SharedSheets.h"

MapLayer::MapLayer(const Manner& mapManner) : manner(mapManner) {
    addPanelSheets();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    config().backKeyOwner = KeyOwner::Map;
    // Otherwise a first tap on the cell that was last tapped on the previous map would not count
    // as a new target.
    config().setGameTouchPoint(kNoTouchPoint);
    lowerGuard();
}

// A map leaves when the fade ends, long after the next one was built and took the keys.
void MapLayer::onExit() {
    // If the running scene is another one with a map, that map's constructor has already claimed
    // the keys and they must stay with it. In other cases they go to the title.
    const Scene* next = engine::director().runningScene();
    if (next == parent() || childOfKind<MapLayer>(*next) == nullptr) config().backKeyOwner = KeyOwner::Title;
    Layer::onExit();
}

// Not every modal screen takes the keys, and a prompt box hands them back while its opener is still up.
void MapLayer::keyMenuClicked() {
    if (config().backKeyOwner == KeyOwner::Map && !isScreenOpen()) menuStopCallBack();
}

void MapLayer::addBackdrop() {
    addPictureFile(*this, config().getGameBackGroundPic(), winCentre(), 0, map_tag::TagBackground);
}

void MapLayer::addTopBar(int floor, int z) {
    topBar = &TopBar::addTo(*this, floor, z);
    topBar->addControls({
        .bag = [this] { menuBagCallback(); },
        .status = [this] { menuGameRoleCallBack(); },
        .sword = [this] { MenuJian(); },
        .shield = [this] { MenuDun(); },
        .questLog = [this] { menuGameTaskCallBack(); },
        .pause = [this] { menuStopCallBack(); },
    });
}

void MapLayer::addBottomBar() {
    Sprite& bar = addPicture(*this, "img_bg_bottom.png", {});
    bar.setPosition({winCentre().x, bar.height() / 2 - 56});
}

void MapLayer::loadMap(int floor) {
    SGameMapName& record = *config().getGameMapStructs(floor);
    record.visited = true;
    // `logicLayer` points into this map, so both pointers hold only as long as `background` keeps
    // it.
    tiledMap = &background->addChild(make<TileMap>(record.tmx));
    logicLayer = &tiledMap->layer("logic");
}

void MapLayer::addTargetMarker(int z) {
    const Vec2 offScreen{winSize().width, winSize().height};
    targetMarker = &addPicture(*background, smallPicture(gid::None), offScreen, z, map_tag::TagTargetMarker);
    targetMarker->setAnchor(kCornerAnchor);
}

void MapLayer::showTarget(Cell cell, bool blocked) {
    if (blocked) playSound(SoundJiGuan);
    targetMarker->setPosition(PositionFortileCoord(*tiledMap, cell) - Vec2{24, 14});
    // A quick second tap would otherwise leave two animations running on the marker. It has to
    // come before the new one starts, or it would stop that as well.
    targetMarker->stopAllActions();
    targetMarker->runAction(playOnce(blocked ? anim::TargetMarkerBlocked : anim::TargetMarker));
}

bool MapLayer::isScreenOpen() const {
    return childOfKind<ModalLayer>(*this) != nullptr;
}

void MapLayer::leaveWhenNoScreenIsOpen(std::function<void()> leave) {
    // A second request replaces one that is still waiting.
    awaitedLeave = std::move(leave);
    leaveIfDue();
}

void MapLayer::leaveIfDue() {
    if (!awaitedLeave || isScreenOpen()) return;
    // Emptied before the call, so the departure runs once and may itself request another. If a
    // scene change is already under way, it is dropped for good.
    const std::function<void()> leave = std::exchange(awaitedLeave, {});
    // The step may end after the player has left for the title.
    if (!engine::director().isChangingScene()) leave();
}

void MapLayer::showPrompt(int boxCode, int z) {
    setGamePromptDialogBoxLayer(&openPromptBox(*this, boxCode, z));
}

void MapLayer::press(Sound sound) {
    playSound(sound);
    hero->stopWalk();
}

void MapLayer::menuBagCallback() {
    press(SoundOpenBag);
    setGameBagLayer(&openModal<CGameBagLayer>(*this, manner.bagAndPauseZ));
}

void MapLayer::menuGameRoleCallBack() {
    press(SoundOpenBag);
    setGameRoleLayer(&openModal<CGameRoleLayer>(*this, kScreenZ));
}

void MapLayer::MenuJian() {
    press(SoundClick);
    // An empty first slot is taken to mean that he has no sword at all.
    if (heroRecord().swords[0].gid == gid::None) {
        showPrompt(box_code::NoSword);
    } else {
        setGameBagJianLayer(&openModal<CGameBagJianLayer>(*this, kScreenZ));
    }
}

void MapLayer::MenuDun() {
    press(SoundClick);
    if (heroRecord().shields[0].gid == gid::None) {
        showPrompt(box_code::NoShield);
    } else {
        setGameBagDunLayer(&openModal<CGameBagDunLayer>(*this, kScreenZ));
    }
}

void MapLayer::menuGameTaskCallBack() {
    press(manner.questLogSound);
    // With no quest taken, the button still sounds and stops the walk, but no screen opens.
    if (config().getGameNowTaskNumber() != 0) setGameTaskNotes(&openModal<CGameTaskNotes>(*this, kScreenZ));
}

void MapLayer::menuStopCallBack() {
    press(SoundClick);
    setGameStopLayer(&openModal<CGameStopLayer>(*this, manner.bagAndPauseZ));
}
