/*
 * Builds one visit to a floor and hands over to the scene that follows it. init() lays down
 * backdrop, map, ground, bars, hero and objects in that order, then schedules the polls that run
 * while the floor is up; onEnter() starts the music when it is asked for. Stairs leave through
 * leaveFor(), which writes the new floor number to the config before the next scene is made,
 * because init() reads its floor from there.
 */
#include "playfield/CGamePlayLayer.h"

#include "hub/CGameFloorIntroduceLayer.h"
#include "hub/CGameGoodEndLayer.h"
#include "hub/CGameHideEndLayer.h"
#include "hub/CGameHomeLayer.h"
#include "platform/Vorlix_android.h"
#include "playfield/CellRules.h"
#include "playfield/DailyRules.h"
#include "shell/MaskLayer.h"
#include "shell/PopUpBox.h"
#include "widgets/CGameAudio.h"
#include "widgets/Figures.h"
#include "widgets/FileButton.h"
#include "widgets/ZoneSheets.h"

namespace {

constexpr int kFrameZ = 3;
constexpr int kTopBarZ = 30;
constexpr int kBagAndPauseZ = 90;
constexpr int kMarkerZ = 100;
// Far above the marker's 100 and the 101 that the tutorial and the loot strip use.
constexpr int kDailyZ = 1000;

constexpr int kRatingFloor = 10;

// Who watches the final fight depends on the rival who was beaten.
bool isAbsentFromTopFloor(Gid id) {
    // With SunKing beaten the princesses are left out; for any other value, so also when no rival
    // has been beaten yet, it is the Captor.
    return config().getGame90CengBoss() == gid::SunKing ? gid::isPrincess(id) : id == gid::Captor;
}

}  // namespace

std::unique_ptr<Scene> CGamePlayLayer::scene() {
    return engine::sceneOf<CGamePlayLayer>(TagFloorLayer);
}

CGamePlayLayer::CGamePlayLayer() : MapLayer({.bagAndPauseZ = kBagAndPauseZ, .questLogSound = SoundClick}) {}

void CGamePlayLayer::init() {
    engine::log("enter game");
    floorNumber = config().getMapNumber();
    helpWords = eventXml().text("FIRSTHELPWORDS");
    loadZoneSheets(zoneOfFloor(floorNumber));
    if (floorNumber <= kFloorsPerZone) engine::log("play game %d", floorNumber);
    engine::textureCache().logContents();

    addBackdrop();
    addPictureFile(*this, "GameBackGroundkuang.png", winCentre() - Vec2{0, 54}, kFrameZ,
                   map_tag::TagBackground);
    addMapHolder();
    loadMap(floorNumber);
    // Needs both steps before it: the tiles are read from tiledMap and hung on background.
    addGround();
    addTopBar(floorNumber, kTopBarZ);
    hero = &Walker::addTo(*background, *tiledMap, {.onArrival = [this] { SpecialGird(); }});
    addObjects();
    AStarLineUpdate();
    addTargetMarker(kMarkerZ);
    addBottomBar();

    schedule<&MapLayer::TimeUpdate>();
    scheduleUpdate();
    schedule<&CGamePlayLayer::Taskupdate>();
    schedule<&CGamePlayLayer::Battleupdate>();

    engine::textureCache().logContents();
    engine::log("play game 2");
    greetPlayer();
    engine::log("play game over");
}

void CGamePlayLayer::addMapHolder() {
    const std::string& backdrop = zoneOfFloor(floorNumber).backdropFrame;
    // A zone without a backdrop frame still needs a node here, since ground, hero and objects are
    // all added to background.
    if (backdrop.empty()) {
        background = &addPictureFile(*this, config().getGameEmptyPic(), winCentre() + Vec2{0, 30});
        background->setOpacity(1);
    } else {
        background = &addPicture(*this, backdrop, winCentre() - Vec2{0, 80});
    }
    background->setTag(map_tag::TagBackground);
}

void CGamePlayLayer::addGround() {
    Node& tileBatch = background->addChild(make<engine::SpriteBatch>(zoneOfFloor(floorNumber).tilePicture));
    const TileLayer& floorLayer = tiledMap->layer("floor");
    forEachCell(floorLayer, [&](Cell cell, Gid ground) { FloorSprite(cell, ground, tileBatch); });
}

