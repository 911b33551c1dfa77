/*
 * Simulates and draws an emitter of short-lived square pictures whose behaviour comes from a
 * plist. The constructor reads the settings and the picture, then schedules update(), which ages,
 * moves and drops particles before emit() adds new ones at a steady rate. draw() changes no state:
 * it derives size and colour from how far each particle is through its life. Positions are
 * relative to the node, and toWorld places them on screen.
 */
#include "engine/scene/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Files.h"
#include "engine/graphics/Caches.h"
#include "engine/xml/Plist.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;
// Floors both divisors, the mean life in the emission rate and a particle's own life in draw(), so
// that a zero in the description never divides.
constexpr float kShortestLife = 0.01F;

std::array<float, 4> colorOf(const Plist& plist, const std::string& stem) {
    return {plist[stem + "Red"].number(1), plist[stem + "Green"].number(1), plist[stem + "Blue"].number(1),
            plist[stem + "Alpha"].number(1)};
}

}  // namespace

Particles::Particles(std::string_view plist, std::string_view picture) {
    const auto description = Plist::load(plist);
    // Without a description the node stays inert: no frame, so draw() returns at once, and no
    // scheduled update.
    if (!description) return;
    settings_ = readSettings(*description);
    frame_ = textureCache().wholePicture(picture.empty()
                                             ? files::sibling(plist, (*description)["textureFileName"].text)
                                             : std::string(picture));
    particles_.reserve(settings_.most);
    scheduleUpdate();
}

Particles::Settings Particles::readSettings(const Plist& plist) {
    const auto varied = [&](const std::string& key) {
        return Varied{plist[key].number(), plist[key + "Variance"].number()};
    };
    return {
        .most = static_cast<std::size_t>(std::clamp(plist["maxParticles"].number(), 0.0F, kMostParticles)),
        .duration = plist["duration"].number(-1),
        .life = varied("particleLifespan"),
        .degrees = varied("angle"),
        .speed = varied("speed"),
        .startSize = varied("startParticleSize"),
        .x = {0, plist["sourcePositionVariancex"].number()},
        .y = {0, plist["sourcePositionVariancey"].number()},
        .finishSize = plist["finishParticleSize"].number(),
        .gravity = {plist["gravityx"].number(), plist["gravityy"].number()},
        .startColor = colorOf(plist, "startColor"),
        .finishColor = colorOf(plist, "finishColor"),
        .additive = plist["additive"].isTrue()};
}

float Particles::sample(Varied value) {
    // Evenly spread around the mean: 90 with a variance of 10 gives 80 to 100.
    return value.mean + value.variance * std::uniform_real_distribution<float>(-1, 1)(chance_);
}

void Particles::emit() {
    const float radians = sample(settings_.degrees) * std::numbers::pi_v<float> / 180;
    particles_.push_back({.position = {sample(settings_.x), sample(settings_.y)},
                          .velocity = Vec2{std::cos(radians), std::sin(radians)} * sample(settings_.speed),
                          .startSize = sample(settings_.startSize),
                          .life = std::max(sample(settings_.life), kShortestLife)});
}

void Particles::update(float elapsed) {
    if (!isShown()) return;
    for (Particle& particle : particles_) {
        particle.age += elapsed;
        particle.velocity = particle.velocity + settings_.gravity * elapsed;
        particle.position = particle.position + particle.velocity * elapsed;
    }
    // Dropping the expired ones here keeps age below life, so t in draw() stays below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    age_ += elapsed;
    if (settings_.duration >= 0 && age_ > settings_.duration) return;
    // Fills the quota once per mean life: 100 particles of 2 seconds make 50 a second, so a frame
    // of 0.05 seconds adds 2.5; two are emitted and 0.5 waits for the next frame.
    due_ += elapsed * static_cast<float>(settings_.most) / std::max(settings_.life.mean, kShortestLife);
    while (due_ >= 1) {
        if (particles_.size() < settings_.most) emit();
        // Paid off even when the fountain is full, so no backlog bursts out once there is room.
        due_ -= 1;
    }
}

void Particles::draw(Quads& quads, const Affine& toWorld) const {
    if (!frame_) return;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const auto channel = [&](std::size_t i) {
            const float level = std::lerp(settings_.startColor[i], settings_.finishColor[i], t);
            return static_cast<std::uint8_t>(std::clamp(level, 0.0F, 1.0F) * kOpaque);
        };
        const float side = std::max(std::lerp(particle.startSize, settings_.finishSize, t), 0.0F);
        const Size picture = frame_->source.size;
        const Vec2 corner = particle.position - Vec2{side / 2, side / 2};
        // Stretches the picture to a square of that side: a 64 by 32 picture at side 16 is scaled
        // by 0.25 and 0.5.
        const Affine place{side / picture.width, 0, 0, side / picture.height, corner.x, corner.y};
        quads.push_back({.texture = frame_->texture.get(),
                         .source = frame_->source,
                         .toWorld = toWorld * place,
                         .color = {channel(0), channel(1), channel(2)},
                         .opacity = channel(3),
                         .additive = settings_.additive});
    }
}

}  // namespace engine
