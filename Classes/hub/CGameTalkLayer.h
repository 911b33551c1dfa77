#pragma once

#include <string>

#include "hub/DialogueLayer.h"

class CGameKuangLayer;

// A figure's lines, one to a tap, and then what that figure does: leave, fight, give or trade. The
// floor learns the outcome from GameCloseTalkOther, and saves it.
class CGameTalkLayer : public DialogueLayer {
public:
    CGameTalkLayer();

    void init() override;

    OPENED_SCREEN(GameKuangLayer, CGameKuangLayer);

private:
    void onTap() override;

    // Picks the current line, and hands the record's texts and award to the floor.
    void FindMonster();
    void pickBookKeeperLine();
    void GameTalk() { pickLine("TALK"); }
    void GameTalking() { pickLine("TALKING"); }
    void pickLine(const char* element);

    void endTalk();
    void sayFarewell();
    static void GameMenuCloseBack();
    void giveFlower();
    void openGemBox();
    void meltIce();
    void drawWater();
    void GameKuangCallBack();

    bool leavesAfterTalk() const;
    bool TalkNeeded() const;
    void TalkMessage();
    void trade();

    // Every frame: obeys GameCloseTalk, which the encounter popup and the battle raise too.
    void MenuPriority();
    void CloseTalk();

    std::string name_;
    std::string line_;
    int lineIndex_ = 0;
    bool lastLine_ = false;
    bool giftPending_ = true;
    bool questTalk_ = false;  // the book keeper hands the book over in this very talk
};
