/*
 * Builds the picture that stands on a map cell. addObjectSprite tries the groups of GIDs in a
 * fixed order, and the first match picks the Builder method that creates the sprite under the
 * holder, places it on the cell and gives it its tag, motion and shadow. Quest givers and fighters
 * mostly build on the same step as other people; fixtures, items and tiles differ in where their
 * picture comes from and how it is aligned.
 */
#include "playfield/ObjectSprites.h"

#include <algorithm>
#include <array>

#include "state/AnimatePacker.h"
#include "state/CGameConfig.h"
#include "widgets/Builders.h"
#include "widgets/Figures.h"

namespace {

using gid::between;
using namespace map_tag;

constexpr Gid kTallPrincess = 13;  // her bubble sits below the top of her picture

// Each round moves by `rise` and back again, so the sprite does not drift. A negative rise dips
// first: dipping() rests 0.8 seconds, sinks 10 in 0.5 and returns in 0.5, a round of 1.8 seconds.
engine::ActionPtr swaying(float pause, float seconds, float rise) {
    return act::forever(
        act::sequence(act::delay(pause), act::moveBy(seconds, {0, rise}), act::moveBy(seconds, {0, -rise})));
}
engine::ActionPtr bobbing() {
    return swaying(0, 0.4F, 3);
}
engine::ActionPtr dipping() {
    return swaying(0.8F, 0.5F, -10);
}

// How a figure floats over its backing, beyond its own idle motion.
struct Floating {
    Gid id;
    engine::ActionPtr (*motion)() = nullptr;
    float raised = 0;
};
// Being listed is what puts a figure on a backing picture. 310 has neither a motion nor a raise,
// yet still gets one.
constexpr std::array kFloating{
    Floating{126, bobbing}, Floating{128, bobbing},    Floating{129, bobbing}, Floating{131, bobbing},
    Floating{132, dipping}, Floating{248, nullptr, 4}, Floating{310},
};

// A tile over which a second picture fades out and in.
struct Shimmer {
    Gid id;
    const char* overlay;
};
constexpr std::array kShimmers{Shimmer{437, "489.png"}, Shimmer{504, "464.png"}, Shimmer{507, "439.png"}};

bool isFighter(Gid id) {
    return id == gid::Captor || id == gid::Gatekeeper90 || id == gid::NightQueen || id == gid::FinalBoss ||
           gid::isBoss(id) || gid::isMonster(id);
}

bool isFixture(Gid id) {
    return between(id, gid::YellowDoor, gid::Bomb) || between(id, gid::Chest1, gid::EmptyStone) ||
           between(id, gid::GateSwitch, gid::GemBox) || id == gid::Ice || id == gid::MeltedIce;
}

// Builds the sprite of one cell.
struct Builder {
    // The holder and the map are only referenced, so a Builder must not outlive the call that made
    // it. Its const methods still add children to the holder.
    Node& holder;
    const TileMap& map;
    Cell cell;
    Gid id;
    int z;

    Sprite& picture(std::string_view frame, Placement placement, int tag) const {
        Sprite& sprite = addPicture(holder, frame, {}, z, tag);
        placeOnCell(sprite, map, cell, placement);
        return sprite;
    }

    // `looks` picks the picture and the idle motion, while the cell's own `id` decides the
    // exceptions: RivalPrincess6 is drawn at z 0, and EnchantedPrincess7 gets neither motion nor
    // shadow.
    Sprite& person(Gid looks, int tag) const {
        Sprite& sprite = addFigure(holder, map, cell, looks, id == gid::RivalPrincess6 ? 0 : z, tag);
        if (id == gid::EnchantedPrincess7) return sprite;
        startIdleMotion(sprite, looks);
        AddShadow(sprite);
        return sprite;
    }

    Sprite& questGiver(std::string_view helpWords) const {
        Sprite& sprite = person(id, TagTalkBubble);
        // For a picture 100 high the bubble sits at 100, but at 80 for princess 13.
        const float height = sprite.height() * (id == kTallPrincess ? 0.8F : 1);
        if (!config().showsBubble(id)) return sprite;
        // Its position is relative to the figure. With a bubble 60 wide and the figure's left edge
        // at 10, x becomes 30 - 10 = 20, which brings the bubble's left edge to 0; from a left
        // edge of 30 on, x stays 0.
        Sprite& bubble = addTalkBubble(sprite, helpWords, {0, height}, TagTalkBubble);
        // In the first column half of it would hang off the screen.
        bubble.setPosition({std::max(0.0F, bubble.width() / 2 - sprite.boundsInParent().left()), height});
        return sprite;
    }

