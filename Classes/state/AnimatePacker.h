#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Immortal.h"
#include "engine/xml/Sax.h"
#include "state/ContentTables.h"

// The one T of the process, made on first use and never freed.
template <class T>
struct Singleton {
    static T* getInstance() { return &engine::immortal<T>(); }
};

// One animation of a pack. The flips are recorded, but nothing plays them.
struct Animate {
    std::string name;
    float delay = 0;  // seconds per frame
    bool flipX = false;
    bool flipY = false;
    std::vector<std::string> frames;
};

// Collects the sheets and the animations of a pack, in document order.
// An animation's element that comes before any animation is passed over.
class AnimateSaxDelegator : public engine::SaxHandler {
public:
    void startElement(std::string_view name, const Attributes& attributes) override;
    void endElement(std::string_view name) override;
    void textHandler(std::string_view text) override;

    std::vector<std::string> plists;
    std::vector<Animate> animates;

private:
    std::string element_;  // whose text is being read; empty between elements
};

// Loads animation packs into the engine's caches and hands out their animations as actions.
// Nothing that it loads is ever unloaded.
class AnimatePacker {
public:
    void loadAnimations(std::string_view path);
    // A new action that plays the animation once; null for a name that was never loaded.
    engine::ActionPtr getAnimate(std::string_view name) const;
};

// One of the game's animations, played once or for ever.
engine::ActionPtr playOnce(anim::Index animation);
engine::ActionPtr playLoop(anim::Index animation);
