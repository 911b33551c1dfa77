/*
 * Builds the hub, runs its frame loop and plays the hero's revival. init() lays the court first,
 * because the tiles, the hero and the bubbles are children of its background node; the map
 * follows, and then the figures and the bars. Each frame refreshes the hero and the top bar before
 * the exit and the walk are handled. If the state asks for a revival, a dark overlay counts down
 * while the hero is absent and the log and pause buttons are off.
 */
#include "hub/CGameHomeLayer.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/graphics/Caches.h"
#include "platform/Vorlix_android.h"
#include "shell/TipsLayer.h"
#include "state/AnimatePacker.h"
#include "state/Hero.h"
#include "widgets/CGameAudio.h"
#include "widgets/Figures.h"
#include "widgets/ZoneSheets.h"

using engine::SpriteBatch;

namespace {

constexpr int kTopBarZ = 10;
constexpr int kMapHolderZ = 20;
constexpr int kReviveCountTag = 703;
constexpr std::size_t kWindow568Flag = 2;  // the only window with room for the hints

Sprite& addCourtPicture(Node& layer, std::string_view file, int z, int tag) {
    Sprite& picture = addPictureFile(layer, file, {}, z, tag);
    picture.setAnchor(kCornerAnchor);
    // Half the size is taken off because the anchor is the corner: the picture ends up centred, 26
    // above the window's middle.
    picture.setPosition(winCentre() - picture.size().centre() + Vec2{0, 26});
    return picture;
}

void ShowNumber(Node& overlay, int count, Vec2 at, Size box, float fontSize) {
    // The previous number goes first, or the digits would pile up on each other.
    overlay.removeChildByTag(kReviveCountTag);
    addLabel(overlay, std::to_string(count), {fontSize, kWhite, box, Align::Centre, VAlign::Centre}, at, 0,
             kReviveCountTag);
}

void ShowLabel(std::string_view text, Vec2 at, Node& parent) {
    addLabel(parent, text, {.size = 30, .color = kWhite, .anchor = kCentreAnchor}, at);
}

void addWakingHero(Node& overlay) {
    Sprite& figure = addPicture(overlay, heroPicture(), {});
    figure.setPosition(overlay.size().centre() - Vec2{0, figure.height()});
    figure.runAction(playLoop(anim::StandDown));

    // Both glows have a negative z, which draws them behind the figure that is their parent.
    const auto addGlow = [&figure](std::string_view frame, int z) -> Sprite& {
        Sprite& glow = addPicture(figure, frame, {}, z);
        glow.setPosition({figure.width() / 2, glow.height() / 2 - 10});
        return glow;
    };
    addGlow("fh_2.png", -2).runAction(playLoop(anim::Revive));
    addGlow("fh_8.png", -1);
}

}  // namespace

std::unique_ptr<Scene> CGameHomeLayer::scene() {
    return engine::sceneOf<CGameHomeLayer>();
}

void CGameHomeLayer::init() {
    engine::log("go home");
    CGameConfig& state = config();
    state.setGameReStart(false);
    engine::log("go home 1");
    engine::random::seedFromClock();
    // When the effective HP already equals the maximum, the stored HP is brought up to it as well.
    if (SGameRole& record = heroRecord(); effectiveHp() == record.hpMax) record.hp = record.hpMax;

    Node& floorBatch = addCourt();
    engine::log("go home 2");
    // The bubble hangs on the background, so it has to wait for addCourt().
    if (state.getGameNewPlayerShopPaopao()) addGuideBubble();
    engine::textureCache().logContents();
    // This also loads the map, which the cell loops below depend on.
    addHero();
    engine::log("go home 3");
    addTopBar(kHubFloor, kTopBarZ);

    sendAwayAbsentPrincesses();
    // The row sets the z order, so figures in later rows are drawn over those in earlier ones; row
    // 0 gets 1.
    forEachCell(*logicLayer, [this](Cell cell, Gid) { PrincessSprite(cell, cell.y + 1); });
    fillWalkGrid();
    forEachCell(tiledMap->layer("floor"), [&](Cell cell, Gid tile) { HomeFloor(cell, tile, floorBatch); });
    addTargetMarker(0);
    // Only possible once the hero and the top bar exist, as both are switched off for the
    // countdown.
    if (state.getGameHomeRevive()) beginRevive();
    addBottomBar();
    if (state.screenFlags[kWindow568Flag]) addChild(make<TipsLayer>(), kMapHolderZ);

    schedule<&MapLayer::TimeUpdate>();
    scheduleUpdate();
    engine::log("go home ok");
    Vorlix_android::c2d_ShowBanner();
}