    // The backing is what gets placed and returned. The figure is its child, standing on its feet
    // at mid-width, so idle motion and floating move the figure while the backing keeps still.
    Sprite& framed(const Floating& figure) const {
        Sprite& frame = picture(backingPicture(id), Placement::Centre, TagMapFighter);
        Sprite& inner =
            addPicture(frame, smallPicture(id), {frame.width() / 2, figure.raised}, z + 1, TagMapFighter);
        inner.setAnchor(kFootAnchor);
        startIdleMotion(inner, id);
        if (figure.motion != nullptr) inner.runAction(figure.motion());
        AddShadow(inner);
        return frame;
    }

    Sprite& fighter() const {
        const auto figure = std::ranges::find(kFloating, id, &Floating::id);
        if (figure != kFloating.end()) return framed(*figure);
        // FinalBoss wears the looks of the figure recorded in the config.
        Sprite& sprite = person(id == gid::FinalBoss ? config().getGame90CengBoss() : id, TagMapFighter);
        if (gid::isRival(id)) {
            // Hidden first, so that a rival does not flash up before the fade of one second
            // begins.
            sprite.setOpacity(0);
            sprite.runAction(act::fadeIn(1));
        }
        return sprite;
    }

    Sprite& fixture() const {
        // The picture of GemBox is loaded as a file of its own, the others by frame name.
        const auto source = id == gid::GemBox ? addPictureFile : addPicture;
        Sprite& sprite = source(holder, smallPicture(id), {}, z, TagMapObject);
        placeOnCell(sprite, map, cell, Placement::Centre);
        if (id == gid::Chest1) engine::log("%f,%f", sprite.position().x, sprite.position().y);
        if (id == gid::Bomb) AddShadow(sprite);
        if (id == gid::SkySwordBarrier) sprite.runAction(playLoop(anim::SkySwordBarrier));
        return sprite;
    }

    Sprite& thing() const {
        Sprite& sprite = picture(smallPicture(id), Placement::Corner, TagMapObject);
        if (gid::isItem(id)) AddShadowwupin(sprite);
        return sprite;
    }

    Sprite& tile() const {
        const auto shimmer = std::ranges::find(kShimmers, id, &Shimmer::id);
        if (shimmer == kShimmers.end()) {
            // The setting made below belongs to the texture, so it also reaches other sprites that
            // share it. Stone mechanisms do not ask for it.
            Sprite& sprite = picture(smallPicture(id), Placement::Corner, TagMapDecor);
            // Blending would show seams between neighbouring tiles.
            if (sprite.frame() && !gid::isStoneMechanism(id)) sprite.frame()->texture->setAliased(true);
            return sprite;
        }
        Sprite& sprite = picture(smallPicture(id), Placement::Centre, TagMapObject);
        // The overlay is a child of the base picture, which stays visible while the overlay takes
        // two seconds to fade out and two to return.
        addPicture(sprite, shimmer->overlay, sprite.size().centre(), 0, TagMapObject)
            .runAction(act::forever(act::sequence(act::fadeOut(2), act::fadeIn(2))));
        return sprite;
    }
};

}  // namespace

ObjectSprite addObjectSprite(Node& holder, const TileMap& map, Cell cell, Gid id, int z,
                             std::string_view helpWords) {
    const Builder build{holder, map, cell, id, z};
    // Must come first: a bubble carrier who also fits a later group would be built there without
    // her bubble.
    if (std::ranges::count(CGameConfig::kBubbleCarriers, id) > 0) return {&build.questGiver(helpWords)};
    // Tested before the range from Merchant to Bystander, so that a figure in it who fights gets
    // the fighter's tag and looks.
    if (isFighter(id)) return {&build.fighter()};
    if (gid::isPrincess(id) || between(id, gid::Merchant, gid::Bystander)) {
        return {&build.person(id, TagMapObject)};
    }
    if (isFixture(id)) return {&build.fixture(), id != gid::EmptyStone};
    if (gid::isUpgradeStone(id) || gid::isItem(id)) return {&build.thing()};
    if (gid::isScenery(id)) return {&build.thing(), false};
    if (gid::isNumberedTile(id)) return {&build.tile(), gid::isStoneMechanism(id)};
    // A GID that fits no group adds nothing to the holder.
    return {};
}
