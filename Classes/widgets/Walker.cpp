/*
 * Moves the hero along a path and keeps his shadow, auras and animation in step with him. The path
 * is stored with its goal first, and pathCursor counts down to 0. The owner calls turnToNextCell()
 * and then step() or halt(); a step starts the moves of hero and followers together and ends in
 * AStarActionCallBack(). That callback snaps him to his cell and, if no cell is left, swaps the
 * walking loop for a standing one.
 */
#include "widgets/Walker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/Caches.h"
#include "engine/scene/Particles.h"
#include "state/AnimatePacker.h"
#include "state/CGameConfig.h"
#include "widgets/Builders.h"
#include "widgets/Figures.h"

struct Walker::Facing {
    anim::Index walk;
    int walkTag;
    anim::Index stand;
    int standTag;
};

namespace {

constexpr float kStepSeconds = 0.3F;
// Shorter than the step, so onArrival runs about 0.1 s before the move ends, while isMidStep() is
// still true.
constexpr float kArrivalSeconds = 0.2F;

constexpr int kTagAttSparks = 550;
constexpr int kTagMissSparks = 556;
constexpr int kTagDefLoop = 551;
constexpr int kTagCritLoop = 555;
constexpr int kTagFirstStand = 552;
constexpr int kTagMove = 10005;

void addSparks(Node& aura, std::string_view plist, std::string_view picture, int tag) {
    aura.addChild(make<engine::Particles>(plist, picture), 0, tag)
        .setPosition(aura.size().centre() - Vec2{0, 15});
}

// Visibility doubles as the record of whether the loop is running. The early return matters
// because this is called every frame and would otherwise start the loop again each time.
void showLoop(Node& aura, bool shown, anim::Index loop, int tag) {
    if (aura.isVisible() == shown) return;
    aura.setVisible(shown);
    if (shown) {
        aura.runAction(playLoop(loop), tag);
    } else {
        aura.stopActionByTag(tag);
    }
}

}  // namespace

Walker& Walker::addTo(Node& holder, TileMap& map, Options options) {
    auto made = make<Walker>(map, std::move(options));
    // Read before the walker is moved into the holder. The minimum of 1 keeps him above his
    // shadow, at 0, even in the top row.
    const int z = std::max(made->heroTile.y, 1);
    Walker& walker = holder.addChild(std::move(made), z, map_tag::TagHero);
    walker.addFollowers(holder);
    walker.showAuras();
    return walker;
}

Walker::Walker(TileMap& tileMap, Options walkerOptions)
    : Sprite(engine::frameCache().frame(heroPicture())),
      map(tileMap),
      options(std::move(walkerOptions)),
      heroTile(spawnCell(tileMap)) {
    placeOnCell(*this, map, heroTile, Placement::Corner);
    play(playLoop(anim::StandDown), kTagFirstStand);
}

void Walker::addFollowers(Node& holder) {
    const auto add = [&](std::string_view frame, Vec2 anchor, Vec2 offset, int z) {
        Sprite& sprite = addPicture(holder, frame, position() + offset, z);
        sprite.setAnchor(anchor);
        return Follower{&sprite, offset};
    };
    const auto addAura = [&](Aura aura, Vec2 offset, int z) -> Node& {
        buffAuras[aura] = add(smallPicture(gid::EmptyIcon), kCornerAnchor, offset, z);
        // Auras start hidden to match showLoop(), which starts a loop only when it turns a hidden
        // aura visible.
        buffAuras[aura].node->setVisible(false);
        return *buffAuras[aura].node;
    };
    const int sparkZ = heroTile.y + options.sparkZ;
    heroShadow = add("shadow_monster.png", kFootAnchor, {40, 15}, 0);
    addSparks(addAura(AttAura, {}, sparkZ), "ATT_1.plist", "l1_2.png", kTagAttSparks);
    addAura(DefAura, {-10, -20}, options.groundAuraZ);
    addAura(CritAura, {-10, -20}, options.groundAuraZ);
    addSparks(addAura(MissAura, {}, sparkZ), "miss_1.plist", "missaction.png", kTagMissSparks);
}

