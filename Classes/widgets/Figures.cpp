/*
 * Puts the pictures of people, monsters and items on map cells and gives them shadows, idle motion
 * and speech bubbles. addFigure makes the sprite and leaves its position to placeOnCell; motion
 * and shadow come from separate calls. The actions for one round come to an end, and are wrapped
 * in a forever where a loop is wanted.
 */
#include "widgets/Figures.h"

#include <algorithm>
#include <array>

#include "state/AnimatePacker.h"
#include "state/CGameConfig.h"
#include "widgets/Builders.h"

namespace {

constexpr int kBehindParent = -1;
constexpr int kBubbleZ = 5;

struct Backing {
    Gid figure;
    std::string_view picture;
};
constexpr std::array kBackings{
    Backing{126, "MB_00.png"}, Backing{128, "MB_02.png"}, Backing{129, "MB_03.png"},
    Backing{131, "MB_05.png"}, Backing{132, "MB_06.png"}, Backing{248, "M_22.png"},
    Backing{310, "M_84.png"},
};

void addShadowPicture(Node& owner, std::string_view frame, float lowered) {
    Sprite& shadow = addPicture(owner, frame, {}, kBehindParent);
    // Placed only now because the shadow's own height is needed: one 20 high and lowered by 14 has
    // its centre 6 above the owner's bottom edge. The owner's width is read just this once, so the
    // owner needs its size beforehand.
    shadow.setPosition({owner.width() / 2, shadow.height() - lowered});
}

engine::ActionPtr oneBreath() {
    constexpr float kStretch = 1.03F;
    // The scale is set outright, not multiplied, so a figure that had another scale ends at 1.
    return act::sequence(act::scaleTo(0.5F, 1, kStretch), act::scaleTo(0.5F, 1));
}

engine::ActionPtr comingAndGoing() {
    // One round takes 0.5 + 1.5 + 1 = 3 seconds.
    return act::forever(act::sequence(act::fadeIn(0.5F), act::delay(1.5F), act::fadeOut(1)));
}

// Children do not inherit opacity, so the words fade by themselves, in step with their bubble.
void ShowTalkLabel(std::string_view words, Node& bubble) {
    const TextLook look{.size = 30, .box = {100, 47}, .align = Align::Centre, .vAlign = VAlign::Centre};
    addLabel(bubble, words, look, {18, 31}).runAction(comingAndGoing());
}

}  // namespace

void placeOnCell(Node& node, const TileMap& map, Cell cell, Placement placement) {
    const Vec2 corner = PositionFortileCoord(map, cell);
    node.setAnchor(placement == Placement::Corner ? kCornerAnchor : kFootAnchor);
    node.setPosition(placement == Placement::Corner ? corner : setCoordinate(corner));
}

Sprite& addFigure(Node& holder, const TileMap& map, Cell cell, Gid id, int z, int tag) {
    const bool fromCorner = id == gid::FirstPrincess || id == gid::RivalPrincess6;
    Sprite& figure = addPicture(holder, smallPicture(id), {}, z, tag);
    placeOnCell(figure, map, cell, fromCorner ? Placement::Corner : Placement::Centre);
    return figure;
}

void startIdleMotion(Sprite& figure, Gid id) {
    figure.runAction(act::forever(idleRound(id)));
}

engine::ActionPtr idleRound(Gid id) {
    const auto animation = idleAnimation(id);
    // A figure without an animation gets one breath of a second instead, so the caller need not
    // tell the two apart.
    return animation ? playOnce(*animation) : oneBreath();
}

engine::ActionPtr breathing() {
    return act::forever(oneBreath());
}

std::string_view backingPicture(Gid id) {
    const auto* found = std::ranges::find(kBackings, id, &Backing::figure);
    return found != kBackings.end() ? found->picture : std::string_view{};
}

void AddShadow(Node& figure) {
    addShadowPicture(figure, "shadow_monster.png", 14);
}

void AddShadowwupin(Node& item) {
    addShadowPicture(item, "shadow_wupin.png", 0);
}

Sprite& addTalkBubble(Node& parent, std::string_view words, Vec2 at, int tag) {
    Sprite& bubble = addPicture(parent, smallPicture(gid::TalkBubble), at, kBubbleZ, tag);
    ShowTalkLabel(words, bubble);
    bubble.runAction(comingAndGoing());
    return bubble;
}

std::string_view heroPicture() {
    // Must stay a reference: the returned view would outlive a local copy of the string.
    const std::string& picture = heroRecord().pic;
    return picture == kNoPicture ? std::string_view(kHeroPicture) : picture;
}
