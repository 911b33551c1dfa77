#pragma once

#include "widgets/CGameAudio.h"
#include "widgets/ModalLayer.h"

// A page of the title whose wording is all in its picture. The keys stay with the title meanwhile.
class TitlePicture : public ModalLayer {
protected:
    TitlePicture()
        : ModalLayer(
              {.priority = touch_priority::TitlePicture, .keysOnOpen = {}, .keysOnClose = KeyOwner::Title}) {}

    void closeMenuCallBack() {
        playSound(SoundClick);
        close();
    }
};
