/*
 * Plays whole fights through the game's own screens, by pressing buttons and tapping, and checks
 * what is drawn, heard and saved. A test usually calls prepare() to put two monsters of known
 * strength into the monster document and start the game, then goes through an encounter box with
 * fight() or attack(), and times its blows with strike(). The figures asserted follow from the
 * hero's starting 100 HP, 50 gold and ATT 30, which most tests leave as they are. The order
 * matters: records go in before begin(), and changes to the hero come after it. What saved()
 * returns is used to check that a result reached the save.
 */
#include <algorithm>

#include "CombatTest.h"
#include "combat/CGameBattleLayer.h"
#include "combat/CGameKuangLayer.h"
#include "combat/TimingBar.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/host/HostMethods.h"
#include "hub/CGameHomeLayer.h"
#include "platform/Vorlix_android.h"
#include "state/Hero.h"
#include "widgets/Walker.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Gid kPlain = 227;
// Gets the same record as kPlain from prepare(), so differences between their fights come from the
// id or the floor, not from the strength.
constexpr Gid kSlasher = 235;
constexpr int kSlasherFloor = 11;

constexpr const char* kNormal = "ptgj_btn_1.png";
constexpr const char* kAllCritical = "kbgj_btn_1.png";
constexpr const char* kInstant = "nygj_btn_1.png";
constexpr const char* kOk = "btn_confirm_l1.png";
constexpr const char* kUse = "btn_use1.png";
constexpr const char* kVideo = "anniu_3.png";
// Strikes tap here because a blow is judged by the moment of the tap, not by its place.
constexpr Vec2 kAnywhere{20, 300};

class FightTest : public CombatTest {
protected:
    // The handlers from hostOffersVideos() hold a pointer to this fixture, so they must be gone
    // before it dies, or a later host call would write into a dead hostCalls.
    ~FightTest() override { engine::HostMethods::install({}); }

    // It has DEF 10 and ATT 25: the hero deals 20 and takes 15.
    void prepare(int hp, const std::string& extra = "", Size window = kShortWindow) {
        std::string records;
        for (const Gid id : {kPlain, kSlasher}) {
            records += engine::format(
                R"(<GID ID="%d"><NAME>稻草假人</NAME><MESSAGE>站着挨打，偶尔也还手。</MESSAGE><HP>%d</HP>)"
                "<ATT>25</ATT><DEF>10</DEF><EXP>7</EXP><GOLD>11</GOLD><CRITPOS>4</CRITPOS>"
                "<CRITLENGHT>1</CRITLENGHT><TIMING>1.5</TIMING>%s</GID>",
                id, hp, extra.c_str());
        }
        // The records must be in the document before begin() starts the game, so that the fight
        // finds them.
        provideInFront("Monster.xml", "<Monster>", records);
        begin(window);
    }

    // Meets the monster again even if a box was closed before, so it also serves for a second
    // fight on the same floor. The assertion ends just this helper, not the calling test.
    void attack(const char* button) {
        meet();
        game().press(button);
        ASSERT_NE(battle(), nullptr);
    }
    void fight(const char* button, Gid monster = kPlain, int floor = 1) {
        enterFloorWith(monster, floor);
        attack(button);
    }
    void strike(Strike wanted) {
        // Waits for both conditions, since a tap before the battle awaits one does not count. The
        // order also matters: the bar is looked up only once a tap is awaited. The battle itself
        // must exist, as it is used without a null check.
        ASSERT_TRUE(game().waitUntil(
            [&] { return battle()->awaitsTap() && game().find<TimingBar>()->aim() == wanted; }));
        game().tap(kAnywhere);
    }
    void waitFor(const char* picture) {
        ASSERT_TRUE(game().waitUntil([&] { return game().shows(picture); }, 5)) << picture;
    }
    void hostOffersVideos() {
        // One handler answers for whatever method name is asked. It notes the name and returns
        // true for c2d_canshowTV alone, which makes the popup offer its video button; other calls
        // get an empty value.
        engine::HostMethods::install([this](const engine::HostMethodName& name) {
            return [this, method = name.method](const auto&) {
                hostCalls.push_back(method);
                return method == "c2d_canshowTV" ? engine::HostValue{true} : engine::HostValue{};
            };
        });
    }

