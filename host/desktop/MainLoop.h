#pragma once

#include "Window.h"
#include "engine/app/Application.h"

// Feeds the window's events to the game and runs its frames, until either ends.
class MainLoop {
public:
    MainLoop(Window& window, engine::Application& application) : window_(window), application_(application) {}

    void run();

private:
    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleWindow(const SDL_WindowEvent& event);

    Window& window_;
    engine::Application& application_;
    bool touching_ = false;
    bool inBackground_ = false;
};
