#pragma once

#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

// How a label sets its text. Font::named says what a font's name may be.
struct TextStyle {
    std::string font = "Helvetica";
    float size = 24;
    Size box;  // a side of 0 follows the text
    Align align = Align::Centre;
    VAlign vAlign = VAlign::Top;
};

// TrueType text in the node's colour, wrapped in its box and anchored at the box's centre.
class Label : public Node {
public:
    Label(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Text that is too tall is drawn all the same, past its box.
    bool fits() const { return fits_; }

    std::string content() const override { return text_; }

protected:
    void draw(Quads& quads, const Affine& toWorld) const override;

private:
    std::string text_;
    TextStyle style_;
    std::unique_ptr<Texture> texture_;
    Vec2 textureCorner_;
    bool fits_ = true;
};

}  // namespace engine
