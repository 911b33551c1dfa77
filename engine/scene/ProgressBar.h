#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A picture of which only the left part shows. It starts empty.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    // Held between 0 and 100.
    void setPercent(float percent);

protected:
    void draw(Quads& quads, const Affine& toWorld) const override;

private:
    float percent_ = 0;
};

}  // namespace engine
