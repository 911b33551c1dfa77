/*
 * Plays the walking part of the game through taps, button presses and waits, and checks what the
 * player would see and what is stored. A test lays out a few cells with enter(), the hero starting
 * at (0, 0) unless a spawn says otherwise, walks him with walkTo() or tapCell(), and then reads
 * his cell, the open screen and the config. Checks after restart() or on saved() hold for the
 * stored game, not only the running one. Where a test follows stairs to another floor, layOut()
 * prepares that floor before enter() shows the one he leaves.
 */
#include "FloorTest.h"
#include "combat/CGameBagJianLayer.h"
#include "combat/CGameBagLayer.h"
#include "combat/CGameKuangLayer.h"
#include "combat/CGameRoleLayer.h"
#include "combat/CGameUpgradeEquipmentYinDaoLayer.h"
#include "engine/graphics/Caches.h"
#include "engine/host/HostMethods.h"
#include "hub/CGameFloorIntroduceLayer.h"
#include "hub/CGameHomeLayer.h"
#include "hub/CGameTalkLayer.h"
#include "hub/CGameTaskNotes.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "shell/CGameStopLayer.h"
#include "shell/PopUpBox.h"
#include "state/Hero.h"
#include "widgets/Figures.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kOk = "btn_confirm_l1.png";
constexpr const char* kRefusal = "clockjiguan.wav";
constexpr const char* kClose = "btn_close1.png";

// Cells along every edge of a map and one inside it. On a floor of the short window the quest log's
// button covers the top of the last two cells of row 0. On the hub, the cells are free ones below the
// walls of its top rows, where no princess stands.
struct TappedMap {
    int floor;
    std::vector<Cell> cells;
};

std::vector<TappedMap> mapsOfEveryZoneAndTheHub() {
    const std::vector<Cell> floorCells{{0, 9}, {7, 9}, {0, 0}, {5, 0}, {3, 4}};
    std::vector<TappedMap> maps{{kHubFloor, {{0, 3}, {7, 3}, {3, 11}, {7, 10}, {4, 8}}}};
    for (int number = 5; number < kTopFloor; number += kFloorsPerZone) maps.push_back({number, floorCells});
    return maps;
}

}  // namespace

using Walking = FloorTest;

TEST_F(Walking, ATapTwoUnitsInsideACellsEdgeChoosesThatCellInEveryZoneTheHubAndBothWindows) {
    // A cell is 80 wide and high, so its edge lies 40 from the centre and 38 is two units inside.
    const std::array nearEdges{Vec2{-38, 0}, Vec2{38, 0}, Vec2{0, -38}, Vec2{0, 38}};
    for (const Size window : {kShortWindow, kTallWindow}) {
        start(window);
        for (const auto& [number, cells] : mapsOfEveryZoneAndTheHub()) {
            if (number == kHubFloor) {
                config().setMapNumber(kHubFloor);
                game().show(CGameHomeLayer::scene);
            } else {
                enter(number, {{0}});
            }
            // Looked up again for each map, because the layer and its marker belong to the scene
            // just shown.
            const MapLayer& map = *game().find<MapLayer>();
            const Node& marker = *map.walker().parent()->childByTag(map_tag::TagTargetMarker);
            // Each tap goes to another cell than the one before, so that one which chose nothing fails too.
            for (const Vec2 nearEdge : nearEdges) {
                for (const Cell cell : cells) {
                    ASSERT_FALSE(gid::between(map.gidOf(cell), gid::FirstPrincess, gid::RivalPrincess21))
                        << "a tap on a figure shows no marker";
                    SCOPED_TRACE(testing::Message()
                                 << "floor " << number << ", height " << window.height << ", cell "
                                 << testing::PrintToString(cell) << ", tap at " << nearEdge.x << ' '
                                 << nearEdge.y << " from its centre");
                    const Vec2 centre = game().cellCentre(cell.x, cell.y);
                    game().tap(centre + nearEdge);
                    EXPECT_EQ(asCell(config().getGameTouchPoint()), cell);
                    // The marker stands 24 left of and 14 below the corner of the cell that it marks.
                    const Vec2 markerAt = marker.parent()->toWorld().apply(marker.position());
                    EXPECT_EQ(markerAt + Vec2(24, 14), centre - Vec2(40, 40));
                }
            }
            if (number == kHubFloor) continue;
            // Just above a floor's map the heads-up display begins, and a tap there chooses nothing.
            const Vec2 chosen = config().getGameTouchPoint();
            const Vec2 marked = marker.position();
            // 42 above the centre is two units beyond the cell's edge at 40. Both values were
            // copied before the tap, so a change in either is caught.
            game().tap(game().cellCentre(0, 0) + Vec2{0, 42});
            EXPECT_EQ(config().getGameTouchPoint(), chosen) << number << ' ' << window.height;
            EXPECT_EQ(marker.position(), marked) << number << ' ' << window.height;
        }
    }
}

