/*
 * Converts between plain images and cairo's premultiplied pixels, and paints one canvas onto
 * another. Colours are multiplied by alpha on the way in and divided by it on the way out.
 */
#include "baker/Canvas.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kOpaque = 255;

Pixel scaled(Pixel pixel, int numerator, int denominator) {
    // A fully transparent pixel has no colour to recover, and is returned as it is instead of
    // dividing by 0.
    if (numerator == denominator || denominator == 0) return pixel;
    const auto scale = [&](int channel) {
        // Adds half the denominator to round to the nearest: 200 at alpha 128 becomes 100. The cap
        // stops a channel larger than its alpha from wrapping round.
        return uint8_t(std::min(kOpaque, (channel * numerator + denominator / 2) / denominator));
    };
    return {scale(pixel.red), scale(pixel.green), scale(pixel.blue), pixel.alpha};
}

}  // namespace

Canvas::Canvas(Size size)
    : size_(size),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height),
               cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
    // A context made for a failed surface takes over its error, so one check covers both.
    if (cairo_status(context()) != CAIRO_STATUS_SUCCESS) {
        throw Error("cannot draw a picture of " + toText(size));
    }
}

Canvas::Canvas(const Image& image) : Canvas(image.size) {
    std::ranges::transform(image.pixels, pixels().begin(),
                           [](Pixel pixel) { return pack(scaled(pixel, pixel.alpha, kOpaque)); });
    markChanged();
}

std::span<uint32_t> Canvas::pixels() {
    // Finishes pending drawing, so that the memory holds it.
    cairo_surface_flush(surface_.get());
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_.get())),
            size_t(size_.width) * size_.height};
}

void Canvas::paint(const Canvas& source, const Box& box, double opacity) {
    cairo_t* cr = context();
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    // The padding set below extends the source without end, so the clip is what keeps it inside
    // the box. The padding itself stops scaled edges from fading out.
    cairo_clip(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.width / source.size_.width, box.height / source.size_.height);
    cairo_set_source_surface(cr, source.surface_.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

Image Canvas::toImage() {
    Image image(size_);
    std::ranges::transform(pixels(), image.pixels.begin(), [](uint32_t argb) {
        const Pixel pixel = unpack(argb);
        return scaled(pixel, kOpaque, pixel.alpha);
    });
    return image;
}

}  // namespace bake
