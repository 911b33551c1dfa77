/*
 * Polls the game state and turns its one-shot flags into changes of the floor. Talks, quests and
 * battles report back through flags in the config, next to the gid and the cell of what was met.
 * update(), Taskupdate() and Battleupdate() lower a flag as they read it and pass gid and cell to
 * an after...() method, which changes tiles, sprites, quests and bag. The save comes after those
 * changes, so that it holds the lowered flag and its effect together.
 */
#include <utility>

#include "hub/Quests.h"
#include "playfield/CGamePlayLayer.h"
#include "playfield/CellRules.h"
#include "playfield/DailyRules.h"
#include "state/Hero.h"
#include "widgets/Figures.h"

namespace {

constexpr int kFirstShieldFloor = 4;
constexpr int kGoldWithFirstSword = 300;
constexpr float kEndingSeconds = 10;

// The depths at which a figure that has changed is drawn until its floor is built again.
constexpr int kChangedThingZ = 1;
constexpr int kFreed7Z = 3;
constexpr int kFreed3AndStoneZ = 5;

// The position is shared: pressSwitch() and releaseSwitch() overwrite it to steer DoorAction(), so
// it names the last cell that was met or switched.
Cell cellMet() {
    return asCell(config().getGameBattelMonsterPos());
}

// Reads a one-shot flag and lowers it.
bool take(bool (CGameConfig::*get)() const, void (CGameConfig::*set)(bool)) {
    // Lowering comes before the caller acts, so a flag that is raised again during the handling
    // survives until the next poll.
    const bool raised = (config().*get)();
    (config().*set)(false);
    return raised;
}

// The top bar already shows a cost whose outcome is still to come, and is saved with it. A save made now
// would keep a key spent on a shut door, gold paid for an open quest, or a hero without HP.
bool isOutcomePending() {
    return config().getGameBattleBegin() || config().getGameTaskComplete() || heroRecord().hp <= 0;
}

void DeleteBagItemNumber() {
    removeBagEntry(config().getGameBagItemNumber());
}

// Only one of the rival princesses comes home, so the other's quest leaves the log with hers.
void chooseRivalPrincess(Gid princess) {
    CGameConfig& state = config();
    // Set for whichever of the three has come home, the DoorKeeper included, who then leaves the
    // quest count alone.
    questOver(quest_over::Rivals) = true;
    if (princess == gid::DoorKeeper) {
        state.setGameHomePrincess9(true);
        return;
    }
    const bool isSix = princess == gid::RivalPrincess6;
    isSix ? state.setGameHomePrincess6(true) : state.setGameHomePrincess21(true);
    // With RivalPrincess6 coming home while Rival21 is accepted, a count of 3 becomes 2. Without
    // the test the count would also drop for a quest that is not in the log.
    if (questRecord(isSix ? quest::Rival21 : quest::Rival6).accepted) {
        state.setGameNowTaskNumber(state.getGameNowTaskNumber() - 1);
    }
}

// For a fight on the rivals' floor this runs twice, from afterRivalBeaten() and again from
// afterResultPopup(). It may, because it only sets fixed values. The boss stored here later
// decides who is absent from the top floor.
void endRivalsStory(Gid beaten) {
    config().setGame90CengDoor(true);
    config().setGame90CengJuQing(false);
    config().setGame90CengBoss(beaten);
}

}  // namespace

void CGamePlayLayer::update(float /*elapsed*/) {
    applyDailyBuff();
    hero->refresh();
    AStarLineUpdate();
    // The battle has raised the level itself.
    if (take(&CGameConfig::getGameRoleLevelUp, &CGameConfig::setGameRoleLevelUp)) gainLevelStats();
    // Follows gainLevelStats(), so that the bar, and the save it may cause, already have the new
    // level's values.
    refreshTopBar();
    dropDismissedBubble();
    runStoryFlags();
    leaveIfDue();
    // A talk's outcome waits until the hero stands on a cell and takeNextStep() lets the frame go
    // on. Until then its flag is not even read, and so stays raised.
    if (hero->isMidStep() || !takeNextStep()) return;
    if (take(&CGameConfig::getGameCloseTalkOther, &CGameConfig::setGameCloseTalkOther)) {
        afterTalk(config().getGameMonsterGID(), cellMet());
        config().SaveConfig();
    }
}

void CGamePlayLayer::refreshTopBar() {
    const TopBar::Changes changes = topBar->refresh();
    topBar->warnOfLowHp();
    // A save that is held back is not queued. Battleupdate() and Taskupdate() save for themselves
    // once they have dealt with their flags.
    if (changes.any && !isOutcomePending()) config().SaveConfig();
    if (changes.level) RoleLevelUpAction();
}

