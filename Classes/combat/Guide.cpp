/*
 * Builds the tutorials' help bubble on a tagged backdrop, moves it and changes its words.
 */
#include "combat/Guide.h"

#include "state/CGameConfig.h"

namespace guide {
namespace {

// The same number as TagText, but the bubble is a child of the backdrop and the text a child of
// the bubble, so a lookup by tag under either parent stays unambiguous.
constexpr int TagBubble = 1000;

}  // namespace

Sprite& addBubble(Node& layer) {
    Sprite& backdrop = addPictureFile(layer, config().getBaseFile() + config().getGameBackGroundPic(),
                                      winCentre(), kZ, TagBackground);
    backdrop.setColor(kBlack);
    backdrop.setOpacity(1);
    return addPictureFile(backdrop, "help_bubble.png", backdrop.size().centre(), 0, TagBubble);
}

void placeBubble(Node& bubble, float heights) {
    bubble.setPosition(bubble.parent()->size().centre() + Vec2{0, heights * bubble.height()});
}

void say(Node& bubble, std::string_view text, float size, VAlign vAlign) {
    bubble.removeChildByTag(TagText);
    addLabel(bubble, text, {.size = size, .color = kWhite, .box = {374, 130}, .vAlign = vAlign}, {150, 26}, 0,
             TagText);
}

}  // namespace guide