    CGameBattleLayer* battle() { return game().find<CGameBattleLayer>(); }
    // Meets the monster anew, so it has a side effect: if the monster is still there, its
    // encounter box is left open.
    bool monsterStands() {
        meet();
        return game().find<CGameKuangLayer>() != nullptr;
    }
    // Counts visible nodes only, so a hidden copy of a picture does not add to the result.
    long countOf(std::string_view picture) {
        return std::ranges::count(game().visibleNodes(), picture, &Node::content);
    }

    std::vector<std::string> hostCalls;
};

TEST_F(FightTest, NormalFightIsWonByTimingAndSaved) {
    for (const Size window : {kShortWindow, kTallWindow}) {
        prepare(50, "", window);
        // The hero is reset for each window size, so that the second pass ends with the same sums
        // as the first.
        const int gold = heroRecord().gold = 50;
        heroRecord().exp = heroRecord().battlesWon = 0;
        enterFloorWith(kPlain);
        meet();
        EXPECT_EQ(countOf("vs_Monster_level.png"), 1);
        look("encounter");
        // A critical blow deals 20 × 1.5 = 30, less than the monster's 50 HP, so the button is
        // refused and the encounter box stays open for the next press.
        game().press(kInstant);
        EXPECT_EQ(battle(), nullptr) << "no single blow kills it";
        game().press(kNormal);
        EXPECT_THAT(engine::audio().loopingEffects(), ElementsAre("battlemusic.mp3"));
        EXPECT_FALSE(engine::audio().isMusicPlaying());

        strike(Strike::Miss);
        game().wait(0.25);
        look("miss");
        EXPECT_TRUE(game().shows("50:50"));
        // Together with the wait above, about 0.95 seconds have passed since the tap and the hero
        // is still unhurt. The next wait takes it to about 1.1, and by then the 15 damage is done.
        // Changes to the pace of the battle must keep the blow within that gap.
        game().wait(0.7);
        game().tap(kAnywhere);  // too early to count
        EXPECT_EQ(heroRecord().hp, 100);
        game().wait(0.15);
        EXPECT_EQ(heroRecord().hp, 85);
        EXPECT_TRUE(game().shows(":15"));
        look("monster-strike");

        strike(Strike::Hit);
        game().wait(0.2);
        EXPECT_TRUE(game().shows("30:50"));
        look("hit");
        // The monster goes from 50 to 50, 30 and 0 by a miss, a hit for 20 and a critical for 30.
        // It answers just the first two, hence 100 - 2 × 15 = 70 HP at the end.
        strike(Strike::Critical);
        game().wait(0.2);
        EXPECT_TRUE(game().shows(":30"));
        look("critical");

        waitFor(kOk);
        look("victory");
        EXPECT_THAT(engine::audio().loopingEffects(), IsEmpty());
        game().press(kOk);
        EXPECT_TRUE(engine::audio().isMusicPlaying());
        EXPECT_EQ(config().backKeyOwner, KeyOwner::Map);
        // The battle must leave the floor layer at its origin, or the map would stay shifted. The
        // small tolerance allows for float error.
        const Vec2 floorAtRest = game().find<CGamePlayLayer>()->position();
        EXPECT_NEAR(std::abs(floorAtRest.x) + std::abs(floorAtRest.y), 0, 0.01);
        EXPECT_FALSE(monsterStands());

        const SGameRole& hero = saved().hero();
        EXPECT_EQ(hero.hp, 70);
        EXPECT_EQ(hero.exp, 7);
        EXPECT_EQ(hero.gold, gold + 11);
        EXPECT_EQ(hero.battlesWon, 1);
    }
}

