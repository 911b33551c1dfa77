/*
 * Shows the disclaimer picture and hangs a close button on it.
 */
#include "shell/mianzeAlert.h"

void mianzeAlert::init() {
    constexpr float kCloseRise = 13;
    Sprite& page = addPictureFile(*this, "mianze_1.png", winCentre());
    addCloseButton(
        page, [this] { closeMenuCallBack(); }, kCloseRise);
}
