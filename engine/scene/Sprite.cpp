/*
 * Turns a frame into one quad, with the node's size following the frame's. Without a frame nothing
 * is pushed.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Caches.h"

namespace engine {

Sprite::Sprite(FramePtr frame) : frame_(std::move(frame)) {
    setAnchor({0.5, 0.5});
    if (frame_) setSize(frame_->source.size);
}

std::unique_ptr<Sprite> Sprite::fromFrame(std::string_view name) {
    return std::make_unique<Sprite>(frameCache().frame(name));
}

std::unique_ptr<Sprite> Sprite::fromFile(std::string_view name) {
    return std::make_unique<Sprite>(textureCache().wholePicture(name));
}

void Sprite::setFrame(const FramePtr& frame) {
    // The same frame again changes nothing, so a size set in the meantime stays.
    if (frame == frame_) return;
    frame_ = frame;
    setSize(frame_ ? frame_->source.size : Size{});
}

void Sprite::draw(Quads& quads, const Affine& toWorld) const {
    if (frame_) {
        quads.push_back({frame_->texture.get(), frame_->source, toWorld, color(), opacity(), mirrored_});
    }
}

SpriteBatch::SpriteBatch(std::string_view picture) : texture_(textureCache().add(picture)) {}

}  // namespace engine
