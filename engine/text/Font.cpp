/*
 * Finds the font file for a name, opens it once with SDL_ttf, and uses that one handle both to
 * measure characters in ems and to paint them at a given pixel size. `named` keeps one Font per
 * name and makes it on first use. Widths are taken at a fixed large size and remembered, while
 * painting sets the size the caller asks for, so both go through `Face::at`, which switches the
 * handle when the size differs. A font that failed to open has no face: every character then
 * measures one em.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Problems.h"
#include "engine/core/StringMap.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 200;
// Sizes are set in points at this resolution, which makes a point a pixel.
constexpr float kDotsPerInch = 72;

struct FontFile {
    std::string path;
    int index = 0;
};

// Fontconfig answers with the nearest match, so a system without this family gives some other
// font. The result is empty when there is no match or the match names no file.
std::optional<FontFile> systemFont(bool bold) {
    const char* query = bold ? "Noto Sans CJK SC:bold:lang=zh-cn" : "Noto Sans CJK SC:regular:lang=zh-cn";
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> fonts(FcInitLoadConfigAndFonts(),
                                                                      FcConfigDestroy);
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(query)), FcPatternDestroy);
    // Both substitutions must precede `FcFontMatch`, which expects a pattern with the configured
    // rules and the defaults filled in.
    FcConfigSubstitute(fonts.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(fonts.get(), wanted.get(), &result), FcPatternDestroy);

    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return {};
    // The path belongs to `match`, so it is copied into the string before the pattern is freed on
    // return.
    FontFile file{reinterpret_cast<const char*>(path)};
    // One collection file may hold several faces; the index stays 0 if the pattern has none.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

std::optional<FontFile> locate(std::string_view name) {
    if (name == "Helvetica" || name == "Helvetica-Bold") return systemFont(name != "Helvetica");
    if (const auto path = files::find(name)) return FontFile{path->string()};
    return {};
}

// Keeps the stronger coverage, since the boxes of neighbouring glyphs overlap.
void mergeCoverage(const SDL_Surface& glyph, int left, int top, SDL_Surface& target) {
    // The ranges clip the glyph to the target: a `top` of -3 skips its first three rows, and a
    // `top` of 30 in a target 40 high ends it after ten.
    for (int y = std::max(0, -top); y < std::min(glyph.h, target.h - top); ++y) {
        const auto* from = static_cast<const Uint32*>(glyph.pixels) + std::ptrdiff_t{y} * glyph.pitch / 4;
        auto* to = static_cast<Uint32*>(target.pixels) + std::ptrdiff_t{top + y} * target.pitch / 4;
        for (int x = std::max(0, -left); x < std::min(glyph.w, target.w - left); ++x) {
            // Alpha is the top byte and the colour bits are all set to white, so the larger number
            // is the pixel with more coverage.
            to[left + x] = std::max(to[left + x], from[x] | 0xFFFFFFU);
        }
    }
}

}  // namespace

struct Font::Face {
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font;
    float size = kMeasuringSize;

    TTF_Font* at(float pixelsPerEm) {
        if (size != pixelsPerEm) {
            // Only whole point sizes can be set, so a fraction goes into the resolution.
            const auto dots = static_cast<unsigned>(std::lround(pixelsPerEm * kDotsPerInch));
            // For 18.5 pixels `dots` is 1332, and one point at that resolution is 1332 / 72 = 18.5
            // pixels.
            TTF_SetFontSizeDPI(font.get(), 1, dots, dots);
            size = pixelsPerEm;
        }
        return font.get();
    }
};

Font& Font::named(std::string_view name) {
    auto& fonts = immortal<StringMap<Font>>();
    if (const auto found = fonts.find(name); found != fonts.end()) return found->second;
    // A font that failed to open is kept as well, so a missing one is reported once and not at
    // each request.
    return fonts.try_emplace(std::string(name), name).first->second;
}

Font::Font(std::string_view name) {
    const auto file = locate(name);
    TTF_Font* font = file && TTF_Init() == 0
                         ? TTF_OpenFontIndex(file->path.c_str(), kMeasuringSize, file->index)
                         : nullptr;
    if (font == nullptr) {
        problems::report("missing font", name);
        return;
    }
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    face_ = std::make_unique<Face>(Face{{font, TTF_CloseFont}});
}

Font::~Font() = default;

float Font::advance(char32_t character) {
    // The entry starts at one em and keeps that without a face. Otherwise 120 pixels at the
    // measuring size of 200 become 0.6.
    const auto [entry, isNew] = advances_.try_emplace(character, 1.0F);
    if (isNew && face_) {
        int pixels = kMeasuringSize;
        TTF_GlyphMetrics32(face_->at(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

void Font::paint(char32_t character, float pixelsPerEm, Vec2 pen, SDL_Surface& target) {
    if (!face_) return;
    TTF_Font* font = face_->at(pixelsPerEm);
    const Surface glyph(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!glyph) return;
    int overhang = 0;
    TTF_GlyphMetrics32(font, character, &overhang, nullptr, nullptr, nullptr, nullptr);
    // A glyph that reaches left of the pen has a negative overhang, and its surface starts there:
    // -2 with the pen at 50 gives 48. A positive one is already blank room inside the surface, so
    // it must not be added. The surface's top lies one ascent above the baseline.
    mergeCoverage(*glyph, static_cast<int>(std::lround(pen.x)) + std::min(overhang, 0),
                  static_cast<int>(std::lround(pen.y)) - TTF_FontAscent(font), target);
}

}  // namespace engine
