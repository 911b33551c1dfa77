#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

// The calls that one frame makes to SDL, to be made again with no engine in between.
class BareFrame {
public:
    struct Copy {
        SDL_Renderer* renderer;
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_FRect target;
        double degrees;
        SDL_RendererFlip flip;
        SDL_Color color;
        SDL_BlendMode blend;
    };

    // Records what `draw` copies. The textures must outlive the record.
    explicit BareFrame(const std::function<void()>& draw);

    void replay() const;

private:
    std::vector<Copy> copies_;
};
