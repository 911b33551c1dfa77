/*
 * Fits the design size to the window, then opens the splash. Going to the background stops the
 * animation, and also the sound unless the player has already paused it.
 */
#include "shell/AppDelegate.h"

#include "engine/audio/Audio.h"
#include "shell/logoLayer.h"
#include "state/CGameConfig.h"

using engine::audio;

AppDelegate::~AppDelegate() {
    audio().shutDown();
}

bool AppDelegate::applicationStarted() {
    auto& director = engine::director();
    const Size frame = director.frameSize();
    // The window's height in design units. A 1280 by 2272 window gives 2272 / 2 = 1136 and the
    // tall size; 1280 by 1920 gives exactly 960, which still counts as short.
    const int scaledHeight = static_cast<int>(frame.height / (frame.width / kDesignWidth));
    director.setDesignSize({kDesignWidth, scaledHeight > kShortHeight ? kTallHeight : kShortHeight});
    director.setAnimationInterval(1.0 / kFramesPerSecond);
    director.replaceScene(logoLayer::scene());
    return true;
}

void AppDelegate::enteredBackground() {
    engine::director().stopAnimation();
    if (config().getGamePauseMusicSound()) return;
    audio().pauseAllEffects();
    audio().pauseMusic();
}

void AppDelegate::enteringForeground() {
    engine::director().startAnimation();
    if (config().getGamePauseMusicSound()) return;
    audio().resumeAllEffects();
    // A battle's tune is a looping effect, and the music stays paused under it.
    if (audio().loopingEffects().empty()) audio().resumeMusic();
}
