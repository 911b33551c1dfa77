/*
 * Lays out a title, a text and a prompt on a plain layer with the window's proportions, all placed
 * around the measured body text.
 */
#include "MessagePage.h"

#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr float kWidth = 640;
constexpr float kMargin = 48;
constexpr Color kNight{34, 26, 78};
constexpr Color kGold{255, 207, 74};
constexpr Color kDim{176, 166, 224};
constexpr const char* kWayOn = "点击继续 / Click to go on";

}  // namespace

MessagePage::MessagePage(Size shape, const std::string& title, const std::string& text)
    : ColorLayer(kNight, kOpaque) {
    // The width is fixed and the height follows the shape: a 1280x720 window gives a page of 640
    // by 360.
    setSize({kWidth, kWidth * shape.height / shape.width});
    const auto addText = [this](const std::string& words, float size, Align align, Color color) -> Label& {
        const TextStyle style{.size = size, .box = {kWidth - 2 * kMargin, 0}, .align = align};
        Label& label = addChild(make<Label>(words, style));
        label.setColor(color);
        return label;
    };
    const Vec2 centre = size().centre();
    Label& body = addText(text, 26, Align::Left, kWhite);
    body.setPosition(centre);
    // Half the body's height plus 72 units. As y grows upwards, adding it puts the title above the
    // body and subtracting it puts the prompt below.
    const Vec2 beyondBody{0, body.height() / 2 + 1.5F * kMargin};
    addText(title, 36, Align::Centre, kGold).setPosition(centre + beyondBody);
    addText(kWayOn, 22, Align::Centre, kDim).setPosition(centre - beyondBody);
}
