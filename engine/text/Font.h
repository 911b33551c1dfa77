#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/Texture.h"

namespace engine {

// One typeface. It measures in ems, so that a text is laid out alike at every window size.
class Font {
public:
    // "Helvetica" and "Helvetica-Bold" are the system's Noto Sans CJK SC; any other name is a font
    // file among the assets. A missing font is reported, and then paints nothing.
    static Font& named(std::string_view name);

    explicit Font(std::string_view name);
    ~Font();

    float advance(char32_t character);
    // Paints the character in white onto an ARGB surface; `pen` is on the baseline, in pixels.
    void paint(char32_t character, float pixelsPerEm, Vec2 pen, SDL_Surface& target);

private:
    struct Face;
    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