TEST_F(FightTest, AllCriticalCannotMissAndRaisesOneLevelAtMost) {
    prepare(30);
    heroRecord().needExp = 10;
    heroRecord().exp = 500;
    fight(kAllCritical);
    // Even a tap aimed at a miss deals the critical 30 with this button, which is exactly the
    // monster's HP.
    strike(Strike::Miss);
    waitFor("img_popbg_levelup.png");
    look("level-up");
    const LevelStats gains = *levelStats(2);
    EXPECT_TRUE(game().shows(":" + std::to_string(gains.hp)));
    game().press(kOk);

    const SGameRole& hero = saved().hero();
    EXPECT_EQ(hero.level, 2);
    // 500 + 7 - 10 = 497. What is left would pay for the old price many times over, yet one
    // victory raises the level once.
    EXPECT_EQ(hero.exp, 497);
    EXPECT_EQ(hero.att, 30 + gains.att);
}

TEST_F(FightTest, TopLevelEndsWithTheSilentVictoryPopup) {
    prepare(30, "<WUPIN>166</WUPIN>");
    heroRecord().level = 99;
    heroRecord().exp = 5000;
    // One below the cap, so the reward of 11 must be cut to 1 in the purse, while the popup still
    // names the full 11.
    heroRecord().gold = kMaxGold - 1;
    fight(kInstant);
    waitFor("win_title_1.png");
    look("victory-drop");
    EXPECT_NE(lastSound(), "win.mp3");
    EXPECT_TRUE(game().shows(smallPicture(166)));
    EXPECT_TRUE(game().shows(":11"));
    EXPECT_EQ(heroRecord().gold, kMaxGold);
    EXPECT_EQ(heroRecord().level, 99);
    // The drop is shown in the popup, but this item does not go into the bag.
    EXPECT_FALSE(bagHas(166));
}

TEST_F(FightTest, InstantWinKeepsTapsFromTheFloorAndLeavesTheTutorial) {
    prepare(30);
    // An instant win shows no timing bar to explain, so the tutorial must remain due for the first
    // real battle.
    config().setGameBattleYinDao(false);
    fight(kInstant);
    EXPECT_EQ(game().find<TimingBar>(), nullptr);
    EXPECT_THAT(engine::audio().loopingEffects(), IsEmpty());

    const Vec2 stood = game().find<Walker>()->position();
    // Tapped twice, once before the popup is up and once over it, because both moments must shield
    // the floor. The wait gives a walker that did set off the time to leave its place.
    game().tapCell(0, 8);
    waitFor(kOk);
    game().tapCell(0, 8);
    game().wait(1);
    EXPECT_EQ(game().find<Walker>()->position(), stood);
    game().press(kOk);
    EXPECT_FALSE(monsterStands());

    CGameConfig& state = saved();
    EXPECT_FALSE(state.getGameBattleYinDao());
    const SGameRole& hero = state.hero();
    // No blows are exchanged, so the hero keeps his full HP.
    EXPECT_EQ(hero.hp, 100);
    EXPECT_EQ(hero.exp, 7);
    EXPECT_EQ(hero.gold, 61);
    EXPECT_EQ(hero.battlesWon, 1);
}

// 7 × 1.5 and 11 × 2, each cut to a whole number, in the popup and in the save.
TEST_F(FightTest, RewardsFollowTheRunningMultipliers) {
    prepare(30);
    heroRecord().exp = 3;
    enterFloorWith(kPlain);
    config().buff = daily_buff::Exp;
    // The buff counts from the current second. The step below lets the game turn it into the
    // multiplier, which is asserted before the fight relies on it.
    config().buffTS = static_cast<int>(engine::clock::seconds());
    config().setGameGOLD(2);
    game().step();
    ASSERT_FLOAT_EQ(config().getGameEXP(), 1.5F);
    attack(kInstant);
    waitFor(kOk);
    EXPECT_TRUE(game().shows(":10") && game().shows(":22"));
    game().press(kOk);

    const SGameRole& hero = saved().hero();
    // 3 + 7 × 1.5 = 13.5, cut to 13; the gold is 50 + 11 × 2 = 72.
    EXPECT_EQ(hero.exp, 13);
    EXPECT_EQ(hero.gold, 72);
}

