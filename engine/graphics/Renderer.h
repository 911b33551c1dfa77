#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/graphics/Quad.h"
#include "engine/graphics/Texture.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// Draws lists of quads into a window or into memory.
class Renderer {
public:
    // Uses the GPU if there is one, else software. Null if neither works.
    static std::unique_ptr<Renderer> forWindow(SDL_Window* window);
    static std::unique_ptr<Renderer> offscreen(int width, int height);

    Renderer(SDL_Renderer* renderer, Surface target);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    Size outputSize() const;
    // Stretches the design area over `viewport` (pixels from the top left); the rest is black.
    void draw(const Quads& quads, Size design, Rect viewport);
    void draw(const Quads& quads, Size design) { draw(quads, design, {{}, outputSize()}); }
    void present();
    // For a lost context: every texture is painted again when it is next drawn.
    void reloadTextures() { ++generation_; }

    // What was drawn last: ARGB, row by row from the top.
    std::vector<std::uint32_t> pixels() const;
    bool savePng(const std::filesystem::path& file) const;

private:
    void drawQuad(const Quad& quad);
    const Texture::Upload& uploaded(Texture& texture);

    SDL_Renderer* renderer_;
    Surface target_;
    std::shared_ptr<void> context_ = std::make_shared<char>();
    int generation_ = 0;
    bool software_ = false;
    Affine toPixels_;
};

}  // namespace engine
