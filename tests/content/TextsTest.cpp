// Every text of the documents is put on the screen that shows it, and has to fit its box there.
#include <algorithm>
#include <map>

#include "World.h"
#include "combat/CGameBagLayer.h"
#include "combat/CGameBattleLayer.h"
#include "combat/CGameJiNengLayer.h"
#include "combat/CGameKuangLayer.h"
#include "combat/CGameUpgradeEquipmentYinDaoLayer.h"
#include "engine/core/Clock.h"
#include "engine/xml/Sax.h"
#include "hub/CGameFloorIntroduceLayer.h"
#include "hub/CGameGoodEndLayer.h"
#include "hub/CGameHideEndLayer.h"
#include "hub/CGameHomeLayer.h"
#include "hub/CGameNineteenTalkLayer.h"
#include "hub/CGameTalkLayer.h"
#include "hub/CGameTaskLayer.h"
#include "hub/CGameTaskNotes.h"
#include "hub/Quests.h"
#include "playfield/CGamePlayLayer.h"
#include "playfield/CellRules.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "shops/CGameBuyPropLayer.h"
#include "shops/CGameShopLayer.h"
#include "shops/Rewards.h"
#include "shops/ShopRules.h"
#include "state/Hero.h"
#include "support/FloorPlan.h"
#include "widgets/ZoneSheets.h"

namespace {

// showPrompts tries the codes from 0 up to and including this one, so a box code added above it is
// not tried until this constant moves.
constexpr int kLastBoxCode = box_code::ClearAccount;
// Bounds readThrough, so that a dialogue that never closes ends the loop after 20 pages instead of
// hanging the test.
constexpr int kMostPages = 20;

// The worded elements of a document, by paths such as "Event.xml/FLOOR[15]/GID[101]/TASK[0]".
class Wording : public engine::SaxHandler {
public:
    // The parse runs in the body, once `texts` and `open_` are built, so the handlers can fill
    // them and a Wording is complete as soon as it exists.
    explicit Wording(const std::string& file) : file_(file) { engine::parseSax(file, *this); }

    void startElement(std::string_view name, const Attributes& attributes) override {
        const auto id = attributes.find("ID");
        // The root element is named by the file, not by its tag, and an ID attribute is appended
        // in brackets. Inside "Event.xml/FLOOR[15]" a GID element with ID 101 becomes
        // "Event.xml/FLOOR[15]/GID[101]". The ID keeps siblings apart, because `texts` holds one
        // text for a path and emplace keeps the first.
        std::string path = open_.empty() ? file_ : open_.back() + "/" + std::string(name);
        open_.push_back(id == attributes.end() ? path : path + "[" + id->second + "]");
    }
    void endElement(std::string_view /*name*/) override { open_.pop_back(); }
    void textHandler(std::string_view text) override {
        // In UTF-8 the bytes of every character beyond ASCII are 0x80 or above, so numbers, file
        // names and other plain ASCII values are not collected.
        const auto isChinese = [](unsigned char byte) { return byte >= 0x80; };
        if (std::ranges::any_of(text, isChinese)) texts.emplace(open_.back(), text);
    }

    std::map<std::string, std::string> texts;

private:
    std::string file_;
    std::vector<std::string> open_;
};

// Drives the game from screen to screen and gathers what the labels say. Both sets grow over a
// whole test, so judge has to run after the last screen. The show methods also leave their changes
// in the config and the hero's record, which later ones start from.
class Texts : public ContentTest {
protected:
    // Fails for a text that overflowed, and for one that was not shown unless its path matches `unshown`.
    void judge(const std::string& file, const char* unshown) {
        const auto mayBeUnshown = testing::Matches(testing::ContainsRegex(unshown));
        // The loop binds to a member of the temporary, which keeps the whole Wording alive until
        // the loop ends.
        for (const auto& [path, text] : Wording(file).texts) {
            EXPECT_FALSE(holds(overflowing_, path, text)) << path << " overflows its box: " << text;
            EXPECT_TRUE(holds(shown_, path, text) || mayBeUnshown(path)) << "no screen showed " << path;
        }
        // Catches the labels that match no single text of the document too, such as those put
        // together from several parts.
        EXPECT_THAT(overflowing_, testing::IsEmpty());
    }

