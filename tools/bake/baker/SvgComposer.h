#pragma once

#include "baker/SvgLibrary.h"

namespace bake {

// A still, self-contained SVG document.
struct Drawing {
    std::string content;  // what goes between <svg> and </svg>
    Box view;
    bool cropped = false;  // nothing outside the view may show, even where the box has room
};

// The document that a layer stands for, with its variant applied. It holds only the definitions that
// it refers to, so it is quick to render and stays the same when other parts of its files are edited.
Drawing compose(const Layer& layer, SvgLibrary& library);

// Throws if a show, hide or text option names something that none of the layers has.
void checkNames(const std::vector<Layer>& layers, SvgLibrary& library);

}  // namespace bake
