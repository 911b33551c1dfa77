#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace engine {

class Renderer;

// Runs the scenes. A host gives it input, then calls `step` and `draw` once a frame.
class Director {
public:
    // The host's surface, in pixels.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = size; }
    // The game's own units, stretched over the whole frame.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }
    double animationInterval() const { return animationInterval_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }

    // Takes effect at the end of the frame. With a fade through black, the new scene enters at the
    // fade's start and the old one leaves at its end; no input is delivered meanwhile.
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds = 0);
    // During a fade, the scene that is coming. Null before the first.
    Scene* runningScene() const { return scene_.get(); }
    bool isChangingScene() const { return next_ || leaving_; }

    // While stopped, `step` does nothing and no input is delivered.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Asks the host to quit.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // Whatever follows a lifted finger or a key within one frame is held back until that frame has run, so
    // a screen has acted on each input before it gets the next. `location` is in design units.
    void touch(TouchPhase phase, Vec2 location);
    void pressKey(Key key);
    // True while a touch is delivered, and in the frame that follows a lifted finger: what appears
    // then appears in answer to a tap.
    bool answersTap() const { return deliveringTouch_ || tapFrame_; }
    bool answeredTapInLastFrame() const { return lastFrameAnsweredTap_; }
    // The time that the frames have run, which only `step` moves on.
    double secondsRun() const { return secondsRun_; }
    // Actions, then timers, then the change of scene; then removed nodes are freed; last, held input.
    void step(double elapsed);
    // What is on screen now; valid until the next step.
    const Quads& collectQuads();
    void draw(Renderer& renderer);

    // Lets the scenes leave, empties the caches and returns to the state before the start.
    void shutDown();

private:
    struct TouchEvent {
        TouchPhase phase;
        Vec2 location;
    };

    bool takesInput() const { return animating_ && !isChangingScene(); }
    void deliverInput();
    void dropInput();
    void beginChange();
    void finishChange();

    Size frameSize_{640, 960};
    Size designSize_{640, 960};
    double animationInterval_ = 1.0 / 60;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> next_;
    std::unique_ptr<Scene> leaving_;
    double nextFadeSeconds_ = 0;
    double fadeSeconds_ = 0;
    double faded_ = 0;
    bool animating_ = true;
    bool ended_ = false;
    std::vector<std::variant<TouchEvent, Key>> waitingInput_;
    bool awaitsFrame_ = false;
    bool deliveringTouch_ = false;
    bool tapFrame_ = false;
    bool lastFrameAnsweredTap_ = false;
    double secondsRun_ = 0;
    Quads quads_;
};

Director& director();

inline Size winSize() {
    return director().designSize();
}

inline Vec2 winCentre() {
    return winSize().centre();
}

}  // namespace engine