    static bool holds(const std::set<std::string>& labels, const std::string& path, const std::string& text) {
        // Texts under these paths appear inside a longer label, so it is enough that some label
        // contains them. The others have to equal a label's whole text.
        static const auto isPartOfALabel =
            testing::Matches(testing::ContainsRegex("PERFACE|TRANSFERLOUCENG|ENHANCECOST|(JIAN|DUN)ASK"));
        if (!isPartOfALabel(path)) return labels.contains(text);
        return std::ranges::any_of(labels, testing::Matches(testing::HasSubstr(text)));
    }

    // Takes the labels as they are at this moment. It has to follow each change of the screen,
    // since a text that is replaced before the next call is never recorded.
    void read() {
        for (const Node* node : game().visibleNodes()) {
            const auto* label = dynamic_cast<const Label*>(node);
            if (label == nullptr) continue;
            shown_.insert(label->text());
            if (!label->fits()) overflowing_.insert(label->text());
        }
    }

    void show(const std::function<std::unique_ptr<Scene>()>& scene) {
        game().show(scene);
        read();
    }

    template <class Screen>
    Screen& open() {
        // An empty scene comes first, so that the labels read next belong to this screen and not
        // to the one before it.
        game().show([] { return std::make_unique<Scene>(); });
        auto& screen = game().open<Screen>();
        read();
        return screen;
    }

    void press(std::string_view button) {
        game().press(button);
        read();
    }

    template <class Screen>
    void readThrough() {
        // Ends when the screen has closed itself or the page limit is reached, whichever comes
        // first.
        for (int page = 0; page < kMostPages && game().find<Screen>() != nullptr; ++page) {
            // The accept button wins over a plain tap, so a quest that is offered gets accepted on
            // the way. showQuests counts on that for its later visits.
            if (game().shows("btn_talk_accept1.png")) {
                press("btn_talk_accept1.png");
            } else {
                game().tap({20, 600});
                read();
            }
        }
    }

    // Changes the state and loads the zone's pictures but opens nothing, so it has to come before
    // the screen that depends on the floor.
    void standOn(int floor) {
        config().setMapNumber(floor);
        config().setGameCntNotTwoTimes(0);
        config().buffTS = static_cast<int>(engine::clock::seconds());
        loadZoneSheets(zoneOfFloor(floor));
    }

    // Everybody on the floors from the top down, with all that they turn into.
    void forEachFigure(const std::function<void(Spot, Gid)>& visit) {
        config().npc23Changed = config().npc24Changed = true;
        // find lists the floors from 1 upwards and leaves out the hub; walking the list backwards
        // gives the top floor first.
        const Spots spots = world.find(std::not_fn(isWall));
        for (auto spot = spots.rbegin(); spot != spots.rend(); ++spot) {
            Gid id = world.at(*spot);
            if (spot->floor == kTopFloor && (gid::isPrincess(id) || id == gid::Captor)) continue;
            // The hidden boss gets a visit of its own at the final boss's cell, just before the
            // final boss.
            if (id == gid::FinalBoss) visit(*spot, gid::HiddenEndBoss);
            // Follows the chain of replacements until None, so one cell can give several visits. A
            // chain that led back to itself would never end.
            for (; id != gid::None; id = replayedAs(id)) visit(*spot, id);
            // Asked after each cell, so that a problem the engine reports is put down to the cell
            // that caused it.
            blame(testing::PrintToString(*spot));
        }
    }

    void talkToEverybody(const std::function<void(const Record&)>& prepare) {
        forEachFigure([&](Spot spot, Gid id) {
            const Meeting meeting = meetingWith(id, spot.floor);
            // The hidden boss passes whatever kind of meeting it has; other figures need a talk or
            // a quest.
            if (meeting.kind != Meeting::Talk && meeting.kind != Meeting::Quest && id != gid::HiddenEndBoss)
                return;
            standOn(spot.floor);
            config().setGameMonsterGID(id);
            config().setPrincessNumber(meeting.princessNumber.value_or(0));
            // Empties what earlier figures left behind, so that it cannot fulfil this one's quest.
            // `prepare` has to run after this, or its gifts would be wiped, and after the princess
            // number is set, which showQuests reads in its callback.
            heroRecord().items.clear();
            heroRecord().gold = 0;
            prepare(eventXml().floor(spot.floor).npc(id));
            if (meeting.kind == Meeting::Quest) {
                open<CGameTaskLayer>();
            } else {
                open<CGameTalkLayer>();
            }
            readThrough<DialogueLayer>();
            readFloorsAnswer(spot, id);
        });
    }

