#pragma once

#include <map>
#include <optional>

#include "baker/Files.h"
#include "baker/Geometry.h"
#include "baker/Manifest.h"

namespace bake {

using TextMap = std::map<std::string, std::string>;

// The options of a layer that change the drawing before it is rendered.
struct Variant {
    TextMap variables;                  // "--name" to value
    std::map<std::string, bool> shown;  // by id or class
    TextMap texts;                      // by id or class
    TextMap colours;                    // "#aabbcc" to its replacement
    double time = 0;                    // fraction of the animation cycle
    std::optional<Box> view;
};

// The options of a layer that place and tint the rendered drawing.
struct Finish {
    Box box;
    bool stretch = false;
    double slice = 0;
    bool flip = false;
    double rotation = 0;
    double opacity = 1;
    double hue = 0;
    bool pressed = false;
    bool disabled = false;
    double zoom = 1;  // of everything above, for a magnified contact sheet

    // Differs whenever the result would.
    std::string fingerprint() const;
};

// One drawing within a picture: an SVG file or an element of one, with its options.
struct Layer {
    // `words` are the source and its options, as a manifest in `folder` gives them.
    Layer(const fs::path& folder, const Words& words, Size picture);
    void apply(const Option& option);

    fs::path file;
    std::string element;  // empty for the whole file
    Variant variant;
    Finish finish;
};

// The lower-case six-digit form of "#abc" or "#AABBCC"; any other text as it is.
std::string normalColour(std::string colour);

}  // namespace bake
