#include "shell/childrenLayer.h"

#include "shell/grandsonLayer.h"
#include "widgets/FileButton.h"

void childrenLayer::init() {
    background_ = &addPictureFile(*this, "hd_bg.png", winCentre());
    popIn(*background_);
    addButton(*background_, fileButton("hd_bg_close.png"), {548, 822}, [this] { back(); });
}

void childrenLayer::setTreasure(bool daily) {
    if (!daily) return;
    addPictureFile(*background_, "icon_bx_1.png", {296, 664});
    claimButton_ =
        &addButton(*background_, fileButton("button_lq.png"), {296, 547}, [this] { oneFunction(); });
}

void childrenLayer::oneFunction() {
    // A key leads from the prize back to this popup, where there must be nothing left to claim.
    claimButton_->setVisible(false);
    openModal<grandsonLayer>(*this, 0).whichTeseuter();
}
