/*
 * Plays effects and music by number, with the file names looked up in two tables. MusicType notes
 * the key that was asked for and, apart from it, the key that was started. A request made while
 * the sound is off leaves the two different, unless its key is 0, and from that ResumeMusicSound
 * learns that a track is still owed. Places are turned into tracks in playMusicOfPlace.
 */
#include "widgets/CGameAudio.h"

#include <array>

#include "engine/audio/Audio.h"
#include "state/CGameConfig.h"

using engine::audio;

namespace {

// In the order of Sound.
constexpr std::array kEffectFiles{
    "run.wav",
    "blood.mp3",
    "openBag.wav",
    "begingame.wav",
    "touchsound_1.wav",
    "touchsound_2.wav",
    "fuhuo.wav",
    "buy.mp3",
    "monsteratt.mp3",
    "closeBag.wav",
    "key.mp3",
    "openDoor.mp3",
    "openBox.mp3",
    "clockjiguan.wav",
    "RoleATT.mp3",
    "UpgradeEquipment.wav",
    "UpgradeEquipmentlevelup.wav",
    "water.wav",
    "LevelUp.wav",
    "push.wav",
    "bombopenDoor.mp3",
    "win.mp3",
    "lose.mp3",
    "RoleBaoji.wav",
    "Monsterbaoji.mp3",
    "jiangum.wav",
    "jianblood.wav",
    "jianwupin.wav",
    "miss.mp3",
    "battlemusic.mp3",
};
// The build fails if the table and the enum differ in length, but two names in the wrong order go
// unnoticed.
static_assert(kEffectFiles.size() == SoundBattleLoop + 1);

// In the order of Music.
constexpr std::array kMusicFiles{
    "bingxueandhaichengmusic.mp3",
    "beginmusic.mp3",
    "dongkumusic.mp3",
    "huayuanmusic.mp3",
    "jixiemusic.mp3",
    "lindimusic.mp3",
    "mofamusic.mp3",
    "mudimusic.mp3",
    "tiankongmusic.mp3",
    "wanggongmusic.mp3",
    "GameEnd.mp3",
    "GameEnd.mp3",
};
static_assert(kMusicFiles.size() == MusicGameEnd2 + 1);

bool soundIsOff() {
    return config().getGamePauseMusicSound();
}

}  // namespace

std::unique_ptr<CGameAudio> CGameAudio::m_pInstance;

CGameAudio* CGameAudio::GetInstance() {
    if (!m_pInstance) m_pInstance = std::make_unique<CGameAudio>();
    return m_pInstance.get();
}

void CGameAudio::DestroyInstance() {
    m_pInstance.reset();
}

CGameAudio::CGameAudio() {
    PreloadMusic();
    PreloadSound();
}

void CGameAudio::PreloadMusic() {
    // The last two entries name the same file, so the final one needs no preload.
    for (int track = 0; track <= MusicGameEnd; ++track) audio().preloadMusic(kMusicFiles[track]);
}

// The few short effects that are left out load when they are first played.
void CGameAudio::PreloadSound() {
    for (int effect = 0; effect <= SoundRoleBaoJi; ++effect) audio().preloadEffect(kEffectFiles[effect]);
    audio().preloadEffect(kEffectFiles[SoundBattleLoop]);
}

void CGameAudio::SoundType(int effect) {
    if (soundIsOff() || effect < 0 || effect > SoundBattleLoop) return;
    const bool loops = effect == SoundBattleLoop;
    const int id = audio().playEffect(kEffectFiles[effect], loops);
    // The id is kept for the loop alone, which does not end by itself as the other effects do.
    if (loops) battleEffectId = id;
}

void CGameAudio::MusicType(int track, int key) {
    requestedMusicKey = key;
    // Cleared before the sound check, so that a request for key 21 with the sound off leaves 21
    // requested and 0 playing.
    playingMusicKey = 0;
    if (soundIsOff()) return;
    playingMusicKey = key;
    if (track >= 0 && track <= MusicGameEnd2) audio().playMusic(kMusicFiles[track]);
}

void CGameAudio::playMusicOfPlace(int key) {
    if (key == music_key::Hub) {
        MusicType(MusicHuaYuan, key);
    } else if (key == music_key::Title) {
        MusicType(MusicBegin, key);
    } else if (key >= 1 && key <= kTopFloor) {
        // Floor 37 is noted as key 31, the first floor of its zone, so floors of one zone share a
        // key.
        const Zone& zone = zoneOfFloor(key);
        MusicType(zone.musicTrack, zone.firstFloor);
    }
}

void CGameAudio::MusicTypeandlouceng() {
    // A playing key of 0 cannot tell the hub from a request that started nothing.
    const bool playing = requestedMusicKey == playingMusicKey && requestedMusicKey != music_key::Hub;
    if (!soundIsOff() && !playing) playMusicOfPlace(requestedMusicKey);
}

void CGameAudio::BattleOverMusic() {
    // Nothing happens while the keys differ, since no track was started for the last request.
    if (!soundIsOff() && requestedMusicKey == playingMusicKey) playMusicOfPlace(requestedMusicKey);
}

void CGameAudio::PauseMusicSound() {
    audio().pauseMusic();
    audio().pauseAllEffects();
    config().setGamePauseMusicSound(true);
}

void CGameAudio::ResumeMusicSound() {
    audio().resumeMusic();
    audio().resumeAllEffects();
    // The switch must be cleared before the next call, which does nothing while the sound is off.
    // If the keys are equal and not the hub's, that call starts nothing and the resumed track goes
    // on.
    config().setGamePauseMusicSound(false);
    MusicTypeandlouceng();
}