void CGamePlayLayer::dropDismissedBubble() {
    const Gid carrier = bubbleCarrierOn(floorNumber);
    if (carrier == gid::None || config().showsBubble(carrier)) return;
    // One tag serves two levels: it finds the figure among the children of background, then the
    // bubble among the children of the figure. The figure itself stays.
    if (Node* figure = background->childByTag(map_tag::TagTalkBubble)) {
        figure->removeChildByTag(map_tag::TagTalkBubble);
    }
}

void CGamePlayLayer::runStoryFlags() {
    if (take(&CGameConfig::getGameShiTouJiGuan_ShaMo, &CGameConfig::setGameShiTouJiGuan_ShaMo)) {
        pushStones(gid::DesertStone, gid::DesertStoneTarget);
    }
    if (take(&CGameConfig::getGameShiTouJiGuan_BingXue, &CGameConfig::setGameShiTouJiGuan_BingXue)) {
        pushStones(gid::IceStone, gid::IceStoneTarget);
    }
    if (take(&CGameConfig::getGame90CengJuQingHeiYe, &CGameConfig::setGame90CengJuQingHeiYe)) {
        // MonsterSprite() draws her only on the rivals' floor and only while the rivals' story is
        // running; a cell that already has its sprite is passed over.
        showFigures(gid::NightQueen);
    }
}

void CGamePlayLayer::afterTalk(Gid met, Cell cell) {
    CGameConfig& state = config();
    switch (met) {
        case gid::EnchantedPrincess3:
            // She leaves in two talks. The first swaps her tile for FreedPrincess3 and raises this
            // flag, the second lowers it and sends her home.
            state.npc23Changed = true;
            changeCell(cell, gid::FreedPrincess3, kFreed3AndStoneZ);
            break;
        case gid::FreedPrincess3:
            state.npc23Changed = false;
            sendHome(cell);
            break;
        case gid::FreedPrincess7:
            // Raised by afterQuest(), when the quest turned EnchantedPrincess7 into this figure.
            state.npc24Changed = false;
            sendHome(cell);
            break;
        case gid::ShieldPrincess:
            // On floor 4 she hands over the shield and her cell is cleared without an entry in
            // homeGids; on other floors she goes home.
            floorNumber == kFirstShieldFloor ? giveFirstShield(cell) : sendHome(cell);
            break;
        case gid::DuelPrincess:
            // Talking to her before the duel is won changes nothing; the exchange uses up the win.
            if (std::exchange(npc17Pending, false)) sendHome(cell);
            break;
        case gid::PassingPrincess: clearCell(cell); break;
        case gid::BookKeeper:
            if (questRecord(quest::Book).accepted && questOver(quest_over::BookGiven)) {
                PlayMessage(gid::Book, state.getGameMessageContent());
            }
            break;
        case gid::SwordInStone: giveFirstSword(cell); break;
        case gid::BloomingFlower: changeCell(cell, gid::PickedFlower, kChangedThingZ); break;
        case gid::GemBox:
            DeleteBagItemNumber();
            clearCell(cell);
            break;
        case gid::Ice: changeCell(cell, gid::MeltedIce, kChangedThingZ); break;
        case gid::Well:
            DeleteBagItemNumber();
            questOver(quest_over::WellKnown) = true;
            break;
        default: break;
    }
}

// In both, the notice comes last because it saves.
void CGamePlayLayer::giveFirstSword(Cell cell) {
    tutorialPending = true;
    config().setGameStonesword(false);
    changeCell(cell, gid::EmptyStone, kFreed3AndStoneZ);
    SGameRoleJian& sword = heroRecord().swords[0];
    // Fields not named here fall back to their defaults. attAdd is read from the old record before
    // the assignment, so a bonus of 5 stays 5.
    sword = {.gid = gid::StoneSword, .att = XMLItemNumber(gid::StoneSword), .attAdd = sword.attAdd};
    gainGold(kGoldWithFirstSword);
    PlayMessage(gid::StoneSword, XMLItemMessage(gid::StoneSword));
}

void CGamePlayLayer::giveFirstShield(Cell cell) {
    clearCell(cell);
    SGameRoleDun& shield = heroRecord().shields[0];
    // As with the sword, the old defAdd is carried over into the fresh record.
    shield = {.gid = gid::FirstShield, .def = XMLItemNumber(gid::FirstShield), .defAdd = shield.defAdd};
    PlayMessage(gid::FirstShield, XMLItemMessage(gid::FirstShield));
}

void CGamePlayLayer::Taskupdate() {
    if (!take(&CGameConfig::getGameTaskComplete, &CGameConfig::setGameTaskComplete)) return;
    DeleteBagItemNumber();
    // Resets the finished quest to its defaults before afterQuest() runs. The other rival's record
    // is untouched, and chooseRivalPrincess() still needs to read it.
    questRecord(config().getPrincessNumber()) = {};
    afterQuest(config().getGameMonsterGID(), cellMet());
    config().SaveConfig();
}

