/*
 * These tests check which effects and tracks the player starts, and what becomes of them when
 * sound is switched off or the application goes to the background. Music is asked for with a track
 * and a key for the place; while sound is off the key is still remembered, and it decides what
 * plays once sound is back. Counting music starts tells a resumed track from a restarted one.
 */
#include "ShellTest.h"
#include "engine/app/Application.h"
#include "shell/CGameSceneMng.h"
#include "widgets/CGameAudio.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using GameSound = ShellTest;

CGameAudio& player() {
    return *CGameAudio::GetInstance();
}

// Each call flips the setting, so the tests call it in pairs to leave sound as they found it.
void toggleSound() {
    CGameSceneMng::MenuPauseMusicSoundGameCallBack();
}

TEST_F(GameSound, EveryNumberOfTheTablesPlaysAndNoOther) {
    // Effects run from 0 to 29, so -1 and 30 are the nearest numbers outside and must start
    // nothing.
    for (int effect = -1; effect <= 30; ++effect) {
        player().SoundType(effect);
        EXPECT_EQ(heard().size(), effect >= 0 && effect < 30 ? 1U : 0U) << effect;
    }
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("battlemusic.mp3"));
    // A looping effect goes on until it is stopped by its id, which the player keeps.
    audio().stopEffect(player().battleEffectId);
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());

    // Of these 14 numbers, 0 to 11 are tracks, hence 12 starts; -1 and 12 add none.
    for (int track = -1; track <= 12; ++track) playMusic(track, 7);
    EXPECT_EQ(audio().musicStarts(), 12);
    EXPECT_EQ(audio().music(), "GameEnd.mp3");
}

TEST_F(GameSound, TurnedOnAgainItResumesAZoneButRestartsTheHub) {
    // The second value is how many new starts are expected after off and on: none for key 11,
    // which resumes, and one for the hub.
    for (const auto& [key, starts] : {std::pair{11, 0}, {music_key::Hub, 1}}) {
        playMusic(MusicHuaYuan, key);
        const int before = audio().musicStarts();
        toggleSound();
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_FALSE(config().getGameBeginMusicOpen());
        toggleSound();
        EXPECT_TRUE(audio().isMusicPlaying());
        EXPECT_TRUE(config().getGameBeginMusicOpen());
        EXPECT_EQ(audio().musicStarts() - before, starts);
    }
}

TEST_F(GameSound, TurnedOnAgainItPlaysThePlaceThatWasReachedInSilence) {
    const std::map<int, std::string> places{
        {1, "wanggongmusic.mp3"}, {11, "huayuanmusic.mp3"}, {21, "bingxueandhaichengmusic.mp3"},
        {31, "mudimusic.mp3"},    {41, "lindimusic.mp3"},   {51, "bingxueandhaichengmusic.mp3"},
        {61, "dongkumusic.mp3"},  {71, "jixiemusic.mp3"},   {81, "tiankongmusic.mp3"},
        {100, "mofamusic.mp3"},   {101, "beginmusic.mp3"}};
    for (const auto& [key, file] : places) {
        toggleSound();
        heard();
        // The track given is the same each time and differs from the expected file, so the key
        // alone must pick the music.
        playMusic(MusicGameEnd, key);
        playSound(SoundBuy);
        EXPECT_FALSE(audio().isMusicPlaying());
        toggleSound();
        // The effect asked for in silence is dropped, not kept until sound returns.
        EXPECT_THAT(heard(), IsEmpty());
        EXPECT_EQ(audio().music(), file);
    }
    const int before = audio().musicStarts();
    player().BattleOverMusic();
    EXPECT_EQ(audio().musicStarts(), before + 1);
}

TEST_F(GameSound, TheBackgroundSilencesTheGameAndGivesBackOnlyWhatWasPlaying) {
    engine::Application& application = game().application();
    // Checks what holds for every trip to the background; what should be playing afterwards
    // differs and is checked by each caller.
    const auto leaveAndReturn = [&] {
        application.enteredBackground();
        EXPECT_FALSE(director().isAnimating());
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_THAT(audio().loopingEffects(), IsEmpty());
        application.enteringForeground();
        EXPECT_TRUE(director().isAnimating());
    };
    playMusic(MusicWangGong, 1);
    leaveAndReturn();
    EXPECT_TRUE(audio().isMusicPlaying());

    toggleSound();
    leaveAndReturn();
    EXPECT_FALSE(audio().isMusicPlaying());
    toggleSound();

    // Here the loop is playing while the music is paused, so coming back must restore the one
    // without waking the other.
    playSound(SoundBattleLoop);
    audio().pauseMusic();
    leaveAndReturn();
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("battlemusic.mp3"));
    EXPECT_FALSE(audio().isMusicPlaying());
}

}  // namespace
