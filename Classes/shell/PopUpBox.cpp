/*
 * Shows a poster button that is deaf at first. init() adds it disabled, a one-shot timer has
 * MenuPriority() enable it, and a tap then reports to the host before the box closes.
 */
#include "shell/PopUpBox.h"

#include "platform/Vorlix_android.h"
#include "widgets/FileButton.h"

PopUpBox::PopUpBox()
    : ModalLayer(leavingKeysAlone(
          {.priority = touch_priority::Modal - 1, .veilColor = {100, 100, 100}, .veilOpacity = 128})) {}

void PopUpBox::init() {
    addBox();
}

void PopUpBox::addBox() {
    constexpr float kDeafSeconds = 1;
    poster_ = &addButton(
        *this, fileButton("towerper.png", "towerper.png"), winCentre(), [this] { popBoxCallback(); }, 1);
    poster_->setEnabled(false);
    scheduleOnce<&PopUpBox::MenuPriority>(kDeafSeconds);
}

void PopUpBox::MenuPriority() {
    poster_->setEnabled(true);
}

void PopUpBox::popBoxCallback() {
    Vorlix_android::everyDayPopBox();
    close();
}
