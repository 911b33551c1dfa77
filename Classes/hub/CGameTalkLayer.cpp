/*
 * Leads a figure's talk from its first line to what follows from it: a farewell, a fight, a gift
 * or a trade. FindMonster loads the current line and onTap moves on until lastLine_ is set,
 * whereupon endTalk chooses the outcome by speaker. Two config flags carry the end: GameCloseTalk,
 * which MenuPriority watches to close this layer, and GameCloseTalkOther, which is meant for the
 * floor.
 */
#include "hub/CGameTalkLayer.h"

#include <utility>

#include "combat/CGameKuangLayer.h"
#include "hub/Quests.h"
#include "shell/NoticePanel.h"
#include "state/Hero.h"
#include "widgets/CGameAudio.h"
#include "widgets/Guard.h"
#include "widgets/SharedSheets.h"

namespace {

constexpr float kGiftSeconds = 2;
constexpr int kShieldGiftFloor = 4;  // where the shield princess is met first, and runs on ahead

bool fightsAfterTalk(Gid id) {
    return id == gid::DuelPrincess || id == gid::Captor || id == gid::Gatekeeper90 ||
           gid::between(id, gid::NightQueen, gid::FinalBoss) || gid::isBoss(id) || gid::isTalkingMonster(id);
}

void tellFloor() {
    config().setGameCloseTalkOther(true);
}

void tellFloorAndClose() {
    config().setGameCloseTalk(true);
    tellFloor();
}

// Hands the record to the floor. What it lacks stays as the last speaker left it.
void FindXMLGID(const Record& record) {
    CGameConfig& state = config();
    state.setGameBattleOverMonsterName(record.text("NAME"));
    state.setGameMessageContent(record.textOr("MESSAGE", state.getGameMessageContent()));
    state.setGameBattleAward(record.numberOr("TASKAWARD", state.getGameBattleAward()));
    state.setGameBattleOverBlack(record.textOr("TASKBLACK", state.getGameBattleOverBlack()));
    state.setGameBattleOverTalk(record.textOr("BATTLEOVERTALK", state.getGameBattleOverTalk()));
}

}  // namespace

CGameTalkLayer::CGameTalkLayer() {
    // A flag still up from an earlier talk would make MenuPriority end this one at its first call.
    config().setGameCloseTalk(false);
}

void CGameTalkLayer::init() {
    engine::log("CGameTalkLayer");
    addSharedSheets();
    FindMonster();
    // WellKnown is raised by CGameTaskLayer::greetAcceptance; until then the well opens with its
    // TASKOVER text in place of the line just picked.
    const bool wellUnasked = speaker() == gid::Well && !questOver(quest_over::WellKnown);
    addTalkBox(*this, name_, wellUnasked ? record().text("TASKOVER") : line_);
    schedule<&CGameTalkLayer::MenuPriority>();
}

void CGameTalkLayer::FindMonster() {
    name_ = record().text("NAME");
    FindXMLGID(record());
    if (speaker() == gid::BookKeeper) {
        pickBookKeeperLine();
    } else {
        GameTalk();
    }
}

void CGameTalkLayer::pickBookKeeperLine() {
    if (questOver(quest_over::BookGiven)) {
        line_ = record().text("TASKOVER");
        lastLine_ = true;
    } else if (questRecord(quest::Book).accepted) {
        questOver(quest_over::BookGiven) = true;
        // endTalk needs this to tell the talk that hands over the book from later ones, in which
        // BookGiven is up as well.
        questTalk_ = true;
        GameTalk();
    } else {
        GameTalking();
    }
}

// A missing line counts as the last, so that the talk can always be ended.
void CGameTalkLayer::pickLine(const char* element) {
    const Record line = record().record(element, lineIndex_);
    line_ = line.text();
    lastLine_ = line.isLast();
}

void CGameTalkLayer::onTap() {
    playSound(SoundClick);
    removePanel();
    if (lastLine_) {
        lowerGuard();
        endTalk();
        return;
    }
    ++lineIndex_;
    FindMonster();
    addTalkBox(*this, name_, line_);
}

