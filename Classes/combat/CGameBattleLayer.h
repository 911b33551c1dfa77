#pragma once

#include "combat/FightRules.h"
#include "engine/core/Notifications.h"
#include "widgets/ModalLayer.h"

class BattleStage;
class CGamePromptDialogBoxLayer;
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

    OPENED_SCREEN(GamePromptDialogBoxLayer, CGamePromptDialogBoxLayer);

private:
    enum class Video { NotAsked, Asked, Paid };
    enum class Side { Hero, Monster };

    // The screen.
    void buildScreen();
    void addEnemyPanel();
    void addTutorial();
    void UpdateHPLabel(Side side);

    // The turns.
    void BattleXml();
    void heroTurn();
    void monsterTurn();
    void RoleATTBiaoJi();
    void ActionCallBack();

    // The outcomes.
    void BattleCallBack(bool won);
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
    int heroHp = 0;
    int heroAtt = 0;
    int heroDef = 0;
    int monsterHp = 0;  // these four are the record's values after scaling
    int monsterHpMax = 0;
    int monsterAtt = 0;
    int monsterDef = 0;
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
