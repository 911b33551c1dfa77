/*
 * Creates pictures, labels, digit strips and buttons and hangs them in the scene. The add
 * functions end in `place`, which positions the node, hands it to the parent and returns a
 * reference. The parent owns the node from then on, so the reference is good only as long as the
 * node stays there.
 */
#include "widgets/Builders.h"

namespace {

template <class T>
T& place(Node& parent, std::unique_ptr<T> node, Vec2 at, int z, int tag) {
    // Has to come before the move, which leaves `node` null.
    node->setPosition(at);
    return parent.addChild(std::move(node), z, tag);
}

}  // namespace

Sprite& addPicture(Node& parent, std::string_view frame, Vec2 at, int z, int tag) {
    return place(parent, Sprite::fromFrame(frame), at, z, tag);
}

Sprite& addPictureFile(Node& parent, std::string_view file, Vec2 at, int z, int tag) {
    return place(parent, Sprite::fromFile(file), at, z, tag);
}

Label& addLabel(Node& parent, std::string_view text, const TextLook& look, Vec2 at, int z, int tag) {
    const engine::TextStyle style{std::string(look.font), look.size, look.box, look.align, look.vAlign};
    auto label = make<Label>(std::string(text), style);
    label->setColor(look.color);
    label->setAnchor(look.anchor);
    return place(parent, std::move(label), at, z, tag);
}

void showValue(Label& label, int value) {
    if (std::string text = std::to_string(value); text != label.text()) label.setText(std::move(text));
}

DigitLabel& addDigits(Node& parent, std::string_view text, const DigitFont& font, Vec2 at, int z, int tag) {
    return place(parent, make<DigitLabel>(std::string(text), font.picture, font.glyph), at, z, tag);
}

std::string twoDigits(int value) {
    return engine::format("%02d", value);
}

std::unique_ptr<MenuItem> makeButton(const ButtonLook& look, MenuItem::Callback callback) {
    // One choice serves all three pictures, so a button cannot mix frames and files.
    const auto picture = look.source == Pictures::Frames ? Sprite::fromFrame : Sprite::fromFile;
    // An empty name for pressed or disabled gives a null picture; the normal one is loaded
    // unconditionally and so needs a name.
    return make<MenuItem>(std::move(callback), picture(look.normal),
                          look.pressed.empty() ? nullptr : picture(look.pressed),
                          look.disabled.empty() ? nullptr : picture(look.disabled));
}

MenuItem& addInMenu(Node& parent, std::unique_ptr<MenuItem> item, Vec2 at, int priority, int z, int tag) {
    // The tag goes to the menu, so a search by tag finds the menu and not the item.
    return place(parent.addChild(make<Menu>(priority), z, tag), std::move(item), at, 0, kNoTag);
}

MenuItem& addButton(Node& parent, const ButtonLook& look, Vec2 at, MenuItem::Callback callback, int z,
                    int tag) {
    return addInMenu(parent, makeButton(look, std::move(callback)), at, Menu::kDefaultPriority, z, tag);
}

void popIn(Node& panel) {
    // The scales are absolute: the panel ends at 1 after 0.28 seconds, whatever scale it had
    // before.
    panel.runAction(
        act::sequence(act::scaleTo(0.1F, 1.1F), act::scaleTo(0.1F, 0.9F), act::scaleTo(0.08F, 1)));
}
