#include "engine/ui/Label.h"

#include <SDL.h>

#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// From a line's top; this puts a Chinese character in the middle of its line.
constexpr float kBaselineEms = 0.98F;
// Room for the glyphs that lean or reach out of their line.
constexpr float kMarginEms = 0.2F;

// The share of the spare room that goes before the text.
template <class Alignment>
float leadingShare(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

// The lines of a label, as painted on a texture with a margin all round.
struct TextPainter {
    TextLayout layout;
    Font* font;
    float fontSize;
    Align align;

    float margin() const { return std::ceil(fontSize * kMarginEms); }
    Size size() const {
        return {std::ceil(layout.size.width) + 2 * margin(), std::ceil(layout.size.height) + 2 * margin()};
    }

    Surface operator()(float density) const {
        Surface surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::ceil(size().width * density)),
                                                       static_cast<int>(std::ceil(size().height * density)),
                                                       32, SDL_PIXELFORMAT_ARGB8888));
        if (!surface) return surface;
        SDL_FillRect(surface.get(), nullptr, 0xFFFFFF);  // clear white, so that filtering adds no dark edge
        Vec2 pen{0, margin() + fontSize * kBaselineEms};
        for (const TextLine& line : layout.lines) {
            pen.x = margin() + (layout.size.width - line.width) * leadingShare(align);
            for (const char32_t character : line.characters) {
                font->paint(character, fontSize * density, pen * density, *surface);
                pen.x += font->advance(character) * fontSize;
            }
            pen.y += fontSize * kLinePitchEms;
        }
        return surface;
    }
};

}  // namespace

Label::Label(std::string text, TextStyle style) : style_(std::move(style)) {
    setAnchor({0.5, 0.5});
    setText(std::move(text));
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    Font& font = Font::named(style_.font);
    TextPainter painter{layOutText(text_, font, style_.size, style_.box.width), &font, style_.size,
                        style_.align};
    const Size block = painter.layout.size;
    setSize({style_.box.width > 0 ? style_.box.width : block.width,
             style_.box.height > 0 ? style_.box.height : block.height});

    // The room between the lines is not ink, so the first and last line may lose their share of it.
    fits_ = block.height - style_.size * (kLinePitchEms - 1) <= height();
    const Size textureSize = painter.size();
    const float left = (width() - block.width) * leadingShare(style_.align);
    const float top = height() - (height() - block.height) * leadingShare(style_.vAlign);
    textureCorner_ = {left - painter.margin(), top + painter.margin() - textureSize.height};
    texture_ = std::make_unique<Texture>(textureSize, std::move(painter), Texture::Resolution::FollowsWindow);
}

void Label::draw(Quads& quads, const Affine& toWorld) const {
    quads.push_back({texture_.get(),
                     {{}, texture_->size()},
                     toWorld * Affine::translation(textureCorner_),
                     color(),
                     opacity()});
}

}  // namespace engine
