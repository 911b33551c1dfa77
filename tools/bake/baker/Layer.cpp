/*
 * Turns the words of one manifest layer into a source file, an optional element and two sets of
 * options. The constructor sets defaults from the picture's size, then passes each further word
 * through apply(), so later options act on the result of earlier ones. Unknown names and malformed
 * colour changes throw an Error.
 */
#include "baker/Layer.h"

#include <algorithm>

namespace bake {
namespace {

void setShown(Variant& variant, const std::string& names, bool shown) {
    for (const auto& name : split(names, ",")) {
        // "none" stands for no name at all, so "hide=none" changes nothing. For a name given twice
        // the last option wins.
        if (name != "none") variant.shown[name] = shown;
    }
}

void addColours(Variant& variant, const std::string& changes) {
    for (const auto& change : split(changes, ",")) {
        const Words colours = split(change, ">");
        if (colours.size() != 2) throw Error("'" + change + "' is not a change such as #aabbcc>#ddeeff");
        // Only the colour to be found is normalised, so "#ABC>red" is stored as "#aabbcc" to
        // "red". The replacement stays as written.
        variant.colours[normalColour(colours[0])] = colours[1];
    }
}

using Value = const std::string&;

// Repeated options differ in effect. Rotations and hues add up, opacities multiply, so 0.5 twice
// gives 0.25, and two flips cancel out; the other numbers, boxes and the caption are overwritten.
const std::map<std::string, void (*)(Layer&, Value)> kOptions{
    {"show", [](Layer& layer, Value value) { setShown(layer.variant, value, true); }},
    {"hide", [](Layer& layer, Value value) { setShown(layer.variant, value, false); }},
    {"text", [](Layer& layer, Value value) { layer.variant.texts["caption"] = value; }},
    {"recolor", [](Layer& layer, Value value) { addColours(layer.variant, value); }},
    {"t", [](Layer& layer, Value value) { layer.variant.time = toNumber(value); }},
    {"view", [](Layer& layer, Value value) { layer.variant.view = toBox(value); }},
    {"at", [](Layer& layer, Value value) { layer.finish.box = toBox(value); }},
    {"stretch", [](Layer& layer, Value) { layer.finish.stretch = true; }},
    {"slice", [](Layer& layer, Value value) { layer.finish.slice = toNumber(value); }},
    {"flip", [](Layer& layer, Value) { layer.finish.flip = !layer.finish.flip; }},
    {"rotate", [](Layer& layer, Value value) { layer.finish.rotation += toNumber(value); }},
    {"opacity", [](Layer& layer, Value value) { layer.finish.opacity *= toNumber(value); }},
    {"hue", [](Layer& layer, Value value) { layer.finish.hue += toNumber(value); }},
    {"pressed", [](Layer& layer, Value) { layer.finish.pressed = true; }},
    {"disabled", [](Layer& layer, Value) { layer.finish.disabled = true; }},
};

}  // namespace

std::string Finish::fingerprint() const {
    std::string text = toText(box);
    // A field that affects the drawing but is missing here would let two different results share a
    // fingerprint. Blanks keep neighbouring numbers apart, and each flag takes exactly one
    // character.
    for (const double number : {slice, rotation, opacity, hue, zoom}) text += " " + toText(number);
    for (const bool flag : {stretch, flip, pressed, disabled}) text += flag ? '+' : '-';
    return text;
}

Layer::Layer(const fs::path& folder, const Words& words, Size picture) {
    // "hats.svg#red" gives the file hats.svg and the element red. Without a '#', the whole word is
    // the file.
    const size_t hash = words[0].find('#');
    file = (folder / words[0].substr(0, hash)).lexically_normal();
    if (hash != std::string::npos) element = words[0].substr(hash + 1);
    // Set before the options are applied, so that "at" can replace the full-picture box.
    finish.box = {0, 0, double(picture.width), double(picture.height)};
    for (size_t i = 1; i < words.size(); ++i) apply(Option(words[i]));
}

void Layer::apply(const Option& option) {
    constexpr std::string_view kNamedText = "text:";
    if (option.name.starts_with("--")) {
        // The leading dashes stay in the key, whereas "text:title=Hi" below is stored under
        // "title" alone.
        variant.variables[option.name] = option.value;
    } else if (option.name.starts_with(kNamedText)) {
        variant.texts[option.name.substr(kNamedText.size())] = option.value;
    } else if (const auto known = kOptions.find(option.name); known != kOptions.end()) {
        known->second(*this, option.value);
    } else {
        throw Error("unknown option '" + option.name + "'");
    }
}

std::string normalColour(std::string colour) {
    if (!colour.starts_with('#')) return colour;
    // The unsigned parameter matters, as std::tolower is undefined for negative char values.
    std::ranges::transform(colour, colour.begin(), [](unsigned char c) { return std::tolower(c); });
    // "#AbC" is "#abc" by now and becomes "#aabbcc"; longer forms are only lower-cased.
    if (colour.size() != 4) return colour;
    return {'#', colour[1], colour[1], colour[2], colour[2], colour[3], colour[3]};
}

}  // namespace bake
