#pragma once

namespace engine {

// The hooks through which a host starts a game and tells it of the background.
class Application {
public:
    virtual ~Application() = default;

    // The director knows the frame size by now. False if the game cannot start.
    virtual bool applicationStarted() = 0;
    virtual void enteredBackground() = 0;
    virtual void enteringForeground() = 0;
};

}  // namespace engine