TEST_F(FightTest, VideoPaysOnceAndOnlyWhenAskedFor) {
    prepare(30);
    hostOffersVideos();
    fight(kAllCritical);
    // Reports of a watched video come at two wrong moments, during the fight and before the button
    // is pressed. Neither may pay, so the gold stays at 50 + 11 = 61.
    Vorlix_android::onVideoWatched();
    strike(Strike::Hit);
    waitFor(kVideo);
    Vorlix_android::onVideoWatched();
    game().wait(2);
    EXPECT_EQ(heroRecord().gold, 61);
    look("victory-video");

    game().press(kVideo);
    Vorlix_android::onVideoWatched();
    // A second press and a second report must change nothing: the host is asked for one video, and
    // the reward is doubled once, to 50 + 2 × 11 gold and 2 × 7 experience.
    game().press(kVideo);
    Vorlix_android::onVideoWatched();
    game().wait(1);
    EXPECT_EQ(battle(), nullptr);
    EXPECT_EQ(std::ranges::count(hostCalls, "c2d_showTV"), 1);

    const SGameRole& hero = saved().hero();
    EXPECT_EQ(hero.gold, 72);
    EXPECT_EQ(hero.exp, 14);
    EXPECT_EQ(hero.battlesWon, 1);
}

TEST_F(FightTest, AbandonedVideoCountsTheFightOnce) {
    prepare(30);
    hostOffersVideos();
    fight(kInstant);
    waitFor(kVideo);
    game().press(kVideo);
    // Leaves the popup while the video is still under way. The report that arrives afterwards
    // finds the battle gone and must not pay or count the victory again.
    game().press("anniu_1.png");
    Vorlix_android::onVideoWatched();
    EXPECT_EQ(battle(), nullptr);
    EXPECT_EQ(heroRecord().gold, 61);
    EXPECT_EQ(heroRecord().battlesWon, 1);
}

TEST_F(FightTest, DefeatWithoutACrossLeadsHome) {
    prepare(500);
    // At 15 a blow, 40 HP falls to 25 and 10 and is gone on the third, so two rounds can be looked
    // at before the defeat.
    heroRecord().hp = 40;
    fight(kNormal, kSlasher, kSlasherFloor);
    strike(Strike::Hit);
    game().wait(1.3);
    EXPECT_TRUE(game().shows("y1.png"));
    look("slashes");
    strike(Strike::Hit);
    game().wait(2.5);
    // By now the pictures of the slashes must have been taken away again, not left over for the
    // next turn.
    EXPECT_FALSE(game().shows("y1.png") || game().shows("battle_role_red.png"));
    EXPECT_EQ(countOf("boBloodshow.png"), 2) << "one on the floor's bar, one on the battle's";
    strike(Strike::Hit);
    waitFor("lose_title_1.png");
    look("defeat");

    game().press(kUse);
    // Without a cross, the button explains what is lacking and the defeat popup stays, so the way
    // back can still be chosen from it.
    EXPECT_EQ(promptCode(), box_code::NoCross);
    game().press(kOk);
    game().press("btn_back_s1.png");
    // The home layer is looked for only after the fade has brought in the next scene.
    game().waitForFade();
    EXPECT_NE(game().find<CGameHomeLayer>(), nullptr);
    EXPECT_TRUE(engine::audio().isMusicPlaying());
    CGameConfig& state = saved();
    EXPECT_EQ(state.getMapNumber(), kHubFloor);
    EXPECT_EQ(state.hero().hp, 100);
    EXPECT_EQ(state.hero().gold, 50);
    EXPECT_EQ(state.hero().battlesWon, 0);
}

