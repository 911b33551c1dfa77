#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/graphics/Frame.h"

// Builders of actions: node.runAction(act::sequence(act::fadeOut(1), act::removeSelf())).
// Durations are seconds and come first.
namespace engine::act {

// Moves add up, so two may run on one node at once.
ActionPtr moveBy(float duration, Vec2 offset);
ActionPtr moveTo(float duration, Vec2 position);
ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, float scaleX, float scaleY);
ActionPtr scaleBy(float duration, float factor);
// Clockwise. Progress is raised to the power 1 / easeOutRate, so a rate above 1 slows down at the end.
ActionPtr rotateBy(float duration, float degrees, float easeOutRate = 1);
// From fully clear to fully opaque and the reverse, whatever the opacity was.
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
// Adds to the colour's 8-bit channels, which wrap around.
ActionPtr tintBy(float duration, int red, int green, int blue);
// For a Sprite, which stays on the last frame. Null for a null animation.
ActionPtr animate(AnimationPtr animation);

ActionPtr delay(float duration);
ActionPtr call(std::function<void()> callback);
ActionPtr removeSelf();

// Null actions are passed over by everything that takes an action.
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

std::vector<ActionPtr> listOf(std::same_as<ActionPtr> auto... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

// One after another.
ActionPtr sequence(std::same_as<ActionPtr> auto... steps) {
    return sequence(listOf(std::move(steps)...));
}

// All at once; finished when the longest is.
ActionPtr spawn(std::same_as<ActionPtr> auto... parts) {
    return spawn(listOf(std::move(parts)...));
}

}  // namespace engine::act
