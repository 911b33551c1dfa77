/*
 * Converts images between RGBA pixels in memory and PNG or JPEG bytes, and prepares their edges
 * for filtering. Bleeding works in place on clear pixels, pasting copies pixels without blending,
 * and the encoders leave the image unchanged.
 */
#include "baker/Image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

// Needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace bake {
namespace {

// The average colour of the neighbours that have one, as a clear pixel.
std::optional<Pixel> colourAround(const Image& image, const std::vector<uint8_t>& coloured, Point point) {
    // The bounds are cut at the image's edges, so a corner pixel looks at three neighbours instead
    // of eight. The pixel itself never counts, since bleed() asks only about uncoloured ones.
    const auto [width, height] = image.size;
    int red = 0, green = 0, blue = 0, count = 0;
    for (int y = std::max(point.y - 1, 0); y <= std::min(point.y + 1, height - 1); ++y) {
        for (int x = std::max(point.x - 1, 0); x <= std::min(point.x + 1, width - 1); ++x) {
            if (!coloured[y * width + x]) continue;
            const Pixel& pixel = image.at(x, y);
            red += pixel.red;
            green += pixel.green;
            blue += pixel.blue;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    // Averages round down: reds of 10 and 13 give 11. Alpha stays 0, so the pixel remains
    // invisible.
    return Pixel{uint8_t(red / count), uint8_t(green / count), uint8_t(blue / count), 0};
}

}  // namespace

Image Image::fromPng(const std::string& bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw Error(png.message);
    // The size is known once the header has been read. The format is set after that, as reading
    // the header fills it in, and before the pixels are decoded into it.
    Image image({int(png.width), int(png.height)});
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) throw Error(png.message);
    return image;
}

void Image::bleed() {
    constexpr int kReach = 2;
    std::vector<uint8_t> coloured(pixels.size());
    std::ranges::transform(pixels, coloured.begin(), [](Pixel pixel) { return pixel.alpha > 0; });
    for (int ring = 0; ring < kReach; ++ring) {
        // Each pass reads a snapshot, or colour would run on in scan direction within one pass. A
        // lone visible pixel at x=5 colours 4 and 6 in the first pass, 3 and 7 in the second.
        const auto before = coloured;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                if (before[y * size.width + x]) continue;
                if (const auto colour = colourAround(*this, before, {x, y})) {
                    at(x, y) = *colour;
                    coloured[y * size.width + x] = true;
                }
            }
        }
    }
}

// The target needs room for the source plus the border on every side, because at() checks no
// bounds.
void Image::paste(const Image& source, Point corner, int border) {
    const auto [width, height] = source.size;
    for (int y = -border; y < height + border; ++y) {
        for (int x = -border; x < width + border; ++x) {
            // With a width of 4 and a border of 1, x runs from -1 to 4 and reads columns 0, 0, 1,
            // 2, 3, 3.
            at(corner.x + x, corner.y + y) =
                source.at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
        }
    }
}

std::string Image::toPng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(size.width),
                  .height = png_uint_32(size.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer; the write replaces it with the true length, to which the
    // string is then cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, pixels.data(), 0, nullptr)) {
        throw Error(png.message);
    }
    bytes.resize(length);
    return bytes;
}

std::string Image::toJpeg() const {
    constexpr int kQuality = 92;
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    // Starting from null makes libjpeg allocate the buffer and grow it as needed; the caller must
    // free it.
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &bytes, &length);
    jpeg.image_width = size.width;
    jpeg.image_height = size.height;
    jpeg.input_components = sizeof(Pixel);
    // The fourth byte is skipped, so alpha is lost and clear pixels show their stored colour. The
    // colour space must be set before the defaults, which depend on it.
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kQuality, TRUE);
    // Colour at full resolution keeps outlines and lettering crisp.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < size.height; ++y) {
        // The library takes rows as non-const but only reads them when compressing.
        auto* row = const_cast<JSAMPLE*>(&at(0, y).red);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // Frees the buffer after the returned string has copied it.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
    return {bytes, bytes + length};
}

}  // namespace bake