// Answers the batch that takes the floor's tiles.
Node& CGameHomeLayer::addCourt() {
    addBackdrop();
    addCourtPicture(*this, config().getGameHomePic(), 0, map_tag::TagBackground);
    // This second picture, at opacity 1, hardly shows; it carries the map's content in the same
    // place as the visible court.
    background = &addCourtPicture(*this, config().getGameEmptyPic(), kMapHolderZ, kNoTag);
    background->setOpacity(1);
    engine::textureCache().logContents();

    loadZoneSheets(zoneOfFloor(kHubFloor));
    Node& floorBatch = background->addChild(make<SpriteBatch>(config().getGameBatchNodeTiledMapOne()));
    engine::textureCache().logContents();
    // The items' batch stays empty: nothing lies about in the hub.
    background->addChild(make<SpriteBatch>(config().getGameBatchNode()), 1);
    return floorBatch;
}

void CGameHomeLayer::addHero() {
    loadMap(mapNumber);
    engine::log("go home 23");
    engine::log("go home %s", std::string(heroPicture()).c_str());
    hero = &Walker::addTo(*background, *tiledMap,
                          {.groundAuraZ = 1, .sparkZ = kHubRows, .onArrival = [this] { SpecialGird(); }});
    engine::log("go home 21");
}

// The tile stays hidden: the court's one picture shows the ground.
void CGameHomeLayer::HomeFloor(Cell cell, Gid tile, Node& batch) {
    // Cells without a tile have no picture to look up.
    if (tile == gid::None) return;
    Sprite& sprite = addPicture(batch, smallPicture(tile), {});
    placeOnCell(sprite, *tiledMap, cell, Placement::Corner);
    sprite.setVisible(false);
}

// A cry from beyond the gate, until the first princess's quest has been accepted.
void CGameHomeLayer::addGuideBubble() {
    if (config().getGameNewPlayerGuidePaopao()) return;
    addTalkBubble(*background, eventXml().text("FIRSTHELPWORDS"), {301, 752});
}

void CGameHomeLayer::onEnter() {
    MapLayer::onEnter();
    playMusic(MusicHuaYuan, music_key::Hub);
    engine::textureCache().removeUnused();
    config().setGameTouchPoint(kNoTouchPoint);
    // Saved on each entry, so progress up to the return to the hub is kept.
    config().SaveConfig();
}

void CGameHomeLayer::update(float /*elapsed*/) {
    hero->refresh();
    takePendingLevelUp();
    // Saves when the top bar reports a change, not on every frame.
    if (topBar->refresh().any) config().SaveConfig();
    updateBubbles();
    // The exchange clears the flag as it is read, so one request adds one bubble.
    if (std::exchange(guideBubblePending, false)) addGuideBubble();
    leaveIfDue();
    walkOn();
}

void CGameHomeLayer::beginRevive() {
    hero->setPresent(false);
    topBar->setLogAndPauseEnabled(false);
    playSound(SoundFuHuo);

    reviveOverlay = &addPictureFile(*this, config().getGameHomePic(), winCentre());
    reviveOverlay->setColor(kBlack);
    reviveOverlay->setOpacity(156);
    const Size size = reviveOverlay->size();
    reviveCount = config().getGameReviveNumber();
    ShowNumber(*reviveOverlay, reviveCount, size.centre(), {}, 60);
    ShowLabel(eventXml().text("RELIFE"), {size.width / 2, size.height * 3 / 4}, *reviveOverlay);
    addWakingHero(*reviveOverlay);
    // Ticks once a second. The starting number is already on show, so the first tick displays the
    // next lower one.
    schedule<&CGameHomeLayer::HomeReviveupdate>(1);
}

// From a count of 3, the first three ticks show 2, 1 and 0, and the fourth ends the revival; the 0
// thus stays for a full second.
void CGameHomeLayer::HomeReviveupdate() {
    if (reviveCount > 0) {
        const Size size = reviveOverlay->size();
        ShowNumber(*reviveOverlay, --reviveCount, {0, size.height / 2}, {size.width, 150}, 100);
        return;
    }
    unschedule<&CGameHomeLayer::HomeReviveupdate>();
    // Cleared here and saved below, so that the next visit to the hub does not start the revival
    // again.
    config().setGameHomeRevive(false);
    // The member is set to null before the overlay is removed, so no dangling pointer is left
    // behind.
    std::exchange(reviveOverlay, nullptr)->removeFromParent();
    hero->setPresent(true);
    topBar->setLogAndPauseEnabled(true);
    config().SaveConfig();
}
