/*
 * Answers what a player can press and see, by walking the node tree for buttons and asking the
 * director for the running map.
 */
#include "Screen.h"

#include "hub/CGameHomeLayer.h"

namespace {

void collectButtons(const Node& node, std::vector<const MenuItem*>& buttons) {
    if (!node.isVisible()) return;
    if (const auto* button = dynamic_cast<const MenuItem*>(&node)) {
        if (button->isEnabled()) buttons.push_back(button);
        // Even a disabled button ends the descent, so nothing nested in it is gathered.
        return;
    }
    for (const auto& child : node.children()) collectButtons(*child, buttons);
}

}  // namespace

std::vector<const MenuItem*> buttonsOf(const Node& node) {
    std::vector<const MenuItem*> buttons;
    collectButtons(node, buttons);
    return buttons;
}

const MapLayer* runningMap() {
    return dynamic_cast<const MapLayer*>(engine::director().runningScene()->children().front().get());
}

int rowsOf(const MapLayer& map) {
    return dynamic_cast<const CGameHomeLayer*>(&map) != nullptr ? kHubRows : kFloorRows;
}
