#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// Text set from a picture file that holds equal glyphs in character order, anchored at its
// bottom-left corner. A character that the picture lacks leaves a gap.
class DigitLabel : public Node {
public:
    DigitLabel(std::string text, std::string_view picture, Size glyph, char first = '0');

    const std::string& text() const { return text_; }
    void setText(std::string text);

    std::string content() const override { return text_; }

protected:
    void draw(Quads& quads, const Affine& toWorld) const override;

private:
    std::string text_;
    std::shared_ptr<Texture> texture_;
    Size glyph_;
    char first_;
};

}  // namespace engine
