#pragma once

#include "widgets/Sounds.h"

// The game's one player of music and effects. It honours the sound-off switch, and remembers the music
// that was wanted meanwhile.
class CGameAudio {
public:
    static CGameAudio* GetInstance();

    void SoundType(int effect);
    void MusicType(int track, int key);

    int battleEffectId = 0;
};

inline void playSound(Sound effect) {
    CGameAudio::GetInstance()->SoundType(effect);
}
