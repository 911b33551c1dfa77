/*
 * Draws a string by cutting one equal cell per character out of a single row in a picture, with
 * the node's size following the string's length.
 */
#include "engine/ui/DigitLabel.h"

#include "engine/graphics/Caches.h"

namespace engine {

DigitLabel::DigitLabel(std::string text, std::string_view picture, Size glyph, char first)
    : texture_(textureCache().add(picture)), glyph_(glyph), first_(first) {
    setText(std::move(text));
}

void DigitLabel::setText(std::string text) {
    text_ = std::move(text);
    setSize({glyph_.width * static_cast<float>(text_.size()), glyph_.height});
}

void DigitLabel::draw(Quads& quads, const Affine& toWorld) const {
    if (!texture_) return;
    Vec2 pen;
    for (const char character : text_) {
        // With glyphs 10 wide and `first_` at '0', a '3' is cut from 30 to 40, while a '/' would
        // start at -10 and is skipped.
        const Rect source{{static_cast<float>(character - first_) * glyph_.width, 0}, glyph_};
        if (source.left() >= 0 && source.right() <= texture_->size().width) {
            quads.push_back({texture_.get(), source, toWorld * Affine::translation(pen), color(), opacity()});
        }
        pen.x += glyph_.width;
    }
}

}  // namespace engine
