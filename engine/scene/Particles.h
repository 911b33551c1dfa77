#pragma once

#include <array>
#include <random>
#include <string_view>

#include "engine/graphics/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

struct Plist;

// A fountain of small pictures, described by a .plist. The particles move with the node.
class Particles : public Node {
public:
    // `picture` is a file to use in place of the one that the description names.
    explicit Particles(std::string_view plist, std::string_view picture = {});

    void update(float elapsed) override;
    std::size_t count() const { return particles_.size(); }
    std::string content() const override { return frame_ ? frame_->name : std::string(); }

protected:
    void draw(Quads& quads, const Affine& toWorld) const override;

private:
    struct Varied {
        float mean = 0;
        float variance = 0;
    };
    struct Settings {
        std::size_t most = 0;
        float duration = 0;  // of the emission; negative for ever
        Varied life, degrees, speed, startSize, x, y;
        float finishSize = 0;
        Vec2 gravity;
        std::array<float, 4> startColor{}, finishColor{};
        bool additive = false;
    };
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float startSize;
        float life;
        float age = 0;
    };

    static Settings readSettings(const Plist& plist);
    float sample(Varied value);
    void emit();

    Settings settings_;
    FramePtr frame_;
    std::vector<Particle> particles_;
    float age_ = 0;
    float due_ = 0;
    std::minstd_rand chance_;  // its own, so that decoration never changes the game's draws
};

}  // namespace engine