TEST_F(FightTest, CrossRevivesBesideTheLivingMonster) {
    prepare(500);
    // Exactly one blow of 15, so reaching zero already counts as defeat.
    heroRecord().hp = 15;
    heroRecord().items = {{gid::Cross, 1}, {gid::SmallPotion, 2}};
    fight(kAllCritical);
    strike(Strike::Hit);
    waitFor("lose_title_1.png");
    game().press(kUse);
    EXPECT_EQ(battle(), nullptr);
    EXPECT_EQ(heroRecord().hp, 100);
    // Reviving uses up the single cross, and its entry leaves the bag instead of staying with a
    // count of 0.
    EXPECT_THAT(heroRecord().items, ElementsAre(SItems{gid::SmallPotion, 2}));
    attack(kNormal);
    // The monster was neither beaten nor removed, and a new fight starts from its full HP, not
    // from what the last blow left.
    EXPECT_TRUE(game().shows("500:500"));
}

TEST_F(FightTest, MonsterStrikesAreDrawnFromTheSecond) {
    prepare(500, "<CRIT>0.5</CRIT>");
    heroRecord().miss = 0.25F;
    fight(kNormal);
    // CRIT 0.5 means each 2nd draw is critical and a miss of 0.25 each 4th is dodged. Remainder 0
    // fits both and the dodge wins, 1 fits neither for 15, and 2 is critical for 15 × 1.5 = 22.5,
    // cut to 22.
    for (const auto& [remainder, damage] : {std::pair{0, 0}, {1, 15}, {2, 22}}) {
        unsigned second = 1'800'000'100;
        // Looks for a second that, used as the seed, makes the first draw leave the wanted
        // remainder.
        do engine::random::seed(++second);
        while (engine::random::next() % 4 != remainder);

        const int before = heroRecord().hp;
        strike(Strike::Miss);
        game().wait(0.7);
        // Set after the hero's tap but before the monster strikes, about a second after it,
        // because the draw depends on the clock at that moment.
        engine::clock::set(second);
        game().wait(0.5);
        EXPECT_EQ(before - heroRecord().hp, damage);
        EXPECT_EQ(game().shows("Miss.png"), damage == 0);
    }
}

TEST_F(FightTest, ScalingSeesTheHpBeforeItIsCapped) {
    prepare(100, "<AHP>10</AHP>");
    enterFloorWith(kPlain);
    meet();
    // Above the maximum on purpose, and set before the battle opens. The monster gets 100 + 130 +
    // 10% of 130 = 243 HP; had the cap of 100 come first, it would be 210.
    heroRecord().hp = 130;
    game().press(kNormal);
    EXPECT_TRUE(game().shows("243:243"));
    EXPECT_EQ(heroRecord().hp, 100);
}

TEST_F(FightTest, FirstTapEndsTheTutorialAndStrikes) {
    for (const Size window : {kShortWindow, kTallWindow}) {
        prepare(500, "", window);
        // Must precede the fight, since the battle shows its tutorial for as long as this flag is
        // false.
        config().setGameBattleYinDao(false);
        fight(kNormal);
        look("battle-tutorial");
        const Rect frame = game().find("k1.png")->boundsInWorld();
        EXPECT_TRUE(frame.contains(game().find("battle_baoji.png")->boundsInWorld().centre()));
        // The tap that dismisses the tutorial is also a full blow: 500 - 20 = 480.
        strike(Strike::Hit);
        EXPECT_TRUE(config().getGameBattleYinDao());
        EXPECT_FALSE(game().shows("help_bubble.png") || game().shows("k2.png"));
        EXPECT_TRUE(game().shows("480:500"));
    }
}

TEST_F(FightTest, LaterSweepsStartFurtherRight) {
    prepare(500);
    fight(kNormal);
    // Held by reference across the wait, so the same node must serve for the following sweep.
    const Node& marker = *game().find("battle_biaoji.png");
    const float start = marker.width() / 2;
    EXPECT_LT(marker.position().x, start + 10);
    // As long as the record's TIMING of 1.5, so the marker is at the beginning of its second
    // sweep, 64 further right than at first.
    game().wait(1.5);
    EXPECT_NEAR(marker.position().x, start + 64, 10);
}

