#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Font;

// The fonts' own line pitch would overflow the game's boxes.
inline constexpr float kLinePitchEms = 1.2F;

struct TextLine {
    std::u32string characters;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    Size size;
};

// Breaks UTF-8 text at "\n" and, unless `maxWidth` is 0, wherever a line is full: between Chinese
// characters and between words, never before closing or after opening punctuation.
TextLayout layOutText(std::string_view text, Font& font, float fontSize, float maxWidth);

}  // namespace engine
