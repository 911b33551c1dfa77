#include "widgets/CGameAudio.h"

// UNBUILT
CGameAudio* CGameAudio::GetInstance() {
    static CGameAudio instance;
    return &instance;
}
void CGameAudio::SoundType(int) {}
void CGameAudio::MusicType(int, int) {}
