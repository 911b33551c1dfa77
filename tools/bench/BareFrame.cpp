/*
 * Wraps SDL_RenderCopyExF at link time, so that the calls made while a frame is drawn can be
 * recorded and later repeated without the engine. The constructor points `recording` at its own
 * list for the length of one draw; outside that time the wrapper just passes calls on. Replaying
 * goes straight to the real function.
 */
#include "BareFrame.h"

#include <stdexcept>

namespace {

std::vector<BareFrame::Copy>* recording = nullptr;

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names for a wrapped function.
extern "C" decltype(SDL_RenderCopyExF) __real_SDL_RenderCopyExF;

extern "C" int __wrap_SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                                        const SDL_FRect* target, double degrees, const SDL_FPoint* centre,
                                        SDL_RendererFlip flip) {
    if (recording != nullptr) {
        auto& copy =
            recording->emplace_back(BareFrame::Copy{renderer, texture, *source, *target, degrees, flip});
        // Colour, alpha and blend mode belong to the texture, not to the call, and may change
        // before its next copy, so they are read now.
        SDL_GetTextureColorMod(texture, &copy.color.r, &copy.color.g, &copy.color.b);
        SDL_GetTextureAlphaMod(texture, &copy.color.a);
        SDL_GetTextureBlendMode(texture, &copy.blend);
    }
    return __real_SDL_RenderCopyExF(renderer, texture, source, target, degrees, centre, flip);
}
// NOLINTEND(bugprone-reserved-identifier)

BareFrame::BareFrame(const std::function<void()>& draw) {
    recording = &copies_;
    draw();
    recording = nullptr;
    if (copies_.empty()) throw std::runtime_error("the frame drew nothing");
}

void BareFrame::replay() const {
    // The constructor throws on an empty record, so there is a first copy here.
    SDL_Renderer* renderer = copies_.front().renderer;
    SDL_RenderClear(renderer);
    for (const Copy& copy : copies_) {
        SDL_SetTextureBlendMode(copy.texture, copy.blend);
        SDL_SetTextureColorMod(copy.texture, copy.color.r, copy.color.g, copy.color.b);
        SDL_SetTextureAlphaMod(copy.texture, copy.color.a);
        __real_SDL_RenderCopyExF(renderer, copy.texture, &copy.source, &copy.target, copy.degrees, nullptr,
                                 copy.flip);
    }
    SDL_RenderPresent(renderer);
}
