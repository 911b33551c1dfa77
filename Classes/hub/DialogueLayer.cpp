/*
 * Ends the dialogue on a tap once closeOnNextTap() has been called; until then each tap goes to
 * onTap().
 */
#include "hub/DialogueLayer.h"

#include "widgets/CGameAudio.h"
#include "widgets/Guard.h"

void DialogueLayer::ccTouchEnded(const Touch& /*touch*/) {
    if (closeOnTap_) {
        playSound(SoundClick);
        finish();
    } else {
        onTap();
    }
}

void DialogueLayer::finish() {
    lowerGuard();
    close();
}