TEST_F(Walking, TakesThreeTenthsOfASecondToACellAndFacesTheWay) {
    enter(1, {{0, 0, 0}, {W, W, 0}});
    const Walker& hero = floor().walker();
    // The walls below row 0 force the way right, right, down: three cells, or 0.9 seconds.
    game().tapCell(2, 1);
    game().wait(0.45);
    // 0.45 / 0.3 is one and a half cells, and 1.5 * 80 = 120.
    EXPECT_NEAR(hero.position().x, 120, 6);
    EXPECT_TRUE(hero.isRunningAction(1)) << "walking right";
    game().wait(0.5);
    EXPECT_TRUE(hero.isStanding());
    EXPECT_EQ(hero.position(), Vec2(160, 640));
    EXPECT_EQ(hero.z(), 1);
    EXPECT_TRUE(hero.isRunningAction(7)) << "standing, facing down";
    EXPECT_FALSE(hero.isRunningAction(1) || hero.isRunningAction(2) || hero.isRunningAction(552));
    EXPECT_EQ(game().find("shadow_monster.png")->position(), Vec2(200, 655));
}

TEST_F(Walking, ANewTapOrAButtonTakesOverWhenTheStepEnds) {
    enter(1, {{0, 0, 0, 0, 0}});
    game().tapCell(4, 0);
    game().wait(0.4);
    // At 0.4 seconds he is on the step from cell 1 to cell 2. He finishes it and turns back, so he
    // ends on 1 and not between cells.
    walkTo(1);
    EXPECT_EQ(heroCell(), (Cell{1, 0}));

    game().tapCell(4, 0);
    game().press("btn_misson1.png");
    game().wait(1);
    EXPECT_EQ(heroCell(), (Cell{2, 0}));
    EXPECT_EQ(game().find<CGameTaskNotes>(), nullptr) << "no quest is running";
}

TEST_F(Walking, WallsBarriersAndTapsOffTheMapMoveNobody) {
    enter(1, {{0, 0, gid::FirstSwordBarrier, 0}});
    walkTo(3);
    game().tap({100, 10});
    // Checked before the tap on (1, 1), so that the refusal heard afterwards can only come from
    // that tap.
    EXPECT_FALSE(heard(kRefusal));
    walkTo(1, 1);
    EXPECT_TRUE(heard(kRefusal));
    EXPECT_EQ(heroCell(), Cell{});
}

TEST_F(Walking, GoesRoundAMonsterIfItCanAndElseUpToIt) {
    enter(1, {{0, 227, 0, 0, 228, 0}, {0, 0, 0}});
    walkTo(2);
    EXPECT_EQ(game().find<CGameKuangLayer>(), nullptr);
    // There is no way round the monster at (4, 0): he stops beside it on (3, 0), and the config
    // names the monster and its cell for the fight.
    walkTo(5);
    EXPECT_EQ(heroCell(), (Cell{3, 0}));
    EXPECT_NE(game().find<CGameKuangLayer>(), nullptr);
    EXPECT_EQ(config().getGameMonsterGID(), 228);
    EXPECT_EQ(config().getGameBattelMonsterPos(), Vec2(4, 0));
}