void Walker::refresh() {
    // Taken from his position and not from heroTile, which already names the next cell while he is
    // still crossing.
    setZ(tileCoordForPosition(map, position()).y);
    showAuras();
}

void Walker::showAuras() {
    const CGameConfig& state = config();
    buffAuras[AttAura].node->setVisible(state.getGameATTUP() != 0);
    buffAuras[MissAura].node->setVisible(state.getGameMISSUP() != 0);
    showLoop(*buffAuras[DefAura].node, state.getGameDEFUP() != 0, anim::DefAura, kTagDefLoop);
    showLoop(*buffAuras[CritAura].node, state.getGameCRITUP() != 0, anim::CritAura, kTagCritLoop);
}

void Walker::setPresent(bool present) {
    setVisible(present);
    heroShadow.node->setVisible(present);
}

void Walker::follow(Path planned) {
    path = std::move(planned);
    // The last element is the cell he is on or entering. A path of four cells sets the cursor to 3
    // and gives three steps; an empty path or a single cell gives none.
    pathCursor = path.empty() ? 0 : path.size() - 1;
}

Cell Walker::turnToNextCell() {
    // Needs pathCursor above 0, because the unsigned index would wrap round. The cursor stays put,
    // so the owner can still halt before this cell.
    const Cell next = path[pathCursor - 1];
    AStarMove(PositionFortileCoord(map, next));
    return next;
}

void Walker::step() {
    midStep = true;
    heroTile = path[--pathCursor];
    const Vec2 corner = PositionFortileCoord(map, heroTile);
    runAction(act::sequence(act::moveTo(kStepSeconds, corner), act::call([this] { AStarActionCallBack(); })),
              kTagMove);
    const auto takeAlong = [corner](const Follower& follower) {
        follower.node->runAction(act::moveTo(kStepSeconds, corner + follower.offset));
    };
    takeAlong(heroShadow);
    std::ranges::for_each(buffAuras, takeAlong);
    // Set before arrive() is scheduled, since onArrival expects the cell being entered here.
    config().setGameSpecialGird(asPoint(heroTile));
    scheduleOnce<&Walker::arrive>(kArrivalSeconds);
}

void Walker::halt() {
    // Comes first: with cells left in the path, the callback would return early and leave him
    // walking on the spot.
    stopWalk();
    AStarActionCallBack();
}

void Walker::AStarMove(Vec2 towards) {
    static constexpr Facing kLeft{anim::WalkLeft, 0, anim::StandLeft, 4};
    static constexpr Facing kRight{anim::WalkRight, 1, anim::StandRight, 5};
    static constexpr Facing kDown{anim::WalkDown, 2, anim::StandDown, 7};
    static constexpr Facing kUp{anim::WalkUp, 3, anim::StandUp, 6};

    const Vec2 way = towards - position();
    const Facing& sideways = way.x > 0 ? kRight : kLeft;
    const Facing& upOrDown = way.y > 0 ? kUp : kDown;
    // A tie goes sideways. A way of (80, 0) faces right and (0, -80) faces down.
    const Facing& facing = std::abs(way.x) >= std::abs(way.y) ? sideways : upOrDown;
    // The facings are static, so their addresses identify them. Keeping the same one lets the
    // walking loop run on across cells instead of restarting at each.
    if (std::exchange(walking, &facing) != &facing) play(playLoop(facing.walk), facing.walkTag);
}

void Walker::AStarActionCallBack() {
    midStep = false;
    // Rounding in the move must not leave him a hair inside the neighbouring cell.
    setPosition(PositionFortileCoord(map, heroTile));
    if (pathCursor > 0 || walking == nullptr) return;
    const Facing& facing = *std::exchange(walking, nullptr);
    play(playLoop(facing.stand), facing.standTag);
}

void Walker::play(engine::ActionPtr loop, int tag) {
    // The old loop must be stopped by its own tag, or two animations would run on the sprite at
    // once.
    stopActionByTag(std::exchange(animationTag, tag));
    runAction(std::move(loop), tag);
}
