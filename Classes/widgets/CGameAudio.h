#pragma once

#include <memory>

#include "widgets/Sounds.h"

// The game's one player of music and effects. It honours the sound-off switch, and remembers the music
// that was wanted meanwhile.
class CGameAudio {
public:
    CGameAudio();

    static CGameAudio* GetInstance();
    // The next GetInstance starts afresh, as a new process would.
    static void DestroyInstance();

    // A number outside the Sound or the Music table plays nothing.
    void SoundType(int effect);
    // `key` is the place that the track is played for: see music_key.
    void MusicType(int track, int key);

    // Starts the music of the place the player is in, unless it is playing.
    void MusicTypeandlouceng();
    // Plays the running music again from its start.
    void BattleOverMusic();

    // Sound off and sound on; both set the game state's switch.
    static void PauseMusicSound();
    void ResumeMusicSound();

    int requestedMusicKey = 0;
    int playingMusicKey = 0;  // 0 also when the last request found the sound off
    int battleEffectId = 0;   // the engine's id of SoundBattleLoop, for stopping it

private:
    static void PreloadMusic();
    static void PreloadSound();
    void playMusicOfPlace(int key);

    static std::unique_ptr<CGameAudio> m_pInstance;
};

inline void playSound(Sound effect) {
    CGameAudio::GetInstance()->SoundType(effect);
}

inline void playMusic(int track, int key) {
    CGameAudio::GetInstance()->MusicType(track, key);
}
