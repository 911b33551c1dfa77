#pragma once

#include <cairo.h>

#include <memory>
#include <span>

#include "baker/Image.h"

namespace bake {

// A cairo surface and its context, clear at first, convertible from and to an Image.
class Canvas {
public:
    explicit Canvas(Size size);
    explicit Canvas(const Image& image);

    cairo_t* context() { return context_.get(); }
    // Premultiplied ARGB. Call markChanged() after writing to them.
    std::span<uint32_t> pixels();
    void markChanged() { cairo_surface_mark_dirty(surface_.get()); }

    // Paints another canvas, scaled into the box.
    void paint(const Canvas& source, const Box& box, double opacity = 1);
    Image toImage();

private:
    Size size_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

inline Pixel unpack(uint32_t argb) {
    return {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
}

inline uint32_t pack(Pixel pixel) {
    return uint32_t(pixel.alpha) << 24 | pixel.red << 16 | pixel.green << 8 | pixel.blue;
}

}  // namespace bake
