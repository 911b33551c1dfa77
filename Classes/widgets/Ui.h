/*
 * Brings the engine's common types and helpers into the global namespace of each file that
 * includes it, and adds shared anchors and the change of scene.
 */
#pragma once

// The engine's everyday names, as the screens use them.
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

namespace act = engine::act;
using engine::Align;
using engine::Color;
using engine::DigitLabel;
using engine::kBlack;
using engine::kNoTag;
using engine::kWhite;
using engine::Label;
using engine::Layer;
using engine::make;
using engine::Menu;
using engine::MenuItem;
using engine::Node;
using engine::Rect;
using engine::Scene;
using engine::Size;
using engine::Sprite;
using engine::Touch;
using engine::VAlign;
using engine::Vec2;
using engine::winCentre;
using engine::winSize;

// Anchors are fractions of a node's size, so {0.5, 0} is the middle of its bottom edge whatever
// its picture.
inline constexpr Vec2 kCornerAnchor{0, 0};
inline constexpr Vec2 kFootAnchor{0.5, 0};
inline constexpr Vec2 kCentreAnchor{0.5, 0.5};

// Replaces the running scene through the game's one transition.
inline void fadeToScene(std::unique_ptr<Scene> scene) {
    // The caller gives up ownership of the new scene, so it should be set up before this call.
    constexpr float kFadeSeconds = 2;
    engine::director().replaceScene(std::move(scene), kFadeSeconds);
}
