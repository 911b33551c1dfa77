// The services that no button opens.
#include <set>

#include "ShopsTest.h"
#include "engine/core/Clock.h"
#include "hub/CGameTransferLayer.h"
#include "shops/ShopRules.h"

namespace {

constexpr const char* kTrain = "btn_price_s1.png";
constexpr const char* kSpin = "btn_spin_s1.png";
constexpr const char* kExchange = "button_EXP_1.png";

class PanelsTest : public ShopsTest {};

// A draw is paid for at once, and its changes reach the hero only when they are kept. Level 2 and
// the limits 10, 2 and 3 go with the caps 120, 104 and 106 checked below, which fit 100 + level ×
// limit.
TEST_F(PanelsTest, TrainingIsPaidWhenDrawnAndKeptWithinItsCaps) {
    // Ranges of one value: HP always gains 500, ATT loses 3, and DEF has no range at all.
    overrideEvents(R"(<TRAIN><HPLIMIT>10</HPLIMIT><ATTLIMIT>2</ATTLIMIT><DEFLIMIT>3</DEFLIMIT></TRAIN>
        <TRAINZIMCOIN><COSTZIMCOIN>50</COSTZIMCOIN><HPMAX>501</HPMAX><HPMIN>-500</HPMIN>
        <ATTMAX>-2</ATTMAX><ATTMIN>3</ATTMIN><DEFMAX>4</DEFMAX><DEFMIN>-4</DEFMIN></TRAINZIMCOIN>)");
    hero().gold = 100;
    hero().level = 2;
    hero().attBonus = 2;
    hero().defBonus = 5;
    visit(1).menuTrainrCallback();
    look("training");
    game().press(kTrain);
    look("training-drawn");
    EXPECT_TRUE(game().shows("+500") && game().shows("-3"));
    // Two confirm pictures are on show after a draw. Index 1 turns the result down: the 50 gold is
    // gone, but no bonus changes.
    game().press(button(kYes, 1));
    EXPECT_EQ(hero().gold, 50);
    EXPECT_EQ(hero().hpBonus, 0);

    game().press(kTrain);
    // Index 0 keeps the second draw, which took the last 50 gold. HP would gain 500 and stops at
    // 120, ATT goes from 2 - 3 up to the floor of 0, and DEF stays at 5 because its range is
    // empty.
    game().press(button(kYes, 0));
    look("training-kept");
    EXPECT_EQ(std::tuple(hero().hpBonus, hero().attBonus, hero().defBonus), std::tuple(120, 0, 5));
    EXPECT_TRUE(game().shows("120/120") && game().shows("0/104") && game().shows("5/106"));
    // With no gold left the draw is refused by box 9017, which must be dismissed before the back
    // button can be used.
    game().press(kTrain);
    EXPECT_EQ(dismissBox(), 9017);
    game().press(kBack);
    expectBackInHub();
}

// The arguments are the roll, the gain and the loss. The results fit roll % (gain + loss) - loss:
// 7 % 7 - 2 = -2 and 6 % 7 - 2 = 4, so the gain itself is never reached. A width of zero (2 - 2)
// or below (1 - 4) must give 0 and not a division by zero.
TEST(TrainingChangeTest, RunsFromTheLossToJustBelowTheGain) {
    EXPECT_EQ(trainingChange(7, 5, 2), -2);
    EXPECT_EQ(trainingChange(6, 5, 2), 4);
    EXPECT_EQ(trainingChange(6, 2, -2), 0);
    EXPECT_EQ(trainingChange(6, 1, -4), 0);
}

TEST_F(PanelsTest, ExperienceBuysALevelAttackOrDefenceUpToTheirLimits) {
    overrideEvents(
        R"(<EXPEXCHAGCEHP><EXPCOST>3</EXPCOST><LEVEL>1</LEVEL><HP>5</HP><ATT>1</ATT><DEF>2</DEF></EXPEXCHAGCEHP>
        <EXPEXCHAGCEATT><EXPCOST>2</EXPCOST><ATT>10</ATT></EXPEXCHAGCEATT>
        <EXPEXCHAGCEDEF><EXPCOST>1</EXPCOST><DEF>20</DEF></EXPEXCHAGCEDEF>)");
    // Presses the three exchange buttons in order and collects a box code for each, 0 where no box
    // came up. Each box is dismissed before the next press, since it would otherwise lie over the
    // buttons.
    const auto pressAll = [this] {
        std::vector<int> boxes;
        for (int i = 0; i < 3; ++i) {
            game().press(button(kExchange, i));
            boxes.push_back(dismissBox());
        }
        return boxes;
    };
    // Exactly enough for one of each, as 3 + 2 + 1 = 6. The level exchange also adds 5 HP, 1
    // attack and 2 defence, so attack ends at 10 + 1 + 10 = 21 and defence at 10 + 2 + 20 = 32.
    hero().exp = 6;
    hero().hp = hero().att = hero().def = 10;
    visit(13).menuExchangeCallback();
    look("exchange");
    EXPECT_THAT(pressAll(), testing::Each(0));
    EXPECT_EQ(std::tuple(hero().exp, hero().level, hero().hp, hero().att, hero().def),
              std::tuple(0, 2, 15, 21, 32));
    // The experience is now 0, so each button answers with its own code for too little of it.
    EXPECT_THAT(pressAll(), testing::ElementsAre(9021, 9023, 9024));

    // Now there is experience enough, and the limits refuse instead. Attack 21, bonus 1 and a
    // sword of attMax - 23 add up to attMax - 1, and defence 32 + 1 + defMax - 34 to defMax - 1.
    // The 77 still shown afterwards proves that a refusal costs nothing.
    hero().exp = 77;
    hero().level = 99;
    hero().attBonus = hero().defBonus = 1;
    hero().swords[0] = {0, gid::StoneSword, hero().attMax - 23, 1};
    hero().shields[0] = {0, gid::FirstShield, hero().defMax - 34, 1};
    EXPECT_THAT(pressAll(), testing::ElementsAre(9022, 9025, 9026));
    EXPECT_TRUE(game().shows("77"));
    game().press(kBack);
    expectBackInHub();
}

TEST_F(PanelsTest, TheWheelTurnsOnceAtATimeAndHoldsThePlayerMeanwhile) {
    // A turn costs 50, so 49 is the largest amount that must be refused.
    hero().gold = 49;
    visit(10).menuPlayCallback();
    look("wheel");
    game().press(kSpin);
    EXPECT_EQ(dismissBox(), 9017);

    hero().gold = 100;
    game().press(kSpin);
    // While the wheel turns, a second spin must not charge again and the back button must not
    // leave. Only one price has gone from the 100 gold.
    game().press(kSpin);
    game().press(kBack);
    EXPECT_EQ(hero().gold, 50);
    // Long enough for the wheel to stop and its prize to appear. The prize may itself be gold, so
    // the amount is read afresh before testing that the prize popup blocks another spin.
    game().wait(6.1);
    look("wheel-prize");
    const int gold = hero().gold;
    game().press(kSpin);
    EXPECT_EQ(hero().gold, gold);
    game().press(kOk);

    // No turns are left for the day. The hero still has at least 50 gold, so the refusal comes
    // from this counter, although its box has the same code 9017 as too little gold.
    config().setGameShopPlayDayNumber(0);
    game().press(kSpin);
    EXPECT_EQ(dismissBox(), 9017);
    game().press(kBack);
    expectBackInHub();
}

TEST_F(PanelsTest, TheWheelPaysThePrizeOfTheSectorWhereItStops) {
    using R = SGameRole;
    const auto amount = [](const char* name) { return eventXml().number(name); };
    // The position in this table is the sector number, so the order must follow the wheel. Each
    // entry names the message shown, the hero's field that rises and by how much.
    const std::tuple<const char*, int R::*, int> prizes[]{
        {"GETZIMCOIN", &R::gold, amount("GETZIMCOINNUM")},
        {"GETCROSS", &R::crossCount, 1},
        {"GETBOMB", &R::bombCount, 1},
        {"GETBIGBLOOD", &R::hp, 500},
        {"GETREDGEM", &R::att, 3},
        {"GETEXPTWO", &R::exp, amount("GETEXPTWONUM")},
        {"GETZIMCOINTWO", &R::gold, amount("GETZIMCOINTWONUM")},
        {"GETBACK", &R::goHomeCount, 1},
        {"GETFLY", &R::flyCount, 1},
        {"GETBLOOD", &R::hp, 100},
        {"GETBLUEGEM", &R::def, 3},
        {"GETEXPONE", &R::exp, amount("GETEXPONENUM")},
    };
    config().setGameShopGID(10);
    game().open<CGameShopLayer>().menuPlayCallback();
    std::set<int> seen;
    // The stop is random, so the test spins until all 12 sectors have come up. The bound of 200
    // ends the loop if a sector never does, and the last check then fails.
    for (int spins = 0; spins < 200 && seen.size() < 12; ++spins) {
        hero().gold = 50;
        game().press(kSpin);
        // Copied after the press, when the 50 gold is already paid, so that the difference below
        // is the prize alone.
        const SGameRole before = hero();
        game().wait(6.1);
        const auto degrees = std::lround(game().find("disk_bg_1.png")->rotation());
        // Sectors are 30 degrees wide and centred on multiples of 30, hence the shift by half a
        // sector. 14 degrees gives 29 / 30 = 0, 15 gives 30 / 30 = 1, and 345 wraps to 0. Full
        // turns drop out in the remainder.
        const int sector = (degrees + 15) % 360 / 30;
        const auto [message, raised, gain] = prizes[sector];
        ASSERT_TRUE(game().shows(eventXml().text(message))) << degrees;
        EXPECT_EQ(hero().*raised - before.*raised, gain) << message;
        if (seen.insert(sector).second) look("prize");
        game().press(kOk);
    }
    EXPECT_EQ(seen.size(), 12U);
}

TEST_F(PanelsTest, EveryTeacherAtHomeGivesALessonUntilOneRefuses) {
    overrideEvents(R"(<DOUBLEHITSKILL><LEVEL ID="0"><GOLD>30</GOLD><EXP>3</EXP></LEVEL>
        <LEVEL ID="1"><GOLD>444</GOLD><EXP>4</EXP></LEVEL></DOUBLEHITSKILL>)");
    config().setGameHomePrincess9(true);
    // Enough for two lessons at 30 gold and 3 experience. One confirmation teaches both the suck
    // and the double hit, and the page then shows the double hit's next price, 444.
    hero().gold = 60;
    hero().exp = 6;
    visit(6).menuSkillCallback();
    look("skills");
    EXPECT_TRUE(game().shows("skill_1.png"));  // the double hit, whose prices it shows
    game().press(kYes);
    EXPECT_EQ(std::tuple(hero().suckLevel, hero().doubleHitLevel, hero().reflectLevel), std::tuple(1, 1, 0));
    EXPECT_EQ(hero().gold + hero().exp, 0);
    EXPECT_TRUE(game().shows("444"));

    const auto refusal = [this](int gold, int exp) {
        hero().gold = gold;
        hero().exp = exp;
        game().press(kYes);
        return dismissBox();
    };
    // Both gold and experience are short here, and the gold is reported first. With 444 gold and 3
    // experience only the experience is missing.
    EXPECT_EQ(refusal(443, 0), 9062);
    EXPECT_EQ(refusal(444, 3), 9063);
    // At level 10 the double hit refuses, but the suck lesson comes before it and is still given.
    // That is the only rise from 1 to 2, so the two refusals above taught nothing.
    hero().doubleHitLevel = 10;
    EXPECT_EQ(refusal(1000, 8), 9060);
    EXPECT_EQ(hero().suckLevel, 2);
    game().press(kBack);
    expectBackInHub();
}

TEST_F(PanelsTest, SkippingTheWaitCostsEveryHourThatHasBegun) {
    const int perHour = eventXml().number("COINPERHOUR");
    visit(2);
    game().press(kClaim);
    game().press(kOk);
    // Ten seconds short of two hours into a four-hour wait leaves a little over two hours. The
    // third hour has begun, so the price is three hours' worth.
    game().skipTime(2 * kHour - 10);
    CGameShopLayer& screen = visit(2);
    game().press(kClaim);

    // One coin too few: the box appears and the timer stays unready. The next attempt, with that
    // coin added, ends the wait and closes the visit.
    hero().gold = 3 * perHour - 1;
    screen.menuSpeedUpCallback();
    game().press(kYes);
    EXPECT_EQ(dismissBox(), 9017);
    EXPECT_FALSE(config().getGameShopPrincessTimes(0)->ready);

    ++hero().gold;
    screen.menuSpeedUpCallback();
    game().press(kYes);
    expectBackInHub();
    EXPECT_EQ(hero().gold, 0);
    EXPECT_TRUE(config().getGameShopPrincessTimes(0)->ready);
    // Exactly two hours cost two hours, 2 × 7 = 14, with nothing for a third that has not begun.
    EXPECT_EQ(speedUpPrice(2 * kHour, 7), 14);
}

TEST_F(PanelsTest, TheSpareGridSpreadsFiveColumnsOverTheWindow) {
    constexpr Size kCell{80, 100};
    // Gaps of 40 surround cells 80 wide, so columns are 120 apart and index 4 stands at 40 + 4 ×
    // 120 = 520. Index 5 wraps to the first column, one row of 100 + 40 lower: 900 - 140 = 760.
    EXPECT_EQ(CGameShopLayer::BagGirdPos(4, kCell), (Vec2{520, 900}));
    EXPECT_EQ(CGameShopLayer::BagGirdPos(5, kCell), (Vec2{40, 760}));
}

TEST_F(PanelsTest, ClosingTheTeleportEndsTheVisit) {
    visit(1).menuTransferCallback();
    // The teleport is looked for only after a frame has run. It takes the place of the talk popup,
    // and closing it must end the whole visit and leave its closing flag reset.
    game().step();
    ASSERT_NE(game().find<CGameTransferLayer>(), nullptr);
    EXPECT_FALSE(game().shows("img_popbg_talk.png"));
    game().press(kClose);
    expectBackInHub();
    EXPECT_FALSE(config().getGameTransferClose());
}

}  // namespace