TEST_F(Walking, AnObstacleAsksForWhatOpensIt) {
    const std::vector<std::pair<Gid, std::function<void()>>> obstacles{
        {gid::YellowDoor, [] { gainKey(gid::YellowKey); }},
        {gid::BlueDoor, [] { gainKey(gid::BlueKey); }},
        {gid::RedDoor, [] { gainKey(gid::RedKey); }},
        {gid::BombDoor, [] { heroRecord().bombCount = 1; }},
        {411, [] { heroRecord().swords[0].gid = gid::EarthSword; }},
        {410, [] { heroRecord().swords[0].gid = gid::StoneSword; }},
    };
    for (const auto& [obstacle, getMeans] : obstacles) {
        SCOPED_TRACE(obstacle);
        enter(1, {{0, obstacle}});
        walkTo(1);
        // The first walk must fail for want of the means, and the prompt's code is the obstacle's
        // own id. With the means at hand the same walk opens CGameKuangLayer, and the hero still
        // stays on his cell.
        ASSERT_NE(game().find<CGamePromptDialogBoxLayer>(), nullptr);
        EXPECT_EQ(game().find<CGamePromptDialogBoxLayer>()->code(), obstacle);
        game().press(kOk);
        getMeans();
        walkTo(1);
        EXPECT_NE(game().find<CGameKuangLayer>(), nullptr);
        EXPECT_EQ(heroCell(), Cell{});
    }
}

TEST_F(Walking, NothingOpensWhileTheGuardIsRaised) {
    enter(1, {{0, 227}, {gid::YellowDoor}});
    // With this value at 1 neither the monster nor the door may open a screen, though both stand
    // next to the hero.
    config().setGameCntNotTwoTimes(1);
    walkTo(1, 0);
    walkTo(0, 1);
    EXPECT_EQ(game().find<ModalLayer>(), nullptr);
    EXPECT_EQ(heroCell(), Cell{});
}

using PickingUp = FloorTest;

TEST_F(PickingUp, LootIsTakenWithoutStoppingAndStaysTaken) {
    enter(1, {{0, 151, 152, 153, 154, 155, 156, 157}});
    const SGameRole before = heroRecord();
    walkTo(7);
    look("loot");
    EXPECT_TRUE(game().shows(monsterRecord(157).text("MESSAGE")));
    EXPECT_EQ(floor().objectAt({7, 0}), nullptr);
    // One and a half seconds for each of the seven finds, after which no loot notice may be left.
    game().wait(7 * 1.5);
    EXPECT_FALSE(game().shows("img_popbg_loot.png"));

    restart();
    EXPECT_THAT(topRow(8), testing::Each(gid::None));
    EXPECT_EQ(config().getGameMapStructs(1)->removed.size(), 7);
    EXPECT_EQ(heroRecord().att, before.att + monsterRecord(153).number("ATT"));
    EXPECT_EQ(heroRecord().def, before.def + monsterRecord(154).number("DEF"));
    // 153 and 154 go straight into attack and defence and are missing here; the keys count both in
    // the bag and as held.
    for (const Gid item : {151, 152, 155, 156, 157}) EXPECT_EQ(bagCount(item), 1) << item;
    for (const Gid key : {155, 156, 157}) EXPECT_EQ(keysHeld(key), 1) << key;
}

TEST_F(PickingUp, AKillInMidStepCannotDoubleAnItem) {
    enter(1, {{0, gid::YellowKey}});
    game().tapCell(1, 0);
    game().wait(0.25);
    ASSERT_TRUE(floor().walker().isMidStep());
    restart();
    // The key and the emptied cell must be stored together: a stored key with the cell still full
    // could be picked up again after the restart.
    EXPECT_EQ(keysHeld(gid::YellowKey), 1);
    EXPECT_EQ(floor().gidOf({1, 0}), gid::None);
}

