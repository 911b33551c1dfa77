/*
 * Shows the quest dialogue for the number held in the config and takes the quest from plea to
 * acceptance to hand-in. init picks the page from the quest's stored state, and onTap acts on the
 * same state, except while handInPending_ sends taps to onHandInTap. Progress lives in the quest
 * record rather than in the layer, and a hand-in passes through handIn, which ends the acceptance
 * and raises GameTaskComplete.
 */
#include "hub/CGameTaskLayer.h"

#include <algorithm>

#include "shell/NoticePanel.h"
#include "state/Hero.h"
#include "widgets/CGameAudio.h"
#include "widgets/Guard.h"
#include "widgets/SharedSheets.h"

namespace {

constexpr SpeechLook kPageLook{.textSize = 23, .speakerVAlign = VAlign::Centre, .z = 100};
constexpr ButtonLook kAcceptButton{"btn_talk_accept1.png", "btn_talk_accept2.png"};
constexpr float kGiftSeconds = 1.5F;

constexpr Gid kPainter = 11;
constexpr Gid kStatuePlayer = 14;

void countRunningQuest(int number, int change) {
    if (!quest::isOfPrincess(number)) return;
    config().setGameNowTaskNumber(std::max(0, config().getGameNowTaskNumber() + change));
}

}  // namespace

void CGameTaskLayer::init() {
    addSharedSheets();
    if (isQuestChainOver(quest_)) return TaskOver();
    if (quest_ == quest::Gardener && questRecord(quest::Flower).accepted && config().getGameTaskGift()) {
        return TaskAward();
    }
    if (!state().accepted) return TaskBeigin();
    // The goal is checked anew before done is read, so an item found since the last visit counts
    // at once.
    TaskComplete();
    if (state().done) return TaskEnd();
    Tasking();
}

std::string CGameTaskLayer::GameTask() {
    const Record line = record().record("TASK", state().line);
    lastLine_ = line.isLast();
    return line.text();
}

void CGameTaskLayer::TaskBeigin() {
    auto& page = TaskKuang(GameTask());
    // The accept button comes with the last line, where onTap ignores taps, so the quest cannot be
    // accepted by a stray tap.
    if (!lastLine_) return;
    const auto accept = [this] { menuTureCallback(); };
    addButton(page, kAcceptButton, {page.width() / 2, 58}, accept, 1);
}

void CGameTaskLayer::Tasking() {
    TaskKuang(record().text("TASKING"));
}

void CGameTaskLayer::TaskEnd() {
    countRunningQuest(quest_, -1);
    // For these the next tap hands in directly; other finished quests go through the mission box
    // if their record has a TASKBLACK text, and close otherwise.
    handInPending_ = quest_ == quest::Flower || quest_ == quest::Statue || quest::isTrade(quest_);
    TaskKuang(record().textOr("TASKEND", ""));
}

void CGameTaskLayer::TaskAward() {
    handInPending_ = true;
    TaskKuang(record().text("TASKPROGESS"));
}

void CGameTaskLayer::TaskOver() {
    closeOnNextTap();
    TaskKuang(record().text("TASKOVER"));
}

Sprite& CGameTaskLayer::TaskKuang(std::string_view text) {
    removePanel();
    return addTalkBox(*this, record().text("NAME"), text, kPageLook);
}

void CGameTaskLayer::showMissionBox() {
    handInPending_ = true;
    removePanel();
    auto& box = addMissionBox(*this, record().text("TASKBLACK"));
    addButton(box, kOkButton, missionBoxButtonPlace(box), [this] { menuCloseOtherCallback(); });
}

void CGameTaskLayer::TaskMessage(const char* itemElement, const char* textElement) {
    const Gid item = record().number(itemElement);
    removePanel();
    addLootBox(*this, item, record().text(textElement), dialogue_tag::Speaker);
    appendToBag(item);
}

