/*
 * Confirming ends the director when the host reports a non-zero exit way, and otherwise calls the
 * host's own exit.
 */
#include "shell/AlertLayer.h"

#include "platform/Vorlix_android.h"

void AlertLayer::init() {
    setup("您确定要退出游戏么", done);
}

void AlertLayer::keyBackClicked() {
    if (ownsKeys()) done();
}

void AlertLayer::done() {
    if (Vorlix_android::c2d_getExitway() != 0) {
        engine::director().end();
    } else {
        Vorlix_android::c2d_exit_game();
    }
}
