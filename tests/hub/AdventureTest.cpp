// The hub's screens together with the title, the floors and the battle, played by touches alone.
#include "HubTest.h"
#include "combat/CGameBattleLayer.h"
#include "combat/TimingBar.h"
#include "engine/core/Clock.h"
#include "hub/CGameFloorIntroduceLayer.h"
#include "hub/CGameGoodEndLayer.h"
#include "hub/CGameHideEndLayer.h"
#include "hub/CGameHomeLayer.h"
#include "playfield/CGamePlayLayer.h"
#include "shell/CGameBeginLayer.h"

using testing::IsEmpty;

namespace {

// Tests lay out small floors with visit() and play them with meet(), which uses approach() to
// start something and goAlong() to see it through to its end.
class Adventure : public HubTest {
protected:
    Adventure() { skipPreliminaries(); }

    // The bag starts empty, and neither the battle's tutorial nor the day's blessing gets in the way.
    static void skipPreliminaries() {
        heroRecord().items.clear();
        config().setGameBattleYinDao(true);
        config().buffTS = static_cast<int>(engine::clock::seconds());
    }

    MapLayer& map() { return *game().find<MapLayer>(); }

    // A corridor, with the hero at its start and the things along its side.
    void visit(int floor, std::vector<Gid> things) {
        // The empty first column is for the hero. With things {4, 158} the plan has an upper row
        // of three empty cells and a lower row of none, 4, 158.
        things.insert(things.begin(), gid::None);
        provide(floorName(floor) + ".tmx", floorPlan({std::vector(things.size(), gid::None), things}));
        config().setMapNumber(floor);
        game().show(CGamePlayLayer::scene);
    }
    // Taps it, and waits until the hero has got there or has been stopped by a screen.
    void approach(Gid id) {
        tapOn(id);
        // The change of scene is tested first, so the map is not looked up while one scene gives
        // way to another.
        game().waitUntil([&] { return engine::director().isChangingScene() || map().walker().isStanding(); });
        game().waitForFade();
    }
    // Agrees to everything and fights every fight until the map is clear again.
    void goAlong() {
        // A limit on the turns, so that a dialogue which does not close ends in an exception
        // instead of a test that hangs.
        constexpr int kMostTurns = 200;
        for (int turn = 0; turn < kMostTurns; ++turn) {
            game().wait(0.1);
            // A battle that is not waiting for a tap falls through to the checks below.
            if (isOpen<CGameBattleLayer>() && fightOn()) continue;
            if (!isOpen<ModalLayer>()) return;
            // Their order is their priority, since the first one on show is pressed. With none on
            // show, a tap moves the dialogue on.
            const auto buttons = {kAccept, kConfirm, "ptgj_btn_1.png", "btn_back_s1.png"};
            const auto* button =
                std::ranges::find_if(buttons, [&](const char* name) { return game().shows(name); });
            button != buttons.end() ? game().press(*button) : tap();
        }
        throw DriveError("a screen does not close");
    }
    bool fightOn() {
        if (!game().find<CGameBattleLayer>()->awaitsTap()) return false;
        game().waitUntil([&] { return game().find<TimingBar>()->aim() == Strike::Hit; });
        tap();
        return true;
    }
    // approach() looks its target up afresh, so an id may be named twice for two visits, and one
    // that is not on the map when its turn comes raises a DriveError.
    void meet(std::initializer_list<Gid> inTurn) {
        for (const Gid id : inTurn) {
            approach(id);
            goAlong();
        }
    }
    static void becomeMighty() {
        SGameRole& hero = heroRecord();
        hero.hp = hero.hpMax = 900000;
        hero.att = hero.attMax = 900000;
        hero.needExp = 900000000;
    }
    void expectHome(const std::vector<Gid>& princesses) {
        // The princesses are compared in the order of their homecoming, as read from the save. The
        // empty bag shows that the quests have used up what was collected.
        EXPECT_EQ(saved().homeGids, princesses);
        EXPECT_EQ(config().getGameNowTaskNumber(), 0);
        EXPECT_THAT(heroRecord().items, IsEmpty());
    }
};

TEST_F(Adventure, ANewGameLeadsPastTheDoorKeeperToTheFirstFloorAndBack) {
    ASSERT_TRUE(game().waitUntil([&] { return isOpen<CGameBeginLayer>(); }));
    game().wait(3);
    game().press("btn_index_start1.png");
    game().wait(0.5);
    game().press("btn_confirm_s1.png");
    game().waitForFade();
    meet({gid::DoorKeeper});
    approach(gid::HubExit);
    ASSERT_TRUE(isOpen<CGameFloorIntroduceLayer>());
    tap();
    game().waitForFade();
    ASSERT_TRUE(isOpen<CGamePlayLayer>());
    approach(gid::FirstPrincess);
    tap(2);
    look("first-plea");
    goAlong();

    approach(gid::StairsDownA);
    ASSERT_TRUE(isOpen<CGameHomeLayer>());
    EXPECT_EQ(map().walker().cell(), (Cell{3, 3}));
    EXPECT_FALSE(game().shows(eventXml().text("FIRSTHELPWORDS")));
    game().press("btn_misson1.png");
    look("first-log");
    EXPECT_TRUE(game().shows(eventXml().child("MISSIONDESCRIPTION").npc(1).text("RUNNINGMESSAGE")));
    EXPECT_EQ(saved().getMapNumber(), kHubFloor);
}

TEST_F(Adventure, TheFeatherAndALostFightBothLeadHome) {
    // The feather's list lets the player choose places already visited, and the hub is to be one
    // of them.
    config().getGameMapStructs(kHubFloor)->visited = true;
    visit(10, {gid::FirstBoss});
    for (const char* button :
         {"btn_main_pack1.png", "fly_y.png", "btn_packuse1.png", "storey_0_1.png", "btn_confirm_s1.png"}) {
        look(std::string("before-") + button);
        game().press(button);
    }
    game().waitForFade();
    game().step();
    ASSERT_TRUE(isOpen<CGameHomeLayer>());
    EXPECT_EQ(config().backKeyOwner, KeyOwner::Map);

    // With one point of health the fight is lost, yet the hero is back at full health in the hub.
    heroRecord().hp = 1;
    visit(10, {gid::FirstBoss});
    approach(gid::FirstBoss);
    goAlong();
    ASSERT_TRUE(isOpen<CGameHomeLayer>());
    // The hero stays hidden while the revive counts down, so his return to sight marks its end.
    EXPECT_TRUE(game().waitUntil([&] { return map().walker().isVisible(); }));
    EXPECT_EQ(saved().getMapNumber(), kHubFloor);
    EXPECT_EQ(heroRecord().hp, heroRecord().hpMax);
}

TEST_F(Adventure, ThingsThatLieAboutEndTheirQuests) {
    visit(42, {4, 158});
    meet({4, 4, 158, 4});
    visit(86, {20, 167});
    // The collector accepts an exact count, so four are put in the bag and the one in the corridor
    // completes it.
    addToBag(167, 4);
    meet({20, 20, 167, 20});
    heroRecord().swords[0].gid = gid::HolySword;
    visit(82, {5});
    meet({5, 5});
    expectHome({4, 20, 5});
}

TEST_F(Adventure, FightsEndTheirQuests) {
    becomeMighty();
    // The loot is won before its quest is known, so on floor 1 the first visit accepts and the
    // second hands in.
    visit(3, {gid::LootMonster326});
    meet({gid::LootMonster326});
    visit(1, {1});
    meet({1, 1});
    visit(47, {8});
    meet({8, 8});
    visit(48, {gid::Captor});
    meet({gid::Captor});
    visit(47, {8});
    meet({8});
    visit(28, {gid::DuelPrincess});
    meet({gid::DuelPrincess});
    expectHome({1, 8, gid::DuelPrincess});
}

TEST_F(Adventure, TheFlowerIsWateredForTheGardener) {
    visit(7, {13, gid::WiltedFlower});
    // The blooming flower is not in the plan above. It can be tapped once the second visit to the
    // wilted one has put it there.
    meet({13, gid::WiltedFlower, 13, gid::WiltedFlower, gid::BloomingFlower, 13});
    expectHome({13});
}

TEST_F(Adventure, TheMerchantsPowderAndTheGemBoxFreeTwoPrincesses) {
    // The merchant takes 200, so 250 leaves the 50 checked at the end.
    heroRecord().gold = 250;
    // Both quests are taken on before the trade, and 14 is settled first, hence her place before
    // the freed princess in the list.
    visit(13, {gid::EnchantedPrincess7});
    meet({gid::EnchantedPrincess7});
    visit(14, {14});
    meet({14});
    visit(15, {gid::Merchant, gid::GemBox});
    meet({gid::Merchant, gid::Merchant, gid::Merchant, gid::GemBox});
    visit(14, {14});
    meet({14});
    visit(13, {gid::EnchantedPrincess7});
    meet({gid::EnchantedPrincess7, gid::FreedPrincess7});
    expectHome({14, gid::FreedPrincess7});
    EXPECT_EQ(heroRecord().gold, 50);
}

TEST_F(Adventure, ChainsOfTradesEndTheirQuests) {
    visit(33, {gid::Villager104, 160});
    meet({gid::Villager104, 160, gid::Villager104});
    visit(32, {15});
    meet({15, 15});

    visit(36, {gid::BookPrincess});
    meet({gid::BookPrincess});
    visit(37, {gid::BookKeeper});
    meet({gid::BookKeeper, gid::BookKeeper});
    visit(36, {gid::BookPrincess});
    meet({gid::BookPrincess});

    for (const auto& [floor, id] : {std::pair{62, 11}, {63, 107}, {64, gid::Well}, {63, 107}, {62, 11}}) {
        visit(floor, {id});
        meet({id});
    }
    expectHome({15, gid::BookPrincess, 11});
}

TEST_F(Adventure, OnlyOneOfTheRivalsComesHome) {
    visit(21, {gid::RivalPrincess6, 170});
    meet({gid::RivalPrincess6, 170});
    visit(23, {gid::RivalPrincess21});
    meet({gid::RivalPrincess21, gid::RivalPrincess21});
    visit(21, {gid::RivalPrincess6});
    meet({gid::RivalPrincess6});
    // Both rivals go under the id of RivalPrincess6 in this list; the flags tell which of them it
    // is.
    expectHome({gid::RivalPrincess6});
    EXPECT_TRUE(config().getGameHomePrincess21());
    EXPECT_FALSE(config().getGameHomePrincess6());
}

TEST_F(Adventure, TheTwinWhoIsBeatenOnFloor90DecidesTheEnding) {
    for (const Gid twin : {gid::NightQueen, gid::SunKing}) {
        SCOPED_TRACE(twin);
        // An empty scene takes the place of the last ending, so that no former screen is running
        // when NewGame starts the state over.
        game().show([] { return std::make_unique<Scene>(); });
        config().NewGame();
        skipPreliminaries();
        becomeMighty();
        visit(kRivalsFloor, {gid::Gatekeeper90, gid::NightQueen, gid::SunKing});
        meet({gid::Gatekeeper90, twin});
        visit(kTopFloor, {gid::FinalBoss});
        meet({gid::FinalBoss});
        ASSERT_TRUE(game().waitUntil([&] { return isOpen<EndingScene>(); }));
        EXPECT_EQ(isOpen<CGameGoodEndLayer>(), twin == gid::NightQueen);
        EXPECT_EQ(isOpen<CGameHideEndLayer>(), twin == gid::SunKing);
    }
}

}  // namespace