void CGamePlayLayer::FloorSprite(Cell cell, Gid ground, Node& batch) {
    if (ground == gid::None) return;
    placeOnCell(addPicture(batch, smallPicture(ground), {}), *tiledMap, cell, Placement::Corner);
}

void CGamePlayLayer::addObjects() {
    // Replays the cleared cells before any sprite is made, because MonsterSprite() draws whatever
    // gid the cell holds at that moment.
    for (const Vec2 cell : config().getGameMapStructs(floorNumber)->removed) DeleteTiledMapPos(asCell(cell));
    forEachCell(*logicLayer, [this](Cell cell, Gid id) {
        // The row serves as depth, so an object in row 7 is drawn over one in row 6. A figure
        // skipped on the top floor keeps its tile in the logic layer and lacks only the sprite.
        if (floorNumber != kTopFloor || !isAbsentFromTopFloor(id)) MonsterSprite(cell, cell.y);
    });
}

void CGamePlayLayer::DeleteTiledMapPos(Cell cell) {
    setGid(cell, replayedAs(gidOf(cell)));
}

void CGamePlayLayer::greetPlayer() {
    Vorlix_android::c2d_ShowBanner();
    if (floorNumber == kRatingFloor && CGameConfig::mayAskForRating()) Vorlix_android::c2d_comment();
    if (popBoxOnOff() && isPopBox()) openModal<PopUpBox>(*this, kDailyZ);
    if (isDailyBuffDue()) offerDailyBuff();
}

void CGamePlayLayer::offerDailyBuff() {
    // The tag sits on the mask, so onBuff() takes away panel and buttons with it.
    Sprite& panel =
        addPictureFile(openModal<MaskLayer>(*this, kDailyZ, TagBuffOffer), "mrdl_bg1.png", winCentre());
    addButton(panel, fileButton("jibi_btn_1.png", "jibi_btn_2.png"), {185, 96},
              [this] { onBuff(daily_buff::Gold); });
    addButton(panel, fileButton("jingyan_btn_1.png", "jingyan_btn_2.png"), {415, 96},
              [this] { onBuff(daily_buff::Exp); });
}

void CGamePlayLayer::onBuff(int kind) {
    removeChildByTag(TagBuffOffer);
    chooseDailyBuff(kind);
    config().SaveConfig();
}

void CGamePlayLayer::onEnter() {
    if (config().getGameMusicSoundType()) {
        // Lowered at once, or the next floor of the same zone would start the track again.
        // MapturnDown() raises it on entering a lower zone.
        config().setGameMusicSoundType(false);
        const Zone& zone = zoneOfFloor(floorNumber);
        playMusic(zone.musicTrack, zone.firstFloor);
    }
    config().SaveConfig();
    MapLayer::onEnter();
}

void CGamePlayLayer::leaveFor(int floor) {
    hero->stopWalk();
    skipNextTouch = true;
    // The name is that of the floor being left: floorNumber does not change here, only the config
    // moves on.
    config().setcsDoorvaluekey(config().getGameMapStructs(floorNumber)->name);
    config().setMapNumber(floor);
}

void CGamePlayLayer::MapturnUp() {
    const int above = floorNumber + 1;
    leaveFor(above);
    fadeToScene(isFirstFloorOfZone(above) ? CGameFloorIntroduceLayer::scene() : scene());
}

void CGamePlayLayer::MapturnDown() {
    const int below = floorNumber - 1;
    leaveFor(below);
    // Stepping down across a zone border drops the sheets and asks the next onEnter() for new
    // music.
    if (isLastFloorOfZone(below)) {
        ClearMemory();
        config().setGameMusicSoundType(true);
    }
    fadeToScene(below == kHubFloor ? CGameHomeLayer::scene() : scene());
}

// The next floor loads its own zone's sheets.
void CGamePlayLayer::ClearMemory() {
    dropZoneSheets();
}

void CGamePlayLayer::GameOverPrincess() {
    // Runs from the timer that afterWin() starts. A fight won on floor 100 leaves 101 in the
    // config.
    config().setMapNumber(floorNumber + 1);
    fadeToScene(CGameGoodEndLayer::scene());
}

void CGamePlayLayer::GameOverPrince() {
    config().setMapNumber(floorNumber + 1);
    fadeToScene(CGameHideEndLayer::scene());
}
