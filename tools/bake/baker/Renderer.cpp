/*
 * Paints a picture from its layers: each drawing is wrapped in an SVG document, rendered by
 * librsvg on a canvas of its own, tinted if its finish asks for it, and then laid over the
 * picture. draw sets up the turn, flip and zoom and picks the target box; drawPart maps a piece of
 * the drawing on to a box and clips it; drawDocument hands the resulting transform to librsvg.
 * Each stage leaves its state in the cairo context for the next, so the order of the calls
 * matters.
 */
#include "baker/Renderer.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "baker/Canvas.h"

namespace bake {
namespace {

constexpr double kPressedDrop = 2;
constexpr double kPressedBrightness = 0.8;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Does nothing on null. Otherwise the owner frees the error as the exception leaves, after its
// message has been used.
void check(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    if (error) throw Error(error->message);
}

// librsvg sizes its scratch surfaces wrongly on a mirrored or turned context, so the
// context's transform moves into the document and the context is left with the clip alone.
void drawDocument(cairo_t* cr, const Drawing& drawing) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_identity_matrix(cr);
    std::string matrix;
    // SVG's matrix() lists its numbers column by column, hence yx before xy.
    for (const double number : {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}) matrix += " " + toText(number);
    const Box page{0, 0, double(cairo_image_surface_get_width(cairo_get_target(cr))),
                   double(cairo_image_surface_get_height(cairo_get_target(cr)))};
    // The outer viewBox equals the surface in pixels, so the moved transform keeps its meaning.
    // The inner svg puts the view's top left corner at the origin at scale 1, and its visible
    // overflow lets content beyond the view show as far as the clip allows.
    const std::string text = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + toText(page) +
                             "'><g transform='matrix(" + trim(matrix) + ")'><svg overflow='visible' width='" +
                             toText(drawing.view.width) + "' height='" + toText(drawing.view.height) +
                             "' viewBox='" + toText(drawing.view) + "'>" + drawing.content +
                             "</svg></g></svg>";

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
        g_object_unref);
    check(error);
    const RsvgRectangle viewport{0, 0, page.width, page.height};
    rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
    check(error);
}

// Maps the part `from` of the drawing on to `to`, and touches nothing outside `clip`.
void drawPart(cairo_t* cr, const Drawing& drawing, const Box& from, const Box& to, const Box& clip) {
    cairo_save(cr);
    // The clip is set before the transform, so it is in the same coordinates as `to`. It survives
    // when drawDocument resets the matrix.
    cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
    cairo_clip(cr);
    cairo_translate(cr, to.x, to.y);
    cairo_scale(cr, to.width / from.width, to.height / from.height);
    // The drawing arrives with its view's corner at the origin, so only the distance from there to
    // `from` is left to undo. With a view starting at 0 and `from` at 10, the shift is -10 and the
    // part begins exactly at `to`.
    cairo_translate(cr, drawing.view.x - from.x, drawing.view.y - from.y);
    drawDocument(cr, drawing);
    cairo_restore(cr);
}

