/*
 * Lays labelled pictures out on one dark sheet. Each cell is measured first, flow() turns the
 * sizes into corners and a total size, and only then can the canvas be made and painted. Corners
 * and pictures are matched by index, so their order must stay the same throughout.
 */
#include "baker/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "baker/Canvas.h"

namespace bake {
namespace {

constexpr int kGap = 8;
constexpr int kLabelHeight = 16;
constexpr int kFontSize = 11;
constexpr int kNarrowestSheet = 1200;

void chooseFont(cairo_t* cr) {
    cairo_select_font_face(cr, "Noto Sans CJK SC", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kFontSize);
}

std::vector<Size> measure(const std::vector<LabelledImage>& pictures) {
    // Text extents need a cairo context, so a one-pixel canvas serves. The font must be the one
    // used for drawing, or labels could outgrow their cells.
    Canvas ruler(Size{1, 1});
    chooseFont(ruler.context());
    std::vector<Size> cells;
    for (const auto& [label, image] : pictures) {
        cairo_text_extents_t text;
        cairo_text_extents(ruler.context(), label.c_str(), &text);
        // The gap lies right of and below the content: a 100x50 picture with a short label takes a
        // 108x74 cell.
        cells.push_back({std::max(image.size.width, int(text.x_advance)) + kGap,
                         image.size.height + kLabelHeight + kGap});
    }
    return cells;
}

// Puts the cells in rows, like words in a paragraph, and tells the size of the whole.
Size flow(const std::vector<Size>& cells, std::vector<Point>& corners) {
    constexpr double kAspect = 1.6;
    double area = 0;
    for (const Size cell : cells) area += cell.width * cell.height;
    // Cells of 4,000,000 square pixels in all give rows of 2529, the root of 6,400,000.
    const int rowWidth = std::max(kNarrowestSheet, int(std::sqrt(area * kAspect)));
    Size size;
    Point next{kGap, kGap};
    for (const Size cell : cells) {
        // A row's first cell is placed even when it is too wide, so no row stays empty.
        if (next.x > kGap && next.x + cell.width > rowWidth) next = {kGap, size.height};
        corners.push_back(next);
        next.x += cell.width;
        size = {std::max(size.width, next.x), std::max(size.height, next.y + cell.height)};
    }
    return size;
}

Image chequer(Size size) {
    constexpr int kSquare = 10;
    constexpr Pixel kLight{164, 166, 176, 255};
    constexpr Pixel kDark{154, 156, 167, 255};
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            image.at(x, y) = (x / kSquare + y / kSquare) % 2 ? kDark : kLight;
        }
    }
    return image;
}

}  // namespace

Image layOutContactSheet(const std::vector<LabelledImage>& pictures) {
    std::vector<Point> corners;
    Canvas sheet(flow(measure(pictures), corners));
    cairo_t* cr = sheet.context();
    cairo_set_source_rgb(cr, 0.2, 0.19, 0.25);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    chooseFont(cr);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& [label, image] = pictures[i];
        const Box box{double(corners[i].x), double(corners[i].y), double(image.size.width),
                      double(image.size.height)};
        sheet.paint(Canvas(chequer(image.size)), box);
        sheet.paint(Canvas(image), box);
        // Cairo places text by its baseline, here 12 pixels below the picture, which leaves 4 of
        // the label height for descenders.
        cairo_move_to(cr, box.x, box.y + box.height + kFontSize + 1);
        cairo_show_text(cr, label.c_str());
    }
    return sheet.toImage();
}

}  // namespace bake