TEST_F(PickingUp, AnItemEndsTheWalkWithANoticeThatOnlyItsButtonCloses) {
    enter(1, {{0, 158, gid::Bomb, 0}});
    walkTo(3);
    EXPECT_EQ(heroCell(), (Cell{1, 0}));
    look("notice");
    walkTo(1, 9);
    EXPECT_TRUE(game().shows(monsterRecord(158).text("MESSAGE")));
    game().press(kOk);
    EXPECT_FALSE(game().shows(kOk));
    walkTo(3);
    // A bomb is held twice over, as a bag item and in bombCount, and both must agree.
    EXPECT_THAT(saved().hero().items, ElementsAre(SItems{158, 1}, SItems{gid::Bomb, 1}));
    EXPECT_EQ(heroRecord().bombCount, 1);
}

TEST_F(PickingUp, EveryItemsTextFitsItsBox) {
    std::vector<std::pair<int, Gid>> finds{{1, gid::Bomb}};
    for (Gid item = gid::SmallPotion; item <= gid::MagmaShoes; ++item) finds.emplace_back(1, item);
    for (int number = 1; number <= kTopFloor; ++number) {
        for (const Gid chest : {gid::Chest1, gid::Chest2}) {
            if (eventXml().floor(number).npc(chest)) finds.emplace_back(number, chest);
        }
    }
    for (const auto& [number, item] : finds) {
        // Many finds share floor 1 and the same cell. A taken item is noted in removed, so without
        // clearing it the next find would not be there.
        config().getGameMapStructs(number)->removed.clear();
        enter(number, {{0, item}});
        walkTo(1);
        EXPECT_EQ(game().shows("fx_lootbg.png"), item != gid::Flower) << item;
        look("item");
    }
}

TEST_F(PickingUp, EachPassageItemOpensItsOwnGround) {
    enter(1, {{0, gid::Flippers, gid::Water, gid::MagmaShoes, gid::Lava, gid::Wings, gid::Sky}});
    for (const int item : {1, 3, 5}) {
        // Without the item the ground beyond it has no way in, so he does not even set out and
        // stays on item - 1. With it in hand the same walk ends on item + 1: for the flippers at
        // 1, first 0 and then 2.
        walkTo(item + 1);
        EXPECT_EQ(heroCell().x, item - 1);
        walkTo(item);
        game().press(kOk);
        walkTo(item + 1);
        EXPECT_EQ(heroCell().x, item + 1);
    }
    EXPECT_THAT(heroRecord().items, IsEmpty());
}

TEST_F(PickingUp, AChestGivesTheStoneOfItsFloor) {
    const Gid stone = eventXml().floor(5).npc(gid::Chest1).number("TASKAWARD");
    enter(5, {{0, gid::Chest1}});
    walkTo(1);
    EXPECT_TRUE(game().shows(smallPicture(stone)));
    restart();
    // A chest's stone is not a bag item but a flag on an upgrade line. Gathering the flags of both
    // lines also proves that no other stone was marked.
    std::vector<Gid> obtained;
    for (const UpgradeLine* line : {config().getGameRoleJianUps(0), config().getGameRoleDunUps(0)}) {
        for (const UpgradeStone& each : line->stones) {
            if (each.obtained) obtained.push_back(each.gid);
        }
    }
    EXPECT_THAT(obtained, ElementsAre(stone));
    EXPECT_THAT(heroRecord().items, IsEmpty());
    EXPECT_THAT(topRow(2), ElementsAre(0, 0));
}

using Mechanisms = FloorTest;

