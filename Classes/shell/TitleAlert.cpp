/*
 * Gives the title's popups their veil, key handling and notice panel. The constructor passes the
 * key owners to ModalLayer and keeps the popup's own in keys_; a key press acts only while the
 * configuration still names that owner. Subclasses can build their content with addNotice() or
 * setup().
 */
#include "shell/TitleAlert.h"

#include "shell/NoticePanel.h"

namespace {

constexpr int kVeilOpacity = 128;

}  // namespace

TitleAlert::TitleAlert(KeyOwner keys, KeyOwner keysAfter, int priority)
    : ModalLayer(
          {.priority = priority, .keysOnOpen = keys, .keysOnClose = keysAfter, .veilOpacity = kVeilOpacity}),
      keys_(keys) {
    setKeypadEnabled(true);
}

void TitleAlert::onEnter() {
    engine::log("on enter called");
    ModalLayer::onEnter();
}

void TitleAlert::onExit() {
    engine::log("on exit called");
    ModalLayer::onExit();
}

bool TitleAlert::ccTouchBegan(const Touch& touch) {
    engine::log("touch began");
    return ModalLayer::ccTouchBegan(touch);
}

void TitleAlert::keyBackClicked() {
    // While another popup holds the keys, as the holiday prize does over the holiday popup, this
    // one ignores the press.
    if (ownsKeys()) back();
}

void TitleAlert::keyMenuClicked() {
    if (ownsKeys()) back();
}

Sprite& TitleAlert::addNotice() {
    Sprite& panel = addPanel(kNoticePanel);
    popIn(panel);
    return panel;
}

Sprite& TitleAlert::setup(std::string_view question, MenuItem::Callback confirm) {
    Sprite& panel = addNotice();
    addLabel(
        panel, question,
        {.size = 30, .box = {328, 106}, .align = Align::Centre, .anchor = kCentreAnchor, .font = kPlainFont},
        {241, 193});
    const float buttonY = 0.22F * panel.height();
    addButton(panel, kNoButton, {0.25F * panel.width(), buttonY}, [this] { back(); });
    // Confirm runs the caller's callback alone, so closing the popup is left to that callback;
    // cancel closes it directly.
    addButton(panel, kYesButton, {0.7F * panel.width(), buttonY}, std::move(confirm));
    return panel;
}
