#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Mixer;

// One piece of music and any number of effects, by asset name. Until a host opens a device, and
// where there is none, it is silent, but still keeps track of what plays and reports missing files.
class Audio {
public:
    Audio();
    ~Audio();

    // False if there is no device. Call it before anything is played.
    bool openDevice();
    // Stops everything, closes the device and forgets what was played.
    void shutDown();

    void preloadMusic(const std::string& name);
    // In a loop, in place of the music that plays or is paused.
    void playMusic(const std::string& name);
    void pauseMusic() { setMusicPaused(true); }
    void resumeMusic() { setMusicPaused(false); }

    void preloadEffect(const std::string& name);
    // Answers an id for `stopEffect`, never the same one twice; 0 if the file cannot be played.
    int playEffect(const std::string& name, bool loop = false);
    // Does nothing if that effect has ended.
    void stopEffect(int id);
    // Only those that are playing: an effect that starts later is heard.
    void pauseAllEffects() { setEffectsPaused(true); }
    void resumeAllEffects() { setEffectsPaused(false); }

    // The music that was started last, paused or not; empty once stopped.
    const std::string& music() const { return music_; }
    bool isMusicPlaying() const { return !music_.empty() && !musicPaused_; }
    // How often music has been started, which tells a fresh start from a resumption.
    int musicStarts() const { return musicStarts_; }
    // The last few effects that were started, oldest first.
    const std::deque<std::string>& recentEffects() const { return recentEffects_; }
    void forgetRecentEffects() { recentEffects_.clear(); }
    // The looping effects that are neither stopped nor paused, oldest first.
    std::vector<std::string> loopingEffects() const;

private:
    struct Loop {
        std::string name;
        bool paused = false;
    };

    bool loadMusic(const std::string& name);
    bool loadEffect(const std::string& name);
    void stopMusic();
    void setMusicPaused(bool paused);
    void setEffectsPaused(bool paused);

    std::unique_ptr<Mixer> mixer_;  // null while silent
    std::string music_;
    bool musicPaused_ = false;
    int musicStarts_ = 0;
    int lastEffectId_ = 0;
    std::deque<std::string> recentEffects_;
    std::map<int, Loop> loops_;  // by id
};

Audio& audio();

}  // namespace engine