TEST_F(Mechanisms, TheSwitchOpensEveryGateForGoodAndSpringsBack) {
    enter(1, {{0, gid::GateSwitch, gid::Gate, gid::Gate, 0}});
    // The picture is read three times: pressed, still pressed on arrival beyond the gates, and
    // changed after one more tap and a second.
    const Sprite& lever = *floor().objectAt({1, 0});
    walkTo(1);
    game().wait(1);
    const std::string pressed = lever.content();
    walkTo(4);
    EXPECT_EQ(heroCell().x, 4);
    EXPECT_EQ(lever.content(), pressed);
    walkTo(4);
    game().wait(1);
    EXPECT_NE(lever.content(), pressed);
    restart();
    EXPECT_THAT(topRow(4), ElementsAre(0, gid::GateSwitch, 0, 0));
}

TEST_F(Mechanisms, APushedStoneFillsItsPitForGood) {
    for (const auto& [number, stone] : {std::pair{65, gid::DesertStone}, {53, gid::IceStone}}) {
        // The ids run on: stone, then its pit, then the filled pit. The push turns 0, stone, pit
        // into 0, 0, filled, which can be walked over.
        enter(number, {{0, stone, stone + 1, 0}});
        walkTo(1);
        game().press("btn_confirm_s1.png");
        walkTo(3);
        EXPECT_EQ(heroCell().x, 3);
        EXPECT_TRUE(game().shows(smallPicture(stone + 2)));
        restart();
        EXPECT_THAT(topRow(3), ElementsAre(0, 0, stone + 2));
    }
}

using Stairs = FloorTest;

TEST_F(Stairs, LeadToTheSpawnOfTheirLetterAndTheNewFloorOwnsTheKeys) {
    // A spawn is matched by the floor he comes from and the letter of the stairs. Stairs 380 from
    // floor 12 fit columns 3 and 4, and the first wins; 382 fits none, so he lands on the spawn
    // without a floor, column 5.
    const std::vector<Spawn> spawns{{{1, 0}, "FL012", "a"},
                                    {{2, 0}, "FL014", "b"},
                                    {{3, 0}, "FL012", "b"},
                                    {{4, 0}, "FL012", "b"},
                                    {{5, 0}}};
    layOut(13, {{0, 0, 0, 0, 0, 0}}, spawns);
    for (const auto& [from, stairs, column] :
         {std::tuple{12, 378, 1}, {14, 381, 2}, {12, 380, 3}, {12, 382, 5}}) {
        SCOPED_TRACE(stairs);
        enter(from, {{0, stairs}});
        const int musicStarts = engine::audio().musicStarts();
        walkTo(1);
        game().waitForFade();
        EXPECT_EQ(floor().floor(), 13);
        EXPECT_EQ(heroCell().x, column);
        EXPECT_EQ(engine::audio().musicStarts(), musicStarts);
        game().key(engine::Key::Menu);
        EXPECT_NE(game().find<CGameStopLayer>(), nullptr);
    }
    EXPECT_EQ(saved().getMapNumber(), 13);
    EXPECT_TRUE(config().getGameMapStructs(13)->visited);
}

TEST_F(Stairs, ChangeTheZoneAndLeadHome) {
    layOut(10, {{0, gid::StairsUpA}});
    enter(11, {{0, gid::StairsDownA}});
    EXPECT_EQ(engine::audio().music(), "huayuanmusic.mp3");
    walkTo(1);
    game().waitForFade();
    EXPECT_EQ(engine::audio().music(), "wanggongmusic.mp3");
    EXPECT_EQ(config().getMapcnt(), 1);
    EXPECT_FALSE(engine::frameCache().hasSheet("MonsterTwo.plist"));
    // Going up from floor 10 crosses into the next zone, which brings up CGameFloorIntroduceLayer
    // first.
    walkTo(1);
    EXPECT_NE(game().find<CGameFloorIntroduceLayer>(), nullptr);

    enter(1, {{0, gid::StairsDownA}});
    walkTo(1);
    EXPECT_NE(game().find<CGameHomeLayer>(), nullptr);
    EXPECT_EQ(config().getMapNumber(), kHubFloor);
}

