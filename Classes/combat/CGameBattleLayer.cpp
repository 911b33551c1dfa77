#include "combat/CGameBattleLayer.h"

#include <algorithm>

#include "combat/BattleStage.h"
#include "combat/HeroFighter.h"
#include "combat/TimingBar.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "platform/Vorlix_android.h"
#include "widgets/CGameAudio.h"
#include "widgets/SharedSheets.h"

namespace {

constexpr float kMonsterAnswersAfter = 1;
constexpr float kMarkerRestartsAfter = 2;

void tickTimers(float elapsed) {
    config().TimeUpdate(elapsed);
}

// Every draw within one second gives the same value.
int drawOfThisSecond() {
    engine::random::seed(static_cast<unsigned>(engine::clock::seconds()));
    return engine::random::next();
}

}  // namespace

void CGameBattleLayer::init() {
    Vorlix_android::c2d_HideBanner();
    addSharedSheets();
    monster_ = readMonster(config().getGameMonsterGID());
    // A monster keeps pace with the HP that the hero brings, even with what exceeds his maximum.
    enemy_ = statsInBattle(monster_, bareHero());
    monsterHpMax = enemy_.hp;
    heroRecord().hp = std::min(heroRecord().hp, heroRecord().hpMax);
    hero_ = armedHero();
    config().setBattleFirst(false);

    if (config().battleMode == BattleMode::InstantWin) {
        enemy_.hp = 0;
        ActionCallBack();
        return;
    }
    buildScreen();
    schedule<&tickTimers>();
}

void CGameBattleLayer::onEnter() {
    if (!inputLocked) playSound(SoundBattleLoop);
    engine::audio().pauseMusic();
    ModalLayer::onEnter();
    videoWatched_ = {Vorlix_android::kVideoWatched, [this] { showTVOver(); }};
}

void CGameBattleLayer::onExit() {
    config().backKeyOwner = KeyOwner::Map;
    videoWatched_ = {};
    ModalLayer::onExit();
}

bool CGameBattleLayer::ccTouchBegan(const Touch& /*touch*/) {
    if (awaitsTap()) {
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
    const int damage = strikeDamage(hero_.att, enemy_.def, tapped_);
    enemy_.hp = std::max(enemy_.hp - damage, 0);
    stage_->playHeroStrike(tapped_, damage);
    showMonsterHp();
    if (enemy_.hp > 0) scheduleOnce<&CGameBattleLayer::update>(kMonsterAnswersAfter);
}

void CGameBattleLayer::monsterTurn() {
    const Strike strike = monsterStrike(monster_.crit, heroRecord().miss, drawOfThisSecond());
    const int damage = strikeDamage(enemy_.att, hero_.def, strike);
    stage_->playMonsterStrike(strike, damage);
    heroRecord().hp = hero_.hp = std::max(hero_.hp - damage, 0);
    showHeroHp();
    scheduleOnce<&CGameBattleLayer::RoleATTBiaoJi>(kMarkerRestartsAfter);
}

void CGameBattleLayer::RoleATTBiaoJi() {
    tapAllowed = true;
    timingBar_->restart();
}

// A strike that dealt damage has been played to its end.
void CGameBattleLayer::ActionCallBack() {
    if (hero_.hp <= 0) lose();
    if (enemy_.hp <= 0) win();
}