void CGameTaskLayer::TaskComplete() {
    const bool endsWithoutItem = quest_ == quest::Captor || quest_ == quest::Scout;
    if (!endsWithoutItem) FindTaskEndNumber();
}

void CGameTaskLayer::FindTaskEndNumber() {
    const bool met = holdsNeededItem(quest_, record());
    // Other quests have done raised here but not lowered, so parting with the item later does not
    // undo them.
    if (quest_ == quest::Merchant) {
        // Gold can be spent again, so this goal alone does not stay met.
        state().done = met || heroRecord().gold >= quest::kMerchantPrice;
    } else if (met || (quest_ == quest::HolySword && wieldsHolySword())) {
        state().done = true;
    }
}

void CGameTaskLayer::onTap() {
    if (handInPending_) return onHandInTap();
    if (!state().accepted) {
        if (lastLine_) return;
        playSound(SoundClick);
        ++state().line;
        TaskBeigin();
    } else if (state().done && record().has("TASKBLACK")) {
        showMissionBox();
    } else {
        finish();
    }
}

void CGameTaskLayer::menuTureCallback() {
    playSound(SoundClick);
    removePanel();
    lowerGuard();
    countRunningQuest(quest_, 1);
    state().accepted = true;
    config().dismissBubble(speaker());
    greetAcceptance();
    // Follows greetAcceptance, which may set done back to false. If the needed item is already in
    // the bag, the quest is done from the start.
    TaskComplete();
    config().SaveConfig();
}

void CGameTaskLayer::greetAcceptance() {
    switch (speaker()) {
        // Lets the well in CGameTalkLayer open with its own line from now on.
        case kPainter: questOver(quest_over::WellKnown) = true; return closeOnNextTap();
        case kStatuePlayer: TaskMessage("TASKGIFT"); return closeOnNextTap();
        case gid::Villager107: TaskMessage("TASKGIFT", "MESSAGEOTHER"); return closeOnNextTap();
        case gid::FirstPrincess:
            config().setGameNewPlayerGuidePaopao(true);
            config().setGameNewPlayerShopPaopao(true);
            [[fallthrough]];
        case gid::Merchant:
        case gid::Villager104:
        case gid::Villager105:
        case gid::WiltedFlower: state().done = false; [[fallthrough]];
        default: return finish();
    }
}

// Over any other princess's mission box, only its button acts.
void CGameTaskLayer::onHandInTap() {
    playSound(SoundClick);
    lowerGuard();
    // The gardener comes up twice: with the gift flag raised she gives her gift, without it the
    // tap hands her quest in.
    if (quest_ == quest::Gardener && config().getGameTaskGift()) {
        giveGardenersGift();
    } else if (quest::isTrade(quest_)) {
        payTrade();
    } else if (quest_ == quest::Flower || quest_ == quest::Statue || quest_ == quest::Gardener) {
        menuCloseOtherCallback();
    }
}

void CGameTaskLayer::giveGardenersGift() {
    config().setGameTaskGift(false);
    // Further taps must not give the gift again, so they go back to the ordinary path of onTap
    // while the timer runs.
    handInPending_ = false;
    lastLine_ = true;  // a hasty tap must not start her plea over the gift
    TaskMessage("TASKGIFT");
    scheduleOnce<&CGameTaskLayer::TaskClose>(kGiftSeconds);
}

void CGameTaskLayer::payTrade() {
    TaskMessage("TASKAWARD");
    // The goal can be met by the item instead of the gold, so the hero may own less than the
    // price; his gold then stops at 0.
    if (quest_ == quest::Merchant) heroRecord().gold = std::max(0, heroRecord().gold - quest::kMerchantPrice);
    handIn();
    closeOnNextTap();
}

void CGameTaskLayer::handIn() {
    config().setGameBagItemNumber(record().numberOr("TASKNEEDED", gid::None));
    state().accepted = false;
    config().setGameTaskComplete(true);
}

void CGameTaskLayer::menuCloseOtherCallback() {
    handIn();
    finish();
}