// Opens a screen while the last step onto some stairs is still running. The change of floor must
// then wait until the screen is closed, and must still happen afterwards if the stairs are open to
// him.
class StairsUnderAScreen : public FloorTest {
protected:
    // Taps the stairs, and waits until the hero has begun the step onto them.
    void beginLastStep(Cell stairs) {
        game().tapCell(stairs.x, stairs.y);
        // heroCell() already gives the cell he is stepping to, so the stairs' cell together with
        // isMidStep() marks the last step. A failed ASSERT here ends only this helper, not the
        // test.
        ASSERT_TRUE(game().waitUntil([&] { return heroCell() == stairs; }));
        ASSERT_TRUE(floor().walker().isMidStep());
    }
    // Long enough for a fade to the next floor to have ended.
    void waitAWhile() { game().wait(3); }
};

TEST_F(StairsUnderAScreen, TheFirstSwordsLessonIsGivenOnItsFloorBeforeHeGoesDown) {
    layOut(1, {{0, 0}}, {Spawn{{1, 0}, "FL002", "a"}, Spawn{}});
    enter(2, {{0, gid::SwordInStone}, {0}, {0}, {0}, {gid::StairsDownA}});
    walkTo(1);
    // Taps through the talk; the limit of ten keeps a talk that will not end from hanging the
    // test.
    for (int line = 0; line < 10 && game().find<CGameTalkLayer>() != nullptr; ++line) game().tap(winCentre());
    game().step();
    ASSERT_TRUE(game().shows(kOk)) << "the sword's notice";
    // The sword's notice is still open during this walk and is closed in mid-step, so the lesson
    // arrives after the step has begun.
    beginLastStep({0, 4});
    game().press(kOk);
    waitAWhile();
    ASSERT_NE(game().find<CGamePlayLayer>(), nullptr);
    EXPECT_EQ(floor().floor(), 2);
    EXPECT_EQ(heroCell(), (Cell{0, 4}));
    ASSERT_NE(game().find<CGameUpgradeEquipmentYinDaoLayer>(), nullptr);
    look("lesson-on-the-stairs");

    game().press("btn_main_at1.png");
    ASSERT_NE(game().find<CGameBagJianLayer>(), nullptr);
    game().press("btn_upgrade1.png");
    game().tap(winCentre());
    EXPECT_EQ(game().find<CGameUpgradeEquipmentYinDaoLayer>(), nullptr);
    // Ending the lesson is not enough, since the sword screen it led to is open too. Only closing
    // that one lets the stairs go on.
    waitAWhile();
    EXPECT_EQ(floor().floor(), 2) << "the sword screen is still open";
    game().press(kClose);
    game().waitForFade();
    EXPECT_EQ(floor().floor(), 1);
    EXPECT_EQ(heroCell(), (Cell{1, 0}));
    const CGameConfig& save = saved();
    EXPECT_EQ(save.getMapNumber(), 1);
    EXPECT_TRUE(save.getGameUpgradeEquipmentYinDao());
}

TEST_F(StairsUnderAScreen, TheBagOpenedOnTheLastStepIsUsedAndClosedFirst) {
    struct Case {
        int from;
        Gid stairs;
        int to;  // the floor 90's stairs up stay shut until a rival is beaten
    };
    layOut(3, {{0, 0, 0}}, {Spawn{{2, 0}, "FL002", "b"}, Spawn{}});
    for (const auto& [from, stairs, to] : {Case{2, gid::StairsUpB, 3}, Case{90, gid::StairsUpA, 90}}) {
        SCOPED_TRACE(from);
        heroRecord().hp = 10;
        heroRecord().hpMax = 100;
        heroRecord().items = {{gid::SmallPotion, 1}};
        enter(from, {{0, 0, 0, stairs}});
        beginLastStep({3, 0});
        game().press("btn_main_pack1.png");
        waitAWhile();
        ASSERT_NE(game().find<CGamePlayLayer>(), nullptr);
        EXPECT_EQ(floor().floor(), from);
        ASSERT_NE(game().find<CGameBagLayer>(), nullptr);
        game().press(smallPicture(gid::SmallPotion));
        game().press("btn_packuse1.png");
        game().step();
        EXPECT_EQ(heroRecord().hp, 35);
        EXPECT_EQ(floor().floor(), from);

        game().press(kClose);
        EXPECT_EQ(game().find<CGameBagLayer>(), nullptr);
        waitAWhile();
        EXPECT_EQ(floor().floor(), to);
        // He stands on the spawn in column 2 if the floor changed, and otherwise still on the
        // stairs in column 3.
        EXPECT_EQ(heroCell(), (Cell{to == from ? 3 : 2, 0}));
        EXPECT_EQ(saved().getMapNumber(), to);
    }
}

