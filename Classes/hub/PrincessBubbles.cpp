/*
 * Hangs a bubble on a figure as its child, so that it moves with her, and gives it an animation
 * without end. Both kinds share the bobbing, which returns to its starting height.
 */
#include "hub/PrincessBubbles.h"

#include "engine/graphics/Caches.h"
#include "state/CGameConfig.h"
#include "widgets/Builders.h"

namespace {

constexpr int kBehindFigure = -1;

engine::ActionPtr bobbing() {
    // Five rounds of 0.6 seconds make 3 seconds.
    return act::repeat(act::sequence(act::moveBy(0.3F, {0, 5}), act::moveBy(0.3F, {0, -5})), 5);
}

}  // namespace

void AddPaopao(int picture, Node& figure, int delay) {
    constexpr float kTiny = 0.1F;
    constexpr Vec2 kRise{0, 40};
    Sprite& bubble = addPicture(figure, config().getPrincessPaopaos(picture),
                                {figure.width() / 2, figure.height() - 8}, kBehindFigure, TagChatBubble);
    bubble.setScale(kTiny);
    // With a delay of 2, a round is 5 seconds of waiting, 0.5 of swelling and 3 of bobbing. The
    // last move takes back the rise; without it every round would start 40 higher.
    bubble.runAction(act::forever(act::sequence(act::delay(static_cast<float>(3 + delay)),
                                                act::spawn(act::moveBy(0.5F, kRise), act::scaleTo(0.5F, 1)),
                                                bobbing(), act::scaleTo(0, kTiny), act::moveBy(0, -kRise))));
}

void AddPaopaoother(int picture, Node& figure, int delay) {
    const std::string& frame = config().getPrincessPaopaos(picture);
    engine::log("go update file=%s", frame.c_str());
    if (!engine::frameCache().contains(frame)) return;
    addPicture(figure, frame, {figure.width() / 2, figure.height() + 32}, kBehindFigure, TagRewardBubble)
        .runAction(act::forever(act::sequence(act::delay(static_cast<float>(delay)), bobbing())));
}
