#pragma once

#include <string>

#include "combat/Monster.h"
#include "widgets/ModalLayer.h"

class CGamePromptDialogBoxLayer;

// The popup before whatever blocks the hero's next step, the state's GameMonsterGID. A door or barrier
// asks for the item that opens it; a monster is shown with a rating and a choice of three attacks.
class CGameKuangLayer : public ModalLayer {
public:
    void init() override;

    OPENED_SCREEN(GamePromptDialogBoxLayer, CGamePromptDialogBoxLayer);

private:
    void MonsterKuang();
    void KuangType();
    void KuangOrganPrompt(Gid pictureGid);
    void BattleSimulate();
    void KuangBattlePrompt();
    void addPortrait();
    void addAttackButtons();
    void ShowLabelNumber(int value, float y);

    void useItem();
    bool spendOpener();
    void TurnPromptDialogBox();
    void attack(BattleMode mode);
    void menuTureCallback();
    void menuCloseCallback();

    Gid met_ = gid::None;
    std::string nameText;
    std::string messageText;
    Fighter monster_;  // after scaling
    int rating = 0;
    Sprite* panel = nullptr;
};
