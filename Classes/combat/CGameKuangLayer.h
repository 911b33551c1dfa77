#pragma once

#include "combat/Monster.h"
#include "widgets/ModalLayer.h"

// The popup before whatever blocks the hero's next step, the state's GameMonsterGID. A door or barrier
// asks for the item that opens it; a monster is shown with a rating and a choice of three attacks.
class CGameKuangLayer : public ModalLayer {
public:
    void init() override;

private:
    void KuangOrganPrompt();
    void KuangBattlePrompt();
    void addPortrait(Node& panel, int rating);
    void addAttackButtons(Node& panel, bool instantWin);

    void useItem();
    bool spendOpener();
    void attack(BattleMode mode);
    void proceed();
    void menuCloseCallback();

    Gid met_ = gid::None;
};
