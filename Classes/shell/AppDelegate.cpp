#include "shell/AppDelegate.h"

#include "shell/logoLayer.h"

namespace {

constexpr float kDesignWidth = 640;
constexpr int kShortHeight = 960;
constexpr int kTallHeight = 1136;

}  // namespace

// UNBUILT: audio
AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationStarted() {
    auto& director = engine::director();
    const Size frame = director.frameSize();
    const int scaledHeight = static_cast<int>(frame.height / (frame.width / kDesignWidth));
    director.setDesignSize({kDesignWidth, scaledHeight > kShortHeight ? kTallHeight : kShortHeight});
    director.setAnimationInterval(1.0 / 60);
    director.replaceScene(logoLayer::scene());
    return true;
}

void AppDelegate::enteredBackground() {
    engine::director().stopAnimation();
}

void AppDelegate::enteringForeground() {
    engine::director().startAnimation();
}