    // Some texts of a talk's record are shown by the floor afterwards.
    void readFloorsAnswer(Spot spot, Gid id) {
        const bool givesBook = id == gid::BookKeeper;
        if (!givesBook && id != gid::DuelPrincess && id != gid::Gambler && !gid::isRival(id)) return;
        config().setGameTaskComplete(false);
        enterAlone(spot.floor, gid::None);
        config().setGameMonsterGID(id);
        // Set after enterAlone, which clears the first of these flags. The step that follows gives
        // the floor its chance to react to them.
        givesBook ? config().setGameCloseTalkOther(true) : config().setGameBattleOverTalkBool(true);
        game().step();
        read();
    }

    // That floor with nothing on it but the hero and, on his right, one thing.
    void enterAlone(int floor, Gid thing) {
        // Takes the place of the floor's own map. Row 0 is empty, the hero starts at cell (0, 1)
        // and the thing lies at (1, 1), which is why the callers tap that cell.
        provide(floorName(floor) + ".tmx", floorPlan({{}, {gid::None, thing}}, {{.cell = {0, 1}}}));
        // What was taken from this floor on an earlier visit is forgotten, or the thing could be
        // missing when the same floor is entered again.
        config().getGameMapStructs(floor)->removed.clear();
        config().setGameCloseTalkOther(false);
        standOn(floor);
        show(CGamePlayLayer::scene);
    }

