#pragma once

#include "combat/FightRules.h"
#include "engine/core/Notifications.h"
#include "widgets/ModalLayer.h"

class BattleStage;
class TimingBar;
class TopBar;
namespace engine {
class ProgressBar;
}

// One fight with the state's GameMonsterGID. A tap stops the timing bar and the hero strikes; the monster
// answers by itself. A popup ends the fight. An instant win has no screen, only that popup.
class CGameBattleLayer : public ModalLayer {
public:
    void init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    // One turn, the hero's or the monster's.
    void update(float elapsed) override;

    bool awaitsTap() const { return tapAllowed && !inputLocked; }

private:
    enum class Video { NotAsked, Asked, Paid };

    // The screen.
    void buildScreen();
    void addEnemyPanel();
    void addTutorial();
    void showHeroHp();
    void showMonsterHp();

    // The turns.
    void heroTurn();
    void monsterTurn();
    void RoleATTBiaoJi();
    void ActionCallBack();

    // The outcomes.
    void endFight(bool won);
    void win();
    void payReward();
    void CloseLayer();
    void showWinPopup();
    void addRewards(Node& popup) const;
    void LevelUpLayer();
    void reportVictory();
    void MenuCallBack();
    void MenuCallBackupLevel();
    void showTvCallBack();
    void showTVOver();
    void battlrdlelay() { close(); }
    void lose();
    void LoseCallBack();
    void MenuRoleReviveCallBack();

    Monster monster_;
    Fighter hero_;
    Fighter enemy_;  // the monster after scaling
    int monsterHpMax = 0;
    Strike tapped_ = Strike::Miss;
    bool tapAllowed = true;
    bool inputLocked = false;  // the fight is over
    bool victoryReported_ = false;
    Video video_ = Video::NotAsked;
    engine::Observer videoWatched_;

    // None of these outlives the fight: its popup clears the screen.
    BattleStage* stage_ = nullptr;
    TimingBar* timingBar_ = nullptr;
    TopBar* topBar_ = nullptr;
    Node* enemyPanel_ = nullptr;
    engine::ProgressBar* monsterHpBar = nullptr;
};
