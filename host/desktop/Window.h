#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Renderer.h"

// The game's window. It keeps its shape when it is resized where the window manager can be asked to, and the
// picture keeps its own between black bars where it cannot, or when the window is maximised.
class Window {
public:
    // Without a size, a portrait window that fits the screen. Throws if there is no display.
    explicit Window(std::optional<engine::Size> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // As it was opened.
    engine::Size shape() const { return shape_; }
    engine::Renderer& renderer() { return *renderer_; }

    void drawFrame();
    // From the coordinates of a mouse event to design units.
    engine::Vec2 toDesign(int x, int y) const;
    // Both return once the player has read the text. A bare X server has no fonts for a message box and
    // Wayland may have no program for it: the first then answers false, and the second uses the window.
    bool showMessageBox(const std::string& title, const std::string& text);
    void showMessage(const std::string& title, const std::string& text);

private:
    void draw(const engine::Quads& quads, engine::Size design);
    engine::Rect pictureArea(engine::Size whole) const;

    engine::Size shape_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<engine::Renderer> renderer_;
};
