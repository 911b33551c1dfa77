#pragma once

#include <optional>

#include "state/CGameConfig.h"
#include "widgets/Builders.h"

// Lower numbers are asked first.
namespace touch_priority {
inline constexpr int Scene = 0;
inline constexpr int Alert = -128;
inline constexpr int Modal = -129;
inline constexpr int CoinScreen = -135;
inline constexpr int TitlePicture = -136;
inline constexpr int PromptBox = -150;
inline constexpr int Tutorial = -160;
}  // namespace touch_priority

struct ModalOptions {
    int priority = touch_priority::Modal;
    // Who gets the back and menu keys when the screen is made and when it closes; nobody new if empty.
    std::optional<KeyOwner> keysOnOpen = KeyOwner::Modal;
    std::optional<KeyOwner> keysOnClose = KeyOwner::Map;
    // A veil over what lies behind.
    Color veilColor = kBlack;
    int veilOpacity = 0;
    // How far ahead of the screen itself its buttons are asked.
    int buttonLead = 1;
};

// For a screen that opens over another, which goes on holding the hardware keys.
constexpr ModalOptions leavingKeysAlone(ModalOptions options = {}) {
    options.keysOnOpen = options.keysOnClose = std::nullopt;
    return options;
}

// Most close buttons hang this far over their panel's top edge.
inline constexpr float kCloseButtonRise = 8;

// The base of every popup. It swallows every touch that misses its own buttons, which are asked
// just ahead of it, and holds the hardware keys while it is open.
class ModalLayer : public engine::ColorLayer {
public:
    bool ccTouchBegan(const Touch& /*touch*/) override { return true; }

protected:
    explicit ModalLayer(const ModalOptions& options = {});

    void registerWithTouchDispatcher() override { swallowTouches(options_.priority); }
    int buttonPriority() const { return options_.priority - options_.buttonLead; }

    // A frame in the middle of the window.
    Sprite& addPanel(std::string_view frame, int z = 0, int tag = kNoTag);
    // `at` is the centre; the z and the tag go to the button's menu.
    MenuItem& addButton(Node& parent, const ButtonLook& look, Vec2 at, MenuItem::Callback callback, int z = 0,
                        int tag = kNoTag);
    // In the panel's top-right corner, `raised` above its edge.
    MenuItem& addCloseButton(Node& panel, MenuItem::Callback callback, float raised = 0);

    // Hands the keys back and removes the screen.
    void close();

private:
    ModalOptions options_;
};

// Builds a modal screen and shows it over `parent`.
template <std::derived_from<Node> T>
T& openModal(Node& parent, int z = 100, int tag = kNoTag) {
    return parent.addChild(make<T>(), z, tag);
}

// OPENED_SCREEN(GameBagLayer, CGameBagLayer) declares getGameBagLayer() and setGameBagLayer(screen): the
// screen of that kind that was opened last. It does not own it, and outlives a screen that has closed.
// NOLINTNEXTLINE(bugprone-macro-parentheses): Class is a type
#define OPENED_SCREEN(Stem, Class) STATE_FIELD(Class*, Stem, nullptr)
