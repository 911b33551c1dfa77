#include "shell/mianzeAlert.h"

void mianzeAlert::init() {
    Sprite& page = addPictureFile(*this, "mianze_1.png", winCentre());
    addCloseButton(
        page, [this] { closeMenuCallBack(); }, 13);
}
