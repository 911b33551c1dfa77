#pragma once

#include "hub/DialogueLayer.h"
#include "hub/Quests.h"

class CGamePromptDialogBoxLayer;

// The dialogue of the quest in PrincessNumber. Its page follows from the quest's state: the plea with
// its accept button, a reminder, or the hand-in, which raises GameTaskComplete for the floor.
class CGameTaskLayer : public DialogueLayer {
public:
    void init() override;

    OPENED_SCREEN(GamePromptDialogBoxLayer, CGamePromptDialogBoxLayer);

private:
    void onTap() override;

    // The pages.
    void TaskBeigin();
    void Tasking();
    void TaskEnd();
    void TaskAward();
    void TaskOver();
    // Replaces the panel by the giver's talk box.
    Sprite& TaskKuang(std::string_view text);
    // Her plea's current line, which may be its last.
    std::string GameTask();
    void showMissionBox();
    // Shows the item that the record names and gives it to the hero.
    void TaskMessage(const char* itemElement, const char* textElement = "MESSAGE");

    // Marks the quest done if its goal is met.
    void TaskComplete();
    void FindTaskEndNumber();
    void menuTureCallback();
    void greetAcceptance();
    void onHandInTap();
    void giveGardenersGift();
    void payTrade();
    void handIn();
    void menuCloseOtherCallback();
    void TaskClose() { finish(); }

    SGameHomePrincess& state() const { return questRecord(quest_); }

    int quest_ = config().getPrincessNumber();
    bool handInPending_ = false;
    bool lastLine_ = false;
};
