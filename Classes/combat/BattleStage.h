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

    void playHeroStrike(Strike strike, int damage);
    // A critical one looks like any other, and a Miss is the hero's dodge.
    void playMonsterStrike(Strike strike, int damage);

private:
    void PuTongATTAction();
    void BaoJiAction();
    void ShanBiAction(bool monsterStrikes);
    void ShowBattleLabel(int damage, bool toMonster);
    void showStrikePicture(Node& picture);
    void slash();
    void toggleSlashes();
    void flashEdges(float delay);
    void flashMonster();
    void shakeFloor();

    Gid monster_;
    Node& monsterSprite;
    std::function<void()> landed_;
    Node* heroStrike_;
    Node* monsterStrike_;
    Node* critical_;
    std::array<Node*, 2> slashes_;
    std::array<Node*, 2> redEdges_;
};
