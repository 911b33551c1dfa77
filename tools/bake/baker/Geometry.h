/*
 * Holds whole-pixel sizes and points and fractional boxes, and converts sizes and boxes from and
 * to text. The parsers throw an Error that quotes the faulty text.
 */
#pragma once

#include "baker/Text.h"

namespace bake {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Point {
    int x = 0;
    int y = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// "80x120"
inline Size toSize(const std::string& text) {
    constexpr int kLargest = 4096;
    const Words sides = split(text, "x");
    // A wrong number of sides becomes 0x0, which the range check then rejects with the same
    // message.
    const Size size = sides.size() == 2 ? Size{toInteger(sides[0]), toInteger(sides[1])} : Size{};
    if (size.width < 1 || size.height < 1 || size.width > kLargest || size.height > kLargest) {
        throw Error("'" + text + "' is not a size such as 80x80");
    }
    return size;
}

// "x,y,w,h"
inline Box toBox(const std::string& text) {
    const auto n = toNumbers(text);
    // Only width and height must be positive; x and y may be negative, as in "-5,0,20,20".
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) throw Error("'" + text + "' is not a box x,y,w,h");
    return {n[0], n[1], n[2], n[3]};
}

inline std::string toText(Size size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Finish::fingerprint() builds on this text, so all four numbers must stay in it.
inline std::string toText(const Box& box) {
    return toText(box.x) + " " + toText(box.y) + " " + toText(box.width) + " " + toText(box.height);
}

}  // namespace bake
