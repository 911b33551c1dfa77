/*
 * Chooses the next scene from the saved state and prepares that state before each fade. Continuing
 * goes by the map number, after a finished first round has been turned into a second. Restarting
 * takes two calls of the same handler, with GameReStart telling the asking call from the starting
 * one.
 */
#include "shell/CGameSceneMng.h"

#include <cmath>

#include "engine/graphics/Caches.h"
#include "hub/CGameGoodEndLayer.h"
#include "hub/CGameHideEndLayer.h"
#include "hub/CGameHomeLayer.h"
#include "hub/CGameIntroduceLayer.h"
#include "platform/Vorlix_android.h"
#include "playfield/CGamePlayLayer.h"
#include "shell/CGameBeginLayer.h"
#include "shell/CGameLoadingLayer.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "widgets/CGameAudio.h"
#include "widgets/ZoneSheets.h"

namespace {

void arriveFrom(int floor) {
    config().setcsDoorvaluekey(config().getGameMapStructs(floor)->name);
}

void continueOnFloor(int floor) {
    // The zone's sheets are loaded before the scene that draws from them is built.
    loadZoneSheets(zoneOfFloor(floor));
    // Continuing on floor 5 counts as arriving from floor 4.
    arriveFrom(floor - 1);
    fadeToScene(CGamePlayLayer::scene());
}

void continueOnMap(int map) {
    engine::log("load game %d", map);
    if (map == kHubFloor) {
        arriveFrom(kHubFloor);
        fadeToScene(CGameHomeLayer::scene());
    } else if (map >= 1 && map <= kTopFloor) {
        continueOnFloor(map);
    } else if (map == kGameFinished) {
        // Here the recorded boss picks the ending, not the isEndGame flags that
        // MenuGoOnGameCallBack tests.
        const Gid beaten = config().getGame90CengBoss();
        if (beaten == gid::NightQueen) fadeToScene(CGameGoodEndLayer::scene());
        if (beaten == gid::SunKing) fadeToScene(CGameHideEndLayer::scene());
    }
}

void askToRestart(Node& title, int code) {
    playSound(SoundClick);
    config().setGameYellowKeyNumber(0);
    config().setGameBlueKeyNumber(0);
    config().setGameRedKeyNumber(0);
    openPromptBox(title, code);
}

// Only the gold and the whole part of the reward factors outlive a restart.
void startAgain() {
    playSound(SoundBeginGame);
    CGameConfig& state = config();
    // Read before NewGame resets the state and put back before the save, so that the saved game
    // has them too.
    const int gold = state.hero().gold;
    // A factor of 2.5 comes back as 2.
    const float expFactor = std::trunc(state.getGameEXP());
    const float goldFactor = std::trunc(state.getGameGOLD());
    state.NewGame();
    state.hero().gold = gold;
    state.setGameEXP(expFactor);
    state.setGameGOLD(goldFactor);
    state.SaveConfig();
    fadeToScene(CGameIntroduceLayer::scene());
}

void restart(Node& title, int code) {
    if (config().getGameReStart()) {
        startAgain();
    } else {
        askToRestart(title, code);
    }
}

}  // namespace

std::unique_ptr<Scene> CGameSceneMng::BuildGameScene() {
    return CGameLoadingLayer::scene();
}

void CGameSceneMng::GameLoadingCallBack() {
    fadeToScene(CGameBeginLayer::scene());
}

void CGameSceneMng::MenuNewGameCallBack() {
    CGameConfig& state = config();
    state.setMapNumber(kHubFloor);
    state.setGameFirstPlay(true);
    state.getGameMapStructs(kHubFloor)->visited = true;
    arriveFrom(kHubFloor);
    state.setcsDoorvalue("a");
    fadeToScene(CGameHomeLayer::scene());
}

void CGameSceneMng::MenuGoOnGameCallBack() {
    engine::log("load game");
    playSound(SoundClick);
    CGameConfig& state = config();
    state.setGameFirstPlay(false);
    if (state.isEndGameGood || state.isEndGameHide) {
        // There is no third round: the second one's ending is shown again.
        if (state.isRound2) {
            return fadeToScene(state.isEndGameGood ? CGameGoodEndLayer::scene() : CGameHideEndLayer::scene());
        }
        state.setMapNumber(kHubFloor);
        state.startRound2();
        // Saved once the round has been switched, so that a player who quits now doesn't come back
        // to the first round's end.
        state.SaveConfig();
    }
    continueOnMap(state.getMapNumber());
}

void CGameSceneMng::MenuIntroduceCallBack(Node& title) {
    restart(title, box_code::Restart);
}

void CGameSceneMng::MenuIntroduceCallBack2(Node& title) {
    restart(title, box_code::ClearAccount);
}

void CGameSceneMng::MenuGoBackCallBack() {
    // The pause screen's home button leads here, so the back key is handed to the title before the
    // fade starts.
    config().backKeyOwner = KeyOwner::Title;
    playSound(SoundClick);
    fadeToScene(CGameBeginLayer::scene());
    Vorlix_android::c2d_Show360Ad();
}

void CGameSceneMng::MenuPauseMusicSoundGameCallBack() {
    playSound(SoundClick);
    // The pause flag as it stood before the tap gives the direction: if sound was paused, it is
    // now turned on, and otherwise off. That is why one handler can serve both faces of the
    // switch.
    const bool turningOn = config().getGamePauseMusicSound();
    config().setGameBeginMusicOpen(turningOn);
    if (turningOn) {
        CGameAudio::GetInstance()->ResumeMusicSound();
    } else {
        CGameAudio::PauseMusicSound();
    }
}

void CGameSceneMng::MenuContactUsBackCallBack(Node& credits) {
    playSound(SoundClick);
    // Comes last, since the credits may not outlive their removal.
    credits.removeFromParent();
}
