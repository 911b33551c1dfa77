/*
 * Keeps its own record of music and effects and passes each request on to the mixer if one is
 * open, so what it answers is the same kind of record with or without a device. Playing something
 * loads it first, and a failed load leaves it out of the record.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Problems.h"

namespace engine {
namespace {

constexpr std::size_t kEffectsRemembered = 64;

bool soundExists(const std::string& name) {
    if (files::find(name)) return true;
    problems::report("missing sound", name);
    return false;
}

}  // namespace

// Defined here, where Mixer is a complete type, as the unique_ptr to it requires.
Audio::Audio() = default;

Audio::~Audio() = default;

bool Audio::openDevice() {
    if (!mixer_) mixer_ = Mixer::open();
    return mixer_ != nullptr;
}

void Audio::shutDown() {
    // With the mixer gone, `stopMusic` only resets the record. `lastEffectId_` is kept, so old ids
    // are not handed out again.
    mixer_.reset();
    stopMusic();
    musicStarts_ = 0;
    recentEffects_.clear();
    loops_.clear();
}

bool Audio::loadMusic(const std::string& name) {
    // While silent, it is enough that the file exists.
    return soundExists(name) && (!mixer_ || mixer_->loadMusic(name));
}

void Audio::preloadMusic(const std::string& name) {
    loadMusic(name);
}

void Audio::playMusic(const std::string& name) {
    // Comes before the load, so a file that fails leaves silence rather than the previous music.
    stopMusic();
    if (!loadMusic(name)) return;
    music_ = name;
    ++musicStarts_;
    if (mixer_) mixer_->playMusic(name);
}

void Audio::stopMusic() {
    music_.clear();
    musicPaused_ = false;
    if (mixer_) mixer_->stopMusic();
}

void Audio::setMusicPaused(bool paused) {
    musicPaused_ = paused;
    if (mixer_) mixer_->setMusicPaused(paused);
}

bool Audio::loadEffect(const std::string& name) {
    return soundExists(name) && (!mixer_ || mixer_->loadEffect(name));
}

void Audio::preloadEffect(const std::string& name) {
    loadEffect(name);
}

int Audio::playEffect(const std::string& name, bool loop) {
    if (!loadEffect(name)) return 0;
    // Ids begin at 1, which leaves 0 to mean failure.
    const int id = ++lastEffectId_;
    recentEffects_.push_back(name);
    // The 65th effect pushes out the oldest.
    if (recentEffects_.size() > kEffectsRemembered) recentEffects_.pop_front();
    if (loop) loops_[id] = {name};
    if (mixer_) mixer_->playEffect(name, loop, id);
    return id;
}

void Audio::stopEffect(int id) {
    loops_.erase(id);
    if (mixer_) mixer_->stopEffect(id);
}

void Audio::setEffectsPaused(bool paused) {
    // Marks only the loops present now; one that starts later begins unpaused.
    for (auto& [id, loop] : loops_) loop.paused = paused;
    if (mixer_) mixer_->setEffectsPaused(paused);
}

std::vector<std::string> Audio::loopingEffects() const {
    std::vector<std::string> names;
    // The map is sorted by id and ids only rise, which gives the order of starting.
    for (const auto& [id, loop] : loops_) {
        if (!loop.paused) names.push_back(loop.name);
    }
    return names;
}

Audio& audio() {
    return immortal<Audio>();
}

}  // namespace engine
