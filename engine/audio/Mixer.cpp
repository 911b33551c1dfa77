#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"

namespace engine {
namespace {

// The rate of the sound files. The mixer is held to it and SDL converts the mix as a whole, because
// converting file by file drops the end of a looping effect.
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

// Without a sound card ALSA prints a page of complaints. They are held back while one of these lives;
// the log has SDL's one line on the matter.
class QuietAlsa {
public:
    QuietAlsa() { setHandler(ignore); }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
    ~QuietAlsa() { setHandler(nullptr); }

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* text,
                             ...);

    static void ignore(const char*, int, const char*, int, const char*, ...) {}

    // Looked up by name, since only SDL depends on the library and a system may do without it.
    void setHandler(Handler handler) const {
        void* set = library_ ? SDL_LoadFunction(library_.get(), "snd_lib_error_set_handler") : nullptr;
        if (set != nullptr) reinterpret_cast<int (*)(Handler)>(set)(handler);
    }

    std::unique_ptr<void, decltype(&SDL_UnloadObject)> library_{SDL_LoadObject("libasound.so.2"),
                                                                SDL_UnloadObject};
};

// A failure is cached too, so that a broken file is not decoded again at every use.
template <class Cache, class Load>
bool loadOnce(Cache& cache, const std::string& name, Load load) {
    const auto [entry, isNew] = cache.try_emplace(name);
    if (isNew) {
        if (const auto path = files::find(name)) entry->second.reset(load(path->c_str()));
        if (!entry->second) problems::report("malformed sound", name);
    }
    return entry->second != nullptr;
}

}  // namespace

void Mixer::Freer::operator()(Mix_Chunk* effect) const {
    Mix_FreeChunk(effect);
}

void Mixer::Freer::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

std::unique_ptr<Mixer> Mixer::open() {
    const QuietAlsa quiet;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        log("no audio device: %s", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<Mixer>();
}

Mixer::~Mixer() {
    music_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::loadMusic(const std::string& name) {
    return loadOnce(music_, name, Mix_LoadMUS);
}

void Mixer::playMusic(const std::string& name) {
    Mix_PlayMusic(music_.at(name).get(), kForever);
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
}

void Mixer::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Mixer::loadEffect(const std::string& name) {
    return loadOnce(effects_, name, [](const char* path) { return Mix_LoadWAV(path); });
}

// With every channel busy, the oldest effect that does not loop gives way.
int Mixer::channelForNewEffect() const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    const auto worth = [](const Voice& voice) { return std::pair(voice.loops, voice.id); };
    return static_cast<int>(std::ranges::min_element(voices_, {}, worth) - voices_.begin());
}

void Mixer::playEffect(const std::string& name, bool loop, int id) {
    const int channel = channelForNewEffect();
    voices_[channel] = {id, loop};
    Mix_PlayChannel(channel, effects_.at(name).get(), loop ? kForever : 0);
}

void Mixer::stopEffect(int id) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (voices_[channel].id == id) Mix_HaltChannel(channel);
    }
}

void Mixer::setEffectsPaused(bool paused) {
    paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
}

}  // namespace engine