    void showQuests();
    void showHub();
    void showStory();
    void showPrompts();
    void showGuides();
    void showStores();
    void showFights();
    void showFinds();
    void showBag();
    void showGear();

private:
    std::set<std::string> shown_;
    std::set<std::string> overflowing_;
};

// Each step builds on the quest states left by the one before: offers and waiting, the notes,
// finished quests, and last the talk once everything is over. The order cannot be changed freely.
void Texts::showQuests() {
    // Asking, then waiting; the gardener has a gift to make before she waits.
    for (int visit = 0; visit < 3; ++visit) talkToEverybody([](const Record&) {});

    config().setGameNowTaskNumber(1);
    // The visits above accepted quests by reading through them. They are taken back, so that the
    // notes below can show one quest at a time.
    for (int number = quest::FirstOfPrincesses; number <= quest::LastOfPrincesses; ++number) {
        questRecord(number).accepted = false;
    }
    for (int number = quest::FirstOfPrincesses; number <= quest::LastOfPrincesses; ++number) {
        for (const bool done : {false, true}) {
            questRecord(number) = {.accepted = true, .done = done};
            open<CGameTaskNotes>();
        }
        // Reset before the next number, so no two of these quests stand in the notes together.
        questRecord(number) = {};
    }
    // With these quests all reset, the notes are opened once more for what they say without any.
    config().setGameNowTaskNumber(0);
    open<CGameTaskNotes>();

    heroRecord().swords[0].gid = gid::FireSword;
    talkToEverybody([](const Record& figure) {
        // Runs after talkToEverybody has emptied the bag and the purse, so each figure finds its
        // quest done, the merchant's price in gold and the item it asked for, if its record names
        // one.
        questRecord(config().getPrincessNumber()) = {.accepted = true, .done = true};
        heroRecord().gold = quest::kMerchantPrice;
        if (figure.has("TASKNEEDED")) addToBag(figure.number("TASKNEEDED"));
    });
    // Walks the flags by number, which needs them to be consecutive from 0 with WellKnown as the
    // last.
    for (int flag = 0; flag <= quest_over::WellKnown; ++flag)
        questOver(static_cast<quest_over::Flag>(flag)) = true;
    talkToEverybody([](const Record&) {});
}

void Texts::showHub() {
    standOn(1);
    show(CGamePlayLayer::scene);
    standOn(kHubFloor);
    show(CGameHomeLayer::scene);
    config().setGameHomeRevive(true);
    show(CGameHomeLayer::scene);
    config().setGameMonsterGID(gid::DoorKeeper);
    open<CGameTalkLayer>();
    readThrough<CGameTalkLayer>();

    for (Gid princess = gid::FirstPrincess; princess <= gid::RivalPrincess21; ++princess) {
        // The door keeper's id lies inside this range, but she was read through the talk layer
        // above.
        if (princess == gid::DoorKeeper) continue;
        config().setGameShopGID(princess);
        // False comes before true because the chat button below is pressed on the shop that was
        // opened last, the one that is ready to talk.
        for (const bool ready : {false, true}) {
            config().getGameShopPrincesss(princess)->talkReady = ready;
            open<CGameShopLayer>();
        }
        press("btn_talk_chat1.png");
        readThrough<CGameShopLayer>();
        // The reward, then the countdown to the next.
        for (int claim = 0; claim < 2 && rewardOf(princess) != nullptr; ++claim) {
            config().getGameShopPrincessTimes(rewardOf(princess)->timer)->ready = claim == 0;
            open<CGameShopLayer>();
            press("btn_talk_get1.png");
        }
        blame("princess " + std::to_string(princess) + " in the hub");
    }
}

void Texts::showStory() {
    for (const Zone& zone : zones()) {
        standOn(zone.firstFloor);
        show(CGameFloorIntroduceLayer::scene);
    }
    open<CGameNineteenTalkLayer>();
    readThrough<CGameNineteenTalkLayer>();

    enterAlone(kTopFloor, gid::None);
    // Set once the floor stands, so that the next step finds a won battle against the final boss
    // and shows what follows it.
    config().setGameMonsterGID(gid::FinalBoss);
    config().setGameBattleWinLose(true);
    game().step();
    read();
    for (const auto ending : {CGameGoodEndLayer::scene, CGameHideEndLayer::scene}) {
        show(ending);
        // The words of an ending change as time passes, so they are read once a second for ten
        // seconds; a single read would miss those that come later.
        for (int second = 0; second < 10; ++second) {
            game().wait(1);
            read();
        }
    }
}

void Texts::showPrompts() {
    // Set before a prompt opens, so that a label that prints these values is measured with four
    // and with two digits.
    config().setGameStrengthenZimGold(9999);
    config().setGameStrengthenAddATTorDEF(99);
    const auto prompt = [this](int code) {
        config().setGameBoxType(code);
        open<CGamePromptDialogBoxLayer>();
    };
    for (int code = 0; code <= kLastBoxCode; ++code) {
        // Codes without a prompt are passed over, so gaps in the numbering do no harm.
        if (promptFor(code).kind != BoxKind::None) prompt(code);
    }
    // The teleport prompt is opened again for each zone, with that zone's first floor as the
    // destination.
    for (const Zone& zone : zones()) {
        config().setGameShopTransferNumber(zone.firstFloor);
        prompt(box_code::Teleport);
    }
}

void Texts::showGuides() {
    enterAlone(2, gid::None);
    game().find<CGamePlayLayer>()->addChild(make<CGameUpgradeEquipmentYinDaoLayer>());
    // Reads first and turns the page afterwards, so page 0 is read as it opened and the last step
    // follows the third page.
    for (int page = 0; page < 3; ++page) {
        read();
        config().setGameUpgradeEquipmentYinDaoLayer(true);
        game().step();
    }
}

// No button opens these at present.
void Texts::showStores() {
    for (const Gid good : {gid::Cross, gid::ReturnHome, gid::Feather}) {
        config().setGameBuyPropGID(good);
        open<CGameBuyPropLayer>();
    }
    for (const auto skill : {&SGameRole::suckLevel, &SGameRole::reflectLevel, &SGameRole::doubleHitLevel}) {
        // Earlier skills keep their level 1, so the layer is opened with one, then two, then all
        // three of them set.
        heroRecord().*skill = 1;
        open<CGameJiNengLayer>();
    }
    config().setGameShopPlayDayNumber(1);
    for (int prize = 0; prize < kWheelSectors; ++prize) {
        // Filled up before each spin, so that the cost of earlier spins cannot keep the wheel from
        // turning.
        heroRecord().gold = 1000;
        open<CGameShopLayer>().menuPlayCallback();
        game().press("btn_spin_s1.png");
        // Written after the press, so that it replaces any prize the press has drawn, and before
        // the wait in which the wheel runs out. In this way each sector is won once.
        config().setGameShopPlayNumber(prize);
        game().wait(7);
        read();
    }
}

void Texts::showFights() {
    std::set<Gid> seen;
    forEachFigure([&](Spot spot, Gid id) {
        // Each kind is fought once, at the place where forEachFigure meets it first, which is the
        // highest. The insert comes last in the condition, so figures that are no fight are not
        // remembered.
        if ((!isFighter(id) && !isLock(id)) || !seen.insert(id).second) return;
        // With no other zone's pictures to fall back on.
        if (config().getMapcnt() != zoneOfFloor(spot.floor).number) dropZoneSheets();
        standOn(spot.floor);
        config().setGameMonsterGID(id);
        // Locks get this layer alone; fighters get the battle as well.
        open<CGameKuangLayer>();
        if (isFighter(id)) open<CGameBattleLayer>();
    });
}

void Texts::showFinds() {
    const auto isFind = [](Gid id) { return gid::isItem(id) || gid::isChest(id) || id == gid::Bomb; };
    std::set<Gid> seen;
    for (const Spot spot : world.find(isFind)) {
        const Gid id = world.at(spot);
        // Chests are opened at every place where they lie, while other finds are taken once for
        // each kind.
        if (!gid::isChest(id) && !seen.insert(id).second) continue;
        enterAlone(spot.floor, id);
        // The thing's cell is next to the hero, and half a second gives him time to step there and
        // the message time to appear.
        game().tapCell(1, 1);
        game().wait(0.5);
        read();
        blame(testing::PrintToString(spot));
    }
    for (const Gid giver : {gid::SwordInStone, gid::ShieldPrincess}) {
        // at(0) throws if the giver stands on no floor, so a giver missing from the maps fails the
        // test here.
        enterAlone(world.find(giver).at(0).floor, giver);
        game().tapCell(1, 1);
        game().wait(0.5);
        readThrough<CGameTalkLayer>();
        // The talk is over by now; one more step lets the floor show what was given.
        game().step();
        read();
    }
}

void Texts::showBag() {
    std::vector<Gid> items{gid::Feather, gid::Cross, gid::Bomb};
    for (Gid item = gid::SmallPotion; item <= gid::LastItem; ++item) {
        // Leaves out the ids after the last quest item up to and including the one that follows
        // the last shield. The three items above lie outside the loop's reach and are listed by
        // hand.
        if (item <= gid::LastQuestItem || item > gid::LastShield + 1) items.push_back(item);
    }
    for (const Gid item : items) {
        // One item at a time, so the picture that is pressed belongs to the item under test.
        heroRecord().items = {{item, 1}};
        open<CGameBagLayer>();
        press(smallPicture(item));
    }
}

void Texts::showGear() {
    config().setGameShopGID(gid::FreedPrincess7);
    // Runs one tier further than there are upgrade lines, so the gear left after the last upgrade
    // is opened too. Sword and shield ids have to be consecutive for the sums below.
    for (int tier = 0; tier <= kUpgradeLineCount; ++tier) {
        heroRecord().swords[0].gid = gid::StoneSword + tier;
        heroRecord().shields[0].gid = gid::FirstShield + tier;
        open<CGameShopLayer>();
        press("btn_talk_upgrade1.png");
    }
}

TEST_F(Texts, OfTheEventDocumentFitTheirBoxes) {
    showHub();
    showQuests();
    showPrompts();
    showGuides();
    showBag();
    showStores();
    standOn(1);
    config().setGameMonsterGID(gid::FirstMonster);
    open<CGameBattleLayer>();
    showStory();
    // Captions that are lettered into pictures, and the words of steps that some quests and rewards skip.
    judge(
        "Event.xml",
        R"(BUTTON$|/(ATTRIBUTEUP|FINISHCOIN|UPGRADEEQUIPMENT|TITLE)$)"
        R"(|GID\[(24|101|104|105|107|416)]/TASKBLACK|GID\[(2|5|8|12|15|18)]/SHOPMESSAGE|GID\[3]/RUNNINGMESSAGE)");
}

// The parameter is the round, 1 or 2.
class MonsterTexts : public Texts, public testing::WithParamInterface<int> {};

TEST_P(MonsterTexts, AreThereForAllThatIsLaidAndFitTheirBoxes) {
    // Has to come before the first screen: judge asks the config for its monster document at the
    // end, and the labels must have been written from that same one.
    if (GetParam() == 2) config().startRound2();
    showFights();
    showFinds();
    showBag();
    showGear();
    showPrompts();
    // Many things go without their names, and forged equipment and prizes without their messages.
    judge(config().getGameMonsterXML()->file(), R"(NAME$|GID\[(17[7-9]|18[013-7]|21[89]|22[1-4])]/MESSAGE)");
}

// Names the two runs by their round, so a failure tells which one it belongs to.
INSTANTIATE_TEST_SUITE_P(Round, MonsterTexts, testing::Values(1, 2), testing::PrintToStringParamName());

}  // namespace