// Keeps the proportions and centres the result: a 100x50 view in a 60x60 box is scaled by 0.6 to
// 60x30 and starts 15 below the top.
Box fitted(const Box& view, const Box& box) {
    const double scale = std::min(box.width / view.width, box.height / view.height);
    const double width = view.width * scale;
    const double height = view.height * scale;
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

// Four edges bound three strips: start 0, length 100 and corner 20 give 0, 20, 80, 100.
std::array<double, 4> cuts(double start, double length, double corner) {
    return {start, start + corner, start + length - corner, start + length};
}

void drawSliced(cairo_t* cr, const Drawing& drawing, const Box& box, double corner) {
    const Box& view = drawing.view;
    if (2 * corner > std::min(view.width, view.height)) {
        throw Error("the slice's corners overlap in the viewBox");
    }
    // Corners shrink when the box is too small for them: a corner of 20 in a box 30 wide is drawn
    // 15 wide, and the middle strip vanishes.
    const double drawnCorner = std::min({corner, box.width / 2, box.height / 2});
    // A drawing that is all corners still needs a sliver to stretch.
    corner = std::min(corner, (std::min(view.width, view.height) - 1) / 2);
    // A 40x40 view with corners of 20 is cut at 19.5 and 20.5, so the middle strip is 1 wide and
    // the scale never divides by zero.
    const auto fromX = cuts(view.x, view.width, corner);
    const auto fromY = cuts(view.y, view.height, corner);
    auto toX = cuts(box.x, box.width, drawnCorner);
    auto toY = cuts(box.y, box.height, drawnCorner);
    // Pieces that met inside a pixel would leave a seam.
    for (double& x : toX) x = std::round(x);
    for (double& y : toY) y = std::round(y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto piece = [&](const auto& x, const auto& y) {
                return Box{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            };
            const Box to = piece(toX, toY);
            // An empty piece is skipped, as a scale of 0 would put the cairo context into an error
            // state.
            if (to.width > 0 && to.height > 0) drawPart(cr, drawing, piece(fromX, fromY), to, to);
        }
    }
}

void draw(cairo_t* cr, const Drawing& drawing, const Finish& finish) {
    const Box& box = finish.box;
    const double centreX = box.x + box.width / 2;
    const double centreY = box.y + box.height / 2;
    // Cairo applies the last of these to the drawing first: centre to the origin, flip, turn, move
    // back, zoom. The drop is therefore straight down whatever the rotation, and grows with the
    // zoom.
    cairo_scale(cr, finish.zoom, finish.zoom);
    cairo_translate(cr, centreX, centreY + (finish.pressed ? kPressedDrop : 0));
    cairo_rotate(cr, finish.rotation * kRadiansPerDegree);
    cairo_scale(cr, finish.flip ? -1 : 1, 1);
    cairo_translate(cr, -centreX, -centreY);

    if (finish.slice > 0) return drawSliced(cr, drawing, box, finish.slice);
    const Box target = finish.stretch ? box : fitted(drawing.view, box);
    // An uncropped drawing may spill over its view into the rest of the box, but not beyond the
    // box.
    drawPart(cr, drawing, drawing.view, target, drawing.cropped ? target : box);
}

using Colour = std::array<double, 3>;
using ColourMatrix = std::array<Colour, 3>;

// The hueRotate matrix of SVG filters, with the colourfulness and brightness scaled.
ColourMatrix tintOf(const Finish& finish) {
    constexpr Colour kLuminance{0.213, 0.715, 0.072};
    constexpr ColourMatrix kQuarterTurn{
        {{-0.213, -0.715, 0.928}, {0.143, 0.140, -0.283}, {-0.787, 0.715, 0.072}}};
    const double saturation = finish.disabled ? 0 : 1;
    const double brightness = finish.pressed ? kPressedBrightness : 1;
    const double angle = finish.hue * kRadiansPerDegree;
    ColourMatrix matrix{};
    for (int out = 0; out < 3; ++out) {
        for (int in = 0; in < 3; ++in) {
            // At hue 0 this leaves the identity matrix times the brightness. The chroma terms of a
            // row add up to 0, so greys stay grey at any hue; with saturation 0 every row is the
            // luminance alone, and a pure red of 200 becomes a grey of 43.
            const double chroma =
                std::cos(angle) * ((in == out) - kLuminance[in]) + std::sin(angle) * kQuarterTurn[out][in];
            matrix[out][in] = brightness * (kLuminance[in] + saturation * chroma);
        }
    }
    return matrix;
}

void tint(Canvas& canvas, const ColourMatrix& matrix) {
    for (uint32_t& argb : canvas.pixels()) {
        const Pixel pixel = unpack(argb);
        const auto mix = [&](const Colour& row) {
            const double channel = row[0] * pixel.red + row[1] * pixel.green + row[2] * pixel.blue;
            // Colours are premultiplied by alpha, so a channel above the pixel's alpha would be
            // invalid.
            return uint8_t(std::clamp<long>(std::lround(channel), 0, pixel.alpha));
        };
        argb = pack({mix(matrix[0]), mix(matrix[1]), mix(matrix[2]), pixel.alpha});
    }
    canvas.markChanged();
}

}  // namespace

Image render(Size size, const std::vector<PlacedDrawing>& layers) {
    Canvas picture(size);
    for (const auto& [drawing, finish] : layers) {
        // A canvas for each layer keeps the tint off the layers below and lets the opacity act on
        // the layer as a whole.
        Canvas layer(size);
        draw(layer.context(), drawing, finish);
        if (finish.pressed || finish.disabled || finish.hue != 0) tint(layer, tintOf(finish));
        picture.paint(layer, {0, 0, double(size.width), double(size.height)}, finish.opacity);
    }
    Image image = picture.toImage();
    image.bleed();
    return image;
}

}  // namespace bake
