#pragma once

#include <cstdint>

#include "baker/Geometry.h"

namespace bake {

// Straight, not premultiplied, alpha.
struct Pixel {
    uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    bool operator==(const Pixel&) const = default;
};

// A picture in memory, top row first, and its file formats.
struct Image {
    explicit Image(Size extent) : size(extent), pixels(size_t(size.width) * size.height) {}
    static Image fromPng(const std::string& bytes);

    Pixel& at(int x, int y) { return pixels[size_t(y) * size.width + x]; }
    const Pixel& at(int x, int y) const { return pixels[size_t(y) * size.width + x]; }

    // Gives clear pixels the colour of their visible neighbours, so that filtering mixes in no black.
    void bleed();
    // Copies the source in, and repeats its outermost pixels `border` times on every side.
    void paste(const Image& source, Point corner, int border = 0);

    std::string toPng() const;
    std::string toJpeg() const;

    Size size;
    std::vector<Pixel> pixels;
};

}  // namespace bake
