#pragma once

#include <string_view>

#include "engine/graphics/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its centre. Without a frame it shows nothing and has no size.
class Sprite : public Node {
public:
    explicit Sprite(FramePtr frame = nullptr);

    // From a frame of a loaded sheet, and from a file of its own. A missing one is reported.
    static std::unique_ptr<Sprite> fromFrame(std::string_view name);
    static std::unique_ptr<Sprite> fromFile(std::string_view name);

    const FramePtr& frame() const { return frame_; }
    // The sprite takes the frame's size.
    void setFrame(const FramePtr& frame);
    // Left to right; the children stay as they are.
    void setMirrored(bool mirrored) { mirrored_ = mirrored; }

    std::string content() const override { return frame_ ? frame_->name : std::string(); }

protected:
    void draw(Quads& quads, const Affine& toWorld) const override;

private:
    FramePtr frame_;
    bool mirrored_ = false;
};

// The parent of sprites that share one picture file. It keeps that picture loaded; the renderer
// joins neighbouring quads of one texture by itself.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(std::string_view picture);

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
