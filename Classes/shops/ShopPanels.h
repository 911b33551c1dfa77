#pragma once

#include "widgets/FileButton.h"
#include "widgets/SharedSheets.h"

// What several panels of the shops have in common.
inline constexpr ButtonLook kBackButton{"button_back_1.png", "button_back_2.png"};

// One picture file, pressed or not.
constexpr ButtonLook stillButton(std::string_view file) {
    return fileButton(file, file);
}

// The picture's top is flush with the panel's.
inline void addTitle(Node& panel, std::string_view frame, int tag = kNoTag) {
    addPicture(panel, frame, {panel.width() / 2, panel.height()}, 0, tag).setAnchor({0.5, 1});
}

// Left of the button's middle; the price goes on its right.
inline void addCoin(MenuItem& button) {
    addPicture(button, "Gold.png", button.size().centre()).setAnchor({1, 0.5});
}
