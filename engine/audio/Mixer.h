#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the name is SDL_mixer's

namespace engine {

// An open sound device and the files loaded for it. Audio owns one while there is a device; the
// game does not use it directly. A file that cannot be loaded is reported once and plays nothing.
class Mixer {
public:
    // Null when there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    // Only what has been loaded may be played.
    bool loadMusic(const std::string& name);
    void playMusic(const std::string& name);
    void stopMusic();
    void setMusicPaused(bool paused);

    bool loadEffect(const std::string& name);
    void playEffect(const std::string& name, bool loop, int id);
    void stopEffect(int id);
    void setEffectsPaused(bool paused);

private:
    static constexpr int kChannels = 16;

    struct Freer {
        void operator()(Mix_Chunk* effect) const;
        void operator()(_Mix_Music* music) const;
    };
    // The effect that was started last on a channel.
    struct Voice {
        int id = 0;
        bool loops = false;
    };

    int channelForNewEffect() const;

    std::map<std::string, std::unique_ptr<_Mix_Music, Freer>> music_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Freer>> effects_;
    std::array<Voice, kChannels> voices_;
};

}  // namespace engine