using Controls = FloorTest;

TEST_F(Controls, TheButtonsOpenTheirScreensAndTheMenuKeyWaitsForThem) {
    const auto opens = [this](const char* button) {
        enter(1, {{0}});
        game().press(button);
        // A menu key that got through could bring up CGameStopLayer over the screen just opened,
        // and the casts below would fail.
        game().key(engine::Key::Menu);
        return game().find<ModalLayer>();
    };
    EXPECT_NE(dynamic_cast<CGameBagLayer*>(opens("btn_main_pack1.png")), nullptr);
    EXPECT_NE(dynamic_cast<CGameRoleLayer*>(opens("btn_main_lv1.png")), nullptr);
    EXPECT_NE(dynamic_cast<CGameStopLayer*>(opens("btn_main_esc1.png")), nullptr);
    for (const auto& [button, code] : {std::pair{"btn_main_at1.png", 9027}, {"btn_main_df1.png", 9028}}) {
        const auto* box = dynamic_cast<CGamePromptDialogBoxLayer*>(opens(button));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->code(), code);
    }
}

TEST_F(Controls, TheDailyBuffIsOfferedUntilOneIsChosen) {
    layOut(2, {{0, 0}});
    enter(1, {{0, gid::StairsUpA}});
    // The day passes while he is on floor 1, so the offer is due when the stairs bring him to
    // floor 2.
    game().skipTime(86400);
    walkTo(1);
    game().waitForFade();
    look("daily-buff");
    walkTo(1);
    game().key(engine::Key::Menu);
    EXPECT_EQ(heroCell(), Cell{});
    EXPECT_EQ(game().find<CGameStopLayer>(), nullptr);

    game().press("jingyan_btn_1.png");
    EXPECT_EQ(config().getGameEXP(), 1.5F);
    game().key(engine::Key::Menu);
    EXPECT_NE(game().find<CGameStopLayer>(), nullptr);
    EXPECT_EQ(saved().buff, daily_buff::Exp);
    game().show(CGamePlayLayer::scene);
    EXPECT_FALSE(game().shows("mrdl_bg1.png"));
}

TEST_F(Controls, TheHostIsAskedForItsBannerPopUpAndOnFloorTenARating) {
    std::vector<std::string> calls;
    engine::HostMethods::install([&](const engine::HostMethodName& name) {
        // The method name is copied, as the returned function is called after this one has
        // returned; calls is only referred to.
        return [&calls, method = name.method](const auto&) {
            calls.push_back(method);
            return engine::HostValue(true);
        };
    });
    enter(9, {{0}});
    EXPECT_NE(game().find<PopUpBox>(), nullptr);
    EXPECT_THAT(calls, testing::Contains("c2d_ShowBanner"));
    EXPECT_THAT(calls, testing::Not(testing::Contains("c2d_comment")));
    enter(10, {{0}});
    EXPECT_THAT(calls, testing::Contains("c2d_comment"));
    // The third floor entered that day: the pop-up has used up its two showings.
    enter(10);
    EXPECT_EQ(game().find<PopUpBox>(), nullptr);
    // Takes the handler away before calls, which it refers to, goes out of scope.
    engine::HostMethods::install({});
}

using HeadsUp = FloorTest;

