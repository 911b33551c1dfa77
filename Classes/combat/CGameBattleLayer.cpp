/*
 * Runs a fight as a chain of scheduled steps. A tap stops the timing bar and schedules update,
 * which plays one turn and flips the BattleFirst flag that says whose turn is next. The hero's
 * turn schedules the monster's, and the monster's schedules RoleATTBiaoJi, which allows the next
 * tap. HP changes as soon as a turn begins, but ActionCallBack decides the fight only when the
 * strike has been played.
 */
#include "combat/CGameBattleLayer.h"

#include <algorithm>

#include "combat/BattleStage.h"
#include "combat/HeroFighter.h"
#include "combat/TimingBar.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "platform/Vorlix_android.h"
#include "playfield/MapLayer.h"
#include "widgets/CGameAudio.h"
#include "widgets/SharedSheets.h"

namespace {

constexpr float kMonsterAnswersAfter = 1;
// A strike with slashes shows for one second and needs 0.2 more to move back, so the stage is at
// rest before the hero can strike again.
constexpr float kMarkerRestartsAfter = 2;

// Every draw within one second gives the same value.
int drawOfThisSecond() {
    engine::random::seed(static_cast<unsigned>(engine::clock::seconds()));
    return engine::random::next();
}

}  // namespace

void CGameBattleLayer::init() {
    Vorlix_android::c2d_HideBanner();
    addSharedSheets();
    // A monster keeps pace with the HP that the hero brings, even with what exceeds his maximum.
    BattleXml();
    heroHp = heroRecord().hp = std::min(heroRecord().hp, heroRecord().hpMax);
    // Attack and defence are read once and hold for the whole fight.
    heroAtt = effectiveAtt();
    heroDef = effectiveDef();
    config().setBattleFirst(false);

    // The stage and the timing bar stay null on this path. That holds because win locks the input,
    // and taps and turns stop at that lock.
    if (config().battleMode == BattleMode::InstantWin) {
        monsterHp = 0;
        ActionCallBack();
        return;
    }
    buildScreen();
    schedule<&MapLayer::TimeUpdate>();
}

void CGameBattleLayer::BattleXml() {
    monster_ = readMonster(config().getGameMonsterGID());
    const Fighter scaled = statsInBattle(monster_, bareHero());
    monsterHp = monsterHpMax = scaled.hp;
    monsterAtt = scaled.att;
    monsterDef = scaled.def;
}

void CGameBattleLayer::onEnter() {
    // An instant win has locked the input already in init, so the battle sound is not started for
    // it.
    if (!inputLocked) playSound(SoundBattleLoop);
    engine::audio().pauseMusic();
    ModalLayer::onEnter();
    videoWatched_ = {Vorlix_android::kVideoWatched, [this] { showTVOver(); }};
}

void CGameBattleLayer::onExit() {
    config().backKeyOwner = KeyOwner::Map;
    // The callback holds this layer, so it is dropped when the layer leaves the screen.
    videoWatched_ = {};
    ModalLayer::onExit();
}

bool CGameBattleLayer::ccTouchBegan(const Touch& /*touch*/) {
    if (awaitsTap()) {
        // Cleared first, so that one run of the bar gives one strike. RoleATTBiaoJi sets it again
        // after the monster's answer.
        tapAllowed = false;
        const Strike judged = timingBar_->stop();
        tapped_ = config().battleMode == BattleMode::AllCritical ? Strike::Critical : judged;
        scheduleOnce<&CGameBattleLayer::update>(0);
    }
    return true;
}

void CGameBattleLayer::update(float /*elapsed*/) {
    if (inputLocked) return;
    const bool monstersTurn = config().getBattleFirst();
    config().setBattleFirst(!monstersTurn);
    if (monstersTurn) {
        monsterTurn();
    } else {
        heroTurn();
    }
}

void CGameBattleLayer::heroTurn() {
    const int damage = strikeDamage(heroAtt, monsterDef, tapped_);
    monsterHp = std::max(monsterHp - damage, 0);
    stage_->UpdateAction(false, tapped_);
    if (tapped_ != Strike::Miss) stage_->ShowBattleLabel(damage, true);
    UpdateHPLabel(Side::Monster);
    // A beaten monster gets no turn; the fight then waits for ActionCallBack.
    if (monsterHp > 0) scheduleOnce<&CGameBattleLayer::update>(kMonsterAnswersAfter);
}

void CGameBattleLayer::monsterTurn() {
    const Strike strike = monsterStrike(monster_.crit, heroRecord().miss, drawOfThisSecond());
    const int damage = strikeDamage(monsterAtt, heroDef, strike);
    if (strike != Strike::Miss) stage_->ShowBattleLabel(damage, false);
    stage_->UpdateAction(true, strike);
    heroRecord().hp = heroHp = std::max(heroHp - damage, 0);
    UpdateHPLabel(Side::Hero);
    // Scheduled even after a fatal blow. BattleCallBack cancels it when the defeat is declared.
    scheduleOnce<&CGameBattleLayer::RoleATTBiaoJi>(kMarkerRestartsAfter);
}

void CGameBattleLayer::RoleATTBiaoJi() {
    tapAllowed = true;
    timingBar_->restart();
}

// A strike that dealt damage has been played to its end.
void CGameBattleLayer::ActionCallBack() {
    if (heroHp <= 0) lose();
    if (monsterHp <= 0) win();
}
