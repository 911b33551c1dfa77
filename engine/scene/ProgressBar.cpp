/*
 * Draws the sprite whole, then trims its quad's source width in place: 25 percent of 50 leaves 13.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ProgressBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0F, 100.0F);
}

void ProgressBar::draw(Quads& quads, const Affine& toWorld) const {
    // Past this check Sprite::draw() pushes a quad, so back() is this bar's own.
    if (!frame() || percent_ == 0) return;
    Sprite::draw(quads, toWorld);
    quads.back().source.size.width = std::ceil(width() * percent_ / 100);
}

}  // namespace engine
