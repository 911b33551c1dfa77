/*
 * Each pass of the loop drains SDL's events, steps the director by the time since the last frame,
 * draws, and sleeps until the next frame is due. The handlers turn mouse and key events into the
 * director's touches and keys, and window events into the application's background and foreground
 * calls. Two flags carry state between events: whether a touch is in progress and whether the
 * window is minimised.
 */
#include "MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/app/Director.h"

using engine::director;
using engine::TouchPhase;

namespace {

// After a stall the game loses the time, rather than leaping over it.
constexpr double kLongestStep = 0.1;

void handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat != 0) return;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE: return director().pressKey(engine::Key::Back);
        case SDLK_F1:
        case SDLK_MENU:
        case SDLK_APPLICATION: return director().pressKey(engine::Key::Menu);
        default: return;
    }
}

}  // namespace

void MainLoop::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    auto previous = Clock::now();
    auto due = previous;
    while (!director().hasEnded()) {
        // With a null argument the event stays in the queue, so the loop below still receives it.
        // A minimised game thus sleeps instead of spinning.
        if (inBackground_) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
        if (inBackground_) continue;

        const auto now = Clock::now();
        // The exchange hands back the last frame's start and stores this one's. Time spent
        // minimised is part of the next difference, so ten minutes away count as 0.1 seconds.
        director().step(std::min(Seconds(now - std::exchange(previous, now)).count(), kLongestStep));
        window_.drawFrame();

        due += std::chrono::duration_cast<Clock::duration>(Seconds(director().animationInterval()));
        // Adding the interval to the old due time keeps small oversleeps from piling up. A frame
        // that ran late moves the due time to now, so no burst of frames follows to catch up.
        due = std::max(due, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

// SDL reports the first finger as the mouse, so there are no finger events to handle.
void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return director().end();
        case SDL_KEYDOWN: return handleKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_MOUSEMOTION:
            if (touching_) {
                director().touch(TouchPhase::Moved, window_.toDesign(event.motion.x, event.motion.y));
            }
            return;
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_RENDER_DEVICE_RESET: return window_.renderer().reloadTextures();
        default: return;
    }
}

void MainLoop::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const engine::Vec2 at = window_.toDesign(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        // A press on the black bars begins no touch, so the moves and the release after it are
        // dropped too. A touch begun inside is ended wherever the button is released.
        touching_ = engine::Rect{{}, engine::winSize()}.contains(at);
        if (touching_) director().touch(TouchPhase::Began, at);
    } else if (std::exchange(touching_, false)) {
        director().touch(TouchPhase::Ended, at);
    }
}

void MainLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            // The exchange lets only a change of state through, so maximising a window that was
            // not minimised tells the game nothing.
            if (!std::exchange(inBackground_, true)) application_.enteredBackground();
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (std::exchange(inBackground_, false)) application_.enteringForeground();
            return;
        default: return;
    }
}
