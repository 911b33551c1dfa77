#include "BakeFixture.h"

namespace bake {
namespace {

bool hasInk(const Image& image, int x) {
    constexpr int kFaint = 16;
    for (int y = 0; y < image.size.height; ++y) {
        if (image.at(x, y).alpha > kFaint) return true;
    }
    return false;
}

// A label cuts a strip into equal cells, so ink across a border shows as a speck beside another digit.
TEST(DigitStrips, NoGlyphOfTheGameReachesIntoTheNextCell) {
    constexpr int kGlyphs = 11;
    int strips = 0;
    for (const fs::path& file : findFiles(ASSET_DIR, ".png")) {
        if (file.filename().string().find("number") == std::string::npos) continue;
        ++strips;
        const Image strip = Image::fromPng(readFile(file));
        for (int glyph = 1; glyph < kGlyphs; ++glyph) {
            const int border = glyph * strip.size.width / kGlyphs;
            EXPECT_FALSE(hasInk(strip, border - 1) && hasInk(strip, border)) << file << " before " << glyph;
        }
    }
    EXPECT_GT(strips, 0);
}

}  // namespace
}  // namespace bake