void CGamePlayLayer::afterQuest(Gid giver, Cell cell) {
    switch (giver) {
        case gid::RivalPrincess6:
        case gid::DoorKeeper:
        case gid::RivalPrincess21:
            chooseRivalPrincess(giver);
            sendHome(cell);
            break;
        case gid::EnchantedPrincess7:
            config().npc24Changed = true;
            changeCell(cell, gid::FreedPrincess7, kFreed7Z);
            break;
        case gid::WiltedFlower: changeCell(cell, gid::BloomingFlower, kChangedThingZ); break;
        case gid::Merchant: questOver(quest_over::Merchant) = true; break;
        case gid::Villager104: questOver(quest_over::ShoeLover) = true; break;
        case gid::Villager105: questOver(quest_over::Cobbler) = true; break;
        case gid::Villager107: questOver(quest_over::GlassBlower) = true; break;
        // A giver without a case of its own leaves the floor and is added to homeGids, so one who
        // should stay needs a case above.
        default: sendHome(cell); break;
    }
}

// In this order, so that a fight that is won at once is settled in the frame in which it begins.
void CGamePlayLayer::Battleupdate() {
    const Gid met = config().getGameMonsterGID();
    if (take(&CGameConfig::getGameBattleBegin, &CGameConfig::setGameBattleBegin)) {
        afterEncounter(met, cellMet());
        config().SaveConfig();
    }
    if (take(&CGameConfig::getGameBattleWinLose, &CGameConfig::setGameBattleWinLose)) {
        config().setGameCloseTalk(true);
        afterWin(met, cellMet());
        config().SaveConfig();
    }
    // This can come many frames after the win, and relies on the config still naming the beaten
    // opponent.
    if (take(&CGameConfig::getGameBattleOverTalkBool, &CGameConfig::setGameBattleOverTalkBool)) {
        afterResultPopup(met);
        config().SaveConfig();
    }
}

void CGamePlayLayer::afterEncounter(Gid met, Cell cell) {
    if (gid::isDoor(met)) {
        // Records the cell but leaves the sprite to play its opening; clearCell() would take the
        // sprite away at once.
        DoorAction(met);
        setGid(cell, gid::None);
    } else if (gid::isBombBarrier(met) || gid::isSwordBarrier(met)) {
        clearCell(cell);
    } else {
        GameBattleCallBack();
    }
}

// Whatever the story needs goes into the save that removes the figure: the player may quit before
// confirming the result, and a figure that stays cleared cannot be fought again.
void CGamePlayLayer::afterWin(Gid beaten, Cell cell) {
    CGameConfig& state = config();
    switch (beaten) {
        // Returns without clearing her cell, since she is still to be talked to: afterTalk() sends
        // her home.
        case gid::DuelPrincess: npc17Pending = true; return;
        case gid::NightQueen:
        case gid::SunKing: afterRivalBeaten(beaten, cell); return;
        case gid::HiddenEndBoss:
            showEndingText();
            // The boss keeps his cell, as the ending scene replaces the floor when the ten seconds
            // are over.
            scheduleOnce<&CGamePlayLayer::GameOverPrince>(kEndingSeconds);
            return;
        case gid::FinalBoss:
            showEndingText();
            scheduleOnce<&CGamePlayLayer::GameOverPrincess>(kEndingSeconds);
            return;
        case gid::Captor:
            questRecord(quest::Captor).done = true;
            gainPassage(gid::Flippers);
            break;
        case gid::Gatekeeper90:
            // Raised here so that the save has it; beginRivalsStory() raises it again once the
            // result is closed.
            if (floorNumber == kRivalsFloor) state.setGame90CengJuQing(true);
            break;
        // While this flag is down, MonsterSprite() wipes the GamblerRematch tile, so the first win
        // is what lets him appear.
        case gid::Gambler: state.setGameMonsterDUBO(true); break;
        case gid::GamblerRematch: state.setGameMonsterDUBO(true); [[fallthrough]];
        case gid::LootMonster326:
        case gid::LootMonster329: appendToBag(state.getGameBattleAward()); break;
        default: break;
    }
    clearCell(cell);
}

void CGamePlayLayer::afterRivalBeaten(Gid rival, Cell cell) {
    if (floorNumber != kRivalsFloor) return;
    clearCell(cell);
    const Gid other = rival == gid::NightQueen ? gid::SunKing : gid::NightQueen;
    // The rival who was not fought goes too, which leaves neither of them to be met here.
    forEachCellOf(*logicLayer, other, [this](Cell his) { clearCell(his); });
    endRivalsStory(rival);
}

void CGamePlayLayer::afterResultPopup(Gid beaten) {
    if (beaten == gid::DuelPrincess) {
        showDuelNotice();
    } else if (beaten == gid::Gatekeeper90) {
        beginRivalsStory();
    } else if (gid::isRival(beaten)) {
        endRivalsStory(beaten);
        if (floorNumber == kRivalsFloor) showRivalNotice(beaten);
    } else if (beaten == gid::Gambler) {
        showGamblerSpeech();
    }
}
