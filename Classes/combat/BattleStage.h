#pragma once

#include <array>
#include <functional>

#include "combat/FightRules.h"
#include "widgets/Builders.h"

// What the player sees of a strike: its pictures, flashes, shakes and flying numbers. It decides nothing.
// Consecutive strikes share its nodes, and rely on the turns being too far apart to overlap.
class BattleStage : public Node {
public:
    // `monsterSprite` is not the stage's own. `landed` follows every strike but a miss, once it is played.
    BattleStage(Gid monster, Node& monsterSprite, std::function<void()> landed);

    // A monster's critical strike looks like any other, and its Miss is the hero's dodge.
    void UpdateAction(bool monsterStrikes, Strike strike);
    void ShowBattleLabel(int damage, bool toMonster);

private:
    // Plays a miss or the hero's critical. False for an ordinary strike, which has no effect of its own.
    bool TeXiaoAction(bool monsterStrikes, Strike strike);
    void BaoJiAction();
    void ShanBiAction(bool monsterStrikes);
    void playHeroStrike();
    void playMonsterStrike();
    // Calls `toggle` now and after that long, when the strike has landed.
    void timeStrike(float seconds, const std::function<void()>& toggle);
    void MonsterPuTongOtherATTActionCallBack();
    void flashEdges(float delay);
    void flashMonster();
    void shakeFloor();

    Gid monster_;
    Node& monsterSprite;
    std::function<void()> landed_;
    Node* heroStrike_;
    Node* monsterStrike_;
    Node* strikeTimer_;
    Node* critical_;
    std::array<Node*, 2> slashes_;
    std::array<Node*, 2> redEdges_;
};