TEST_F(HeadsUp, FollowsTheHeroAndSavesWhatItShows) {
    heroRecord().hp = 30;
    heroRecord().hpMax = 100;
    enter(5, {{0}});
    for (const char* shown : {"30:100", ":05", "01", "text_zonename2.png"})
        EXPECT_TRUE(game().shows(shown)) << shown;
    EXPECT_FALSE(game().shows("boBloodshow.png"));

    // At 29 of 100 the low-health picture appears, which 30 did not yet bring. The display stops
    // at 9999 for an attack of 20000, and gold above kMaxGold is cut before it is saved.
    heroRecord().hp = 29;
    heroRecord().att = 20000;
    heroRecord().gold = kMaxGold + 1;
    config().setGameRedKeyNumber(7);
    game().step();
    for (const char* shown : {"29:100", "9999", "7", "boBloodshow.png"})
        EXPECT_TRUE(game().shows(shown)) << shown;
    EXPECT_FALSE(game().shows("30:100"));
    EXPECT_EQ(saved().hero().gold, kMaxGold);
    EXPECT_EQ(heroRecord().hp, 29);
}

TEST_F(HeadsUp, AHundredKeysStillFitTheirPlace) {
    heroRecord().items = {{gid::YellowKey, 188}, {gid::BlueKey, 88}};
    enter(1, {{0}});
    EXPECT_TRUE(game().shows("188"));
    look("many-keys");
}

TEST_F(HeadsUp, ALevelUpHealsAddsTheLevelsGainsOnceAndPlaysItsBanner) {
    layOut(1, {{W}, {W}, {W}, {W, W, W, 0}}, {Spawn{{3, 3}}});
    enter(1);
    const SGameRole before = heroRecord();
    heroRecord().hp = 1;
    heroRecord().level = 2;
    config().setGameRoleLevelUp(true);
    game().wait(1);
    look("level-up-banner");
    EXPECT_TRUE(game().shows("LevelUp.png") && game().shows("02"));
    // 1 + 2.6 = 3.6 seconds cover many frames, in which the gains must be added only once: hp goes
    // from 1 to the old maximum plus the level's gain.
    game().wait(2.6);
    EXPECT_FALSE(game().shows("LevelUp.png"));

    const LevelStats gains = *levelStats(2);
    const SGameRole& after = saved().hero();
    EXPECT_EQ(after.level, 2);
    EXPECT_EQ(after.hp, before.hpMax + gains.hp);
    EXPECT_EQ(after.att, before.att + gains.att);
    EXPECT_EQ(after.def, before.def + gains.def);
    EXPECT_EQ(after.needExp, gains.needExp);
}

TEST_F(HeadsUp, BuffsShowAnIconAndAnAuraUntilTheyEnd) {
    // The end is stored as a time on the engine's clock in seconds, not as a duration.
    const int now = static_cast<int>(engine::clock::seconds());
    for (const auto& [index, seconds] :
         {std::pair{timer::DefBuff, 50}, {timer::AttBuff, 5}, {timer::MissBuff, 50}}) {
        config().getGameShopPrincessTimes(index)->buffActive = true;
        config().getGameShopPrincessTimes(index)->buffEndsAt = now + seconds;
    }
    config().setGameDEFUP(0.5F);
    config().setGameATTUP(0.5F);
    layOut(1, {{W}, {W}, {W}, {W, W, W, 0}}, {Spawn{{3, 3}}});
    enter(1);
    game().wait(1);
    look("buffs");
    EXPECT_EQ(game().find("buff_def.png")->position().x, 214);
    EXPECT_EQ(game().find("buff_att.png")->position().x, 254);
    EXPECT_TRUE(game().shows("l1_2.png"));
    // 1 + 6 = 7 seconds, past the 5 of the attack buff but short of the 50 of the other two. The
    // icons stand 40 apart, and the miss icon stays at 294 rather than closing up.
    game().wait(6);
    EXPECT_FALSE(game().shows("buff_att.png") || game().shows("l1_2.png"));
    EXPECT_EQ(game().find("buff_miss.png")->position().x, 294);
}