TEST_F(FightTest, CancelTellsTheTalkAndLowersTheGuard) {
    prepare(500);
    enterFloorWith(kPlain);
    meet();
    game().press("btn_close1.png");
    EXPECT_TRUE(config().getGameCloseTalk());
    EXPECT_EQ(battle(), nullptr);
    EXPECT_TRUE(monsterStands());
}

TEST_F(FightTest, FightThatFollowsATalkTakesTheTalkBoxWithIt) {
    begin();
    enterFloorWith(gid::FirstMonster);
    meet();
    // The number of lines is not fixed here: taps go on until the fight button appears. The bound
    // keeps a stuck talk from looping for ever.
    for (int line = 0; line < 10 && !game().shows(kAllCritical); ++line) game().tap({320, 270});
    look("encounter-after-talk");
    game().press(kAllCritical);
    for (int blow = 0; blow < 20 && !game().shows(kOk); ++blow) {
        game().tap(kAnywhere);
        // Long enough for both blows and the return of the turn, so the next tap counts.
        game().wait(3.1);
    }
    game().press(kOk);
    // No modal layer may remain, neither the battle nor the talk box beneath it.
    EXPECT_EQ(game().find<ModalLayer>(), nullptr);
    EXPECT_EQ(config().getGameCntNotTwoTimes(), 0);
    EXPECT_EQ(saved().hero().gold, 50 + readMonster(gid::FirstMonster).gold);
}

TEST_F(FightTest, UseSpendsWhatOpensTheWay) {
    struct Case {
        Gid barrier;
        // A key opens the door and a bomb the two bomb cases, while the sword barrier costs
        // nothing to a hero who owns the sword.
        std::vector<SItems> bagAfter;
    };
    for (const Case& c :
         {Case{gid::YellowDoor, {{gid::Bomb, 2}}}, Case{gid::BombDoor, {{gid::Bomb, 1}, {gid::YellowKey, 1}}},
          Case{gid::BombRock, {{gid::Bomb, 1}, {gid::YellowKey, 1}}},
          Case{gid::FirstSwordBarrier, {{gid::Bomb, 2}, {gid::YellowKey, 1}}}}) {
        SCOPED_TRACE(c.barrier);
        begin();
        // Emptied so that the count of 1 below belongs to this case alone.
        config().getGameMapStructs(1)->removed.clear();
        heroRecord().items = {{gid::Bomb, 2}, {gid::YellowKey, 1}};
        heroRecord().bombCount = 2;
        heroRecord().yellowKeyCount = 1;
        heroRecord().swords[0].gid = gid::StoneSword;
        enterFloorWith(c.barrier);
        meet();
        look("use-" + std::to_string(c.barrier));
        game().press(kUse);

        EXPECT_EQ(saved().getGameMapStructs(1)->removed.size(), 1U);
        EXPECT_EQ(heroRecord().items, c.bagAfter);
        // The counters are kept apart from the bag, so spending an item has to lower both.
        EXPECT_EQ(heroRecord().bombCount, bagCount(gid::Bomb));
        EXPECT_EQ(heroRecord().yellowKeyCount, bagCount(gid::YellowKey));
    }
}

TEST_F(FightTest, RockWithoutABombIsRefusedOverTheOpenPopup) {
    begin();
    enterFloorWith(gid::BombRock);
    meet();
    game().press(kUse);
    EXPECT_EQ(promptCode(), gid::BombRock);
    // Closes the refusal only. The cancel button can be pressed next because the question is still
    // open beneath it.
    game().press(kOk);
    game().press("btn_cancel_s1.png");
    EXPECT_EQ(heroRecord().bombCount, 0);
    EXPECT_THAT(config().getGameMapStructs(1)->removed, IsEmpty());
}

}  // namespace
