#pragma once

#include <string>
#include <string_view>

#include "widgets/Ui.h"

// Each builder makes one node, places it in its parent and returns it.

// A frame of a loaded sheet, and a picture file of its own; `at` is the centre.
Sprite& addPicture(Node& parent, std::string_view frame, Vec2 at, int z = 0, int tag = kNoTag);
Sprite& addPictureFile(Node& parent, std::string_view file, Vec2 at, int z = 0, int tag = kNoTag);

inline constexpr std::string_view kPlainFont = "Helvetica";
inline constexpr std::string_view kBoldFont = "Helvetica-Bold";

// The ink of the notices.
inline constexpr Color kDarkGrey{64, 64, 64};

struct TextLook {
    float size = 24;
    Color color = kBlack;
    Size box;  // a side of 0 follows the text
    Align align = Align::Left;
    VAlign vAlign = VAlign::Top;
    Vec2 anchor = kCornerAnchor;
    std::string_view font = kBoldFont;
};
Label& addLabel(Node& parent, std::string_view text, const TextLook& look, Vec2 at, int z = 0,
                int tag = kNoTag);
// Cheap enough for every frame: the label is drawn anew only if it shows something else.
void showValue(Label& label, int value);

// A strip of the glyphs "0" to "9" and ":", where ":" is the strip's own sign.
struct DigitFont {
    std::string_view picture;
    Size glyph;
};
// `at` is the bottom-left corner.
DigitLabel& addDigits(Node& parent, std::string_view text, const DigitFont& font, Vec2 at, int z = 0,
                      int tag = kNoTag);
// With a "0" in front below 10.
std::string twoDigits(int value);

enum class Pictures { Frames, Files };

struct ButtonLook {
    std::string_view normal;
    std::string_view pressed;
    std::string_view disabled;
    Pictures source = Pictures::Frames;
};
inline constexpr ButtonLook kCloseButton{"btn_close1.png", "btn_close2.png"};

std::unique_ptr<MenuItem> makeButton(const ButtonLook& look, MenuItem::Callback callback);
// The item gets a menu of its own, which takes the z and the tag; `at` is the item's centre.
MenuItem& addInMenu(Node& parent, std::unique_ptr<MenuItem> item, Vec2 at,
                    int priority = Menu::kDefaultPriority, int z = 0, int tag = kNoTag);
// A button of a full scene, at the menus' default priority. A ModalLayer has its own `addButton`.
MenuItem& addButton(Node& parent, const ButtonLook& look, Vec2 at, MenuItem::Callback callback, int z = 0,
                    int tag = kNoTag);

// The little bounce with which an alert appears.
void popIn(Node& panel);