void CGameTalkLayer::endTalk() {
    // The order counts. ShieldPrincess passes leavesAfterTalk on every floor but 4, so her case in
    // the switch can be reached on floor 4 alone.
    if (leavesAfterTalk()) return sayFarewell();
    if (fightsAfterTalk(speaker())) return GameKuangCallBack();
    switch (speaker()) {
        case gid::ShieldPrincess:
        case gid::SwordInStone:
        case gid::EmptyStone: tellFloor(); return finish();
        case gid::EnchantedPrincess3:
        case gid::PickedFlower: return tellFloorAndClose();
        // No word to the floor here: the flag makes MenuPriority finish the talk.
        case gid::MeltedIce: return config().setGameCloseTalk(true);
        case gid::BookKeeper: return questTalk_ ? tellFloorAndClose() : finish();
        case gid::BloomingFlower: return giveFlower();
        case gid::GemBox: return openGemBox();
        case gid::Ice: return meltIce();
        case gid::Well: return drawWater();
        default: return finish();
    }
}

bool CGameTalkLayer::leavesAfterTalk() const {
    if (speaker() == gid::ShieldPrincess) return config().getMapNumber() != kShieldGiftFloor;
    return speaker() == gid::FreedPrincess3 || speaker() == gid::FreedPrincess7 ||
           speaker() == gid::PassingPrincess;
}

void CGameTalkLayer::sayFarewell() {
    auto& box = addMissionBox(*this, record().textOr("TASKBLACK", ""));
    // The button lies behind the layer's own handler: a tap on it closes the box like any other.
    ::addButton(box, kOkButton, missionBoxButtonPlace(box), GameMenuCloseBack);
    // MenuPriority takes the flag back without closing, because leavesAfterTalk holds, and the box
    // stays up until the next tap.
    tellFloorAndClose();
    closeOnNextTap();
}

void CGameTalkLayer::GameMenuCloseBack() {
    tellFloorAndClose();
}

void CGameTalkLayer::giveFlower() {
    // Taps go on arriving while the gift is shown and lead back here; the flower is given once.
    if (!std::exchange(giftPending_, false)) return;
    TalkMessage();
    tellFloor();
    scheduleOnce<&CGameTalkLayer::CloseTalk>(kGiftSeconds);
}

void CGameTalkLayer::openGemBox() {
    // With the needed item the trade is made and a timer ends the talk if no tap does; without it
    // the box just says its TALKEND text.
    if (TalkNeeded()) {
        trade();
        tellFloor();
        scheduleOnce<&CGameTalkLayer::CloseTalk>(kGiftSeconds);
    } else {
        addTalkBox(*this, name_, record().text("TALKEND"), {.centreY = 430});
    }
    closeOnNextTap();
}

void CGameTalkLayer::meltIce() {
    // The sword has to be in the first slot; otherwise nothing is given and the next tap closes
    // the talk.
    if (heroRecord().swords[0].gid == gid::FireSword) {
        TalkMessage();
        tellFloorAndClose();
    }
    closeOnNextTap();
}

void CGameTalkLayer::drawWater() {
    if (!TalkNeeded()) return finish();
    trade();
    tellFloorAndClose();
    closeOnNextTap();
}

void CGameTalkLayer::GameKuangCallBack() {
    engine::log("CGameKuangLayer");
    setGameKuangLayer(&openModal<CGameKuangLayer>(*this));
}

bool CGameTalkLayer::TalkNeeded() const {
    return bagHas(record().number("TASKNEEDED"));
}

void CGameTalkLayer::TalkMessage() {
    const Gid award = record().number("TASKAWARD");
    addLootBox(*this, award, record().text("MESSAGE"));
    addToBag(award);
}

void CGameTalkLayer::trade() {
    TalkMessage();
    config().setGameBagItemNumber(record().number("TASKNEEDED"));
}

void CGameTalkLayer::MenuPriority() {
    if (!config().getGameCloseTalk()) return;
    // Taken back whether or not the talk ends now, so one request is handled once. Farewells, the
    // ice and the well keep their box until a tap.
    config().setGameCloseTalk(false);
    const bool waitsForTap = leavesAfterTalk() || speaker() == gid::Ice || speaker() == gid::Well;
    if (!waitsForTap) finish();
}

void CGameTalkLayer::CloseTalk() {
    playSound(SoundClick);
    // Closing is left to MenuPriority, which finds the flag on its next call.
    config().setGameCloseTalk(true);
}
