/*
 * Plays through the screens where the hero's belongings are used: the bag, the status page, the
 * sword and shield panels, the skill panel and the guided first strengthening. Tests set the
 * hero's record directly, open a screen, press buttons by picture name, and then check the record,
 * the texts shown and the code of any message box. Some also read the saved game, to see that a
 * change was stored and not only displayed.
 */
#include "CombatTest.h"
#include "combat/CGameBagDunLayer.h"
#include "combat/CGameBagJianLayer.h"
#include "combat/CGameBagLayer.h"
#include "combat/CGameJiNengLayer.h"
#include "combat/CGameRoleLayer.h"
#include "combat/CGameUpgradeEquipmentYinDaoLayer.h"
#include "hub/CGameTransferLayer.h"
#include "shops/CGameBuyZimGoldLayer.h"
#include "state/Hero.h"

namespace {

constexpr const char* kClose = "btn_close1.png";
// Also the button that uses the feather, so it stands for using the chosen item in general.
constexpr const char* kDrink = "btn_packuse1.png";
constexpr const char* kStrengthen = "btn_upgrade1.png";
constexpr const char* kOk = "btn_confirm_l1.png";

class EquipmentTest : public CombatTest {
protected:
    EquipmentTest() {
        // This record makes prices easy to follow: each strengthening adds 2, up to 12 in all, and
        // costs 60 plus 4 for every one made before. With 10 already added, that is five steps, so
        // the next costs 60 + 5 * 4 = 80.
        provideInFront("Event.xml", "<Event>",
                       "<ENHANCE01><LIMIT>12</LIMIT><GOLDCOST>60</GOLDCOST><COSTADD>4</COSTADD><ADD>2</ADD>"
                       "</ENHANCE01>");
        begin();
    }

    Vec2 cellOf(Gid item) { return game().find<MenuItem>(smallPicture(item))->position(); }
    // For spots that have no picture name to press; the offset counts from the origin corner of
    // the panel.
    void pressBeside(const char* panel, Vec2 at) {
        game().tap(game().find(panel)->boundsInWorld().origin + at);
    }
};

TEST_F(EquipmentTest, BagDrinksPotionsAndClosesUp) {
    heroRecord().hp = 10;
    heroRecord().items = {{gid::SmallPotion, 2}, {gid::YellowKey, 12}, {gid::BlueKey, 1},  {gid::Bomb, 1},
                          {gid::Cross, 3},       {gid::Book, 1},       {gid::BigPotion, 5}};
    game().open<CGameBagLayer>();
    EXPECT_FALSE(game().shows(kDrink));
    game().press(smallPicture(gid::SmallPotion));
    look("bag");
    game().press(kDrink);
    EXPECT_EQ(heroRecord().hp, 35);
    EXPECT_FALSE(game().shows("2"));
    game().press(kDrink);
    EXPECT_EQ(heroRecord().hp, 60);
    // The last potion takes its whole entry away, and with it the choice, so neither the button
    // nor the highlight may remain.
    EXPECT_FALSE(bagHas(gid::SmallPotion) || game().shows(kDrink) || game().shows("fx_pack_onclick.png"));
    EXPECT_TRUE(config().getGameBloodEmpty());
    // With the potion gone the book is the fifth entry and ends the first row. The big potion, now
    // sixth, opens the next row at x 76.
    EXPECT_EQ(cellOf(gid::Book), Vec2(516, 188));

    game().press(smallPicture(gid::BigPotion));
    EXPECT_EQ(game().find("fx_pack_onclick.png")->position(), Vec2(76, 92));
    game().press(kDrink);
    // The first press fills the hero up from 60 to 100. The second finds him at full health, so it
    // is refused with a sound and no potion is used up: 5 becomes 4, not 3.
    game().press(kDrink);
    EXPECT_EQ(lastSound(), "clockjiguan.wav");
    EXPECT_EQ(heroRecord().hp, 100);
    EXPECT_EQ(bagCount(gid::BigPotion), 4);
    EXPECT_TRUE(game().shows("4"));

    game().press(smallPicture(gid::Cross));
    EXPECT_TRUE(game().shows(eventXml().text("CROSSNAME")));
    EXPECT_FALSE(game().shows(kDrink));
    game().press(kClose);
    EXPECT_EQ(game().find<CGameBagLayer>(), nullptr);
}

TEST_F(EquipmentTest, BagShowsElevenEntriesAndCapsHpAndGold) {
    // The constructor has already begun in the short window; this starts again in the tall one.
    begin(kTallWindow);
    heroRecord().hp = 130;
    for (Gid item = gid::FirstQuestItem; item <= gid::LastQuestItem; ++item) addToBag(item);
    game().open<CGameBagLayer>();
    // Health above the maximum is cut when the bag opens, whereas the gold below is cut in the
    // next step with the bag already open.
    EXPECT_EQ(heroRecord().hp, 100);
    for (int i = 0; i < 11; ++i) {
        game().press(smallPicture(gid::FirstQuestItem + i));
        look("bag-full");
    }
    EXPECT_FALSE(game().shows(smallPicture(gid::FirstQuestItem + 11)));

    heroRecord().gold = 1'200'000;
    game().step();
    EXPECT_EQ(heroRecord().gold, kMaxGold);
    EXPECT_TRUE(game().shows("999999"));
}

TEST_F(EquipmentTest, EveryItemsTextsFitTheBagsDrawer) {
    std::vector<Gid> items{gid::Feather, gid::Cross, gid::Bomb};
    for (Gid item = gid::SmallPotion; item <= gid::LastQuestItem; ++item) items.push_back(item);
    for (const Gid item : items) {
        // A bag of a single entry keeps the item's picture in reach whatever its id, and the look
        // is named by that id so that each item has its own.
        heroRecord().items = {{item, 1}};
        game().open<CGameBagLayer>();
        game().press(smallPicture(item));
        look("drawer-" + std::to_string(item));
        game().press(kClose);
    }
}

TEST_F(EquipmentTest, FeatherHidesTheBagUntilTheTeleportCloses) {
    game().open<CGameBagLayer>();
    game().press(smallPicture(gid::Feather));
    game().press(kDrink);
    EXPECT_NE(game().find<CGameTransferLayer>(), nullptr);
    EXPECT_FALSE(game().shows("img_popbg_pack.png"));
    game().press(kClose);
    // The feather's text shows that the bag came back with the same item still chosen.
    EXPECT_TRUE(game().shows(eventXml().text("FLY")));
}

TEST_F(EquipmentTest, StatusFollowsAStrengtheningMadeFromIt) {
    constexpr const char* kPanel = "img_popbg_stat.png";
    SGameRole& hero = heroRecord();
    hero.swords[0] = {.level = 30, .gid = gid::EarthSword, .att = 40, .attAdd = 10};
    hero.attBonus = 4;
    hero.hp = 50;
    hero.hpBonus = 30;
    hero.exp = 1500;
    hero.gold = 80;
    gainPassage(gid::MagmaShoes);
    config().setGameATTUP(0.5F);
    game().open<CGameRoleLayer>();
    look("status");
    // Attack is 30 of his own, 40 + 10 from the sword and 4 of bonus, 84 in all, raised by half to
    // 126. Health is 50 + 30 of bonus.
    EXPECT_TRUE(game().shows("126") && game().shows("80:100") && game().shows("1500:1000"));
    // Experience stands at 1500 of 1000, and the bar must stop at its full width.
    EXPECT_EQ(game().find("img_bar_exps.png")->scaleX(), 1);
    EXPECT_TRUE(game().shows("shoe_2.png") && !game().shows("shoe_1.png"));

    pressBeside(kPanel, {520, 88});
    EXPECT_EQ(promptCode(), box_code::NoShield);
    game().press(kOk);

    pressBeside(kPanel, {520, 152});
    EXPECT_TRUE(game().shows("30:50") && game().shows("105") && game().shows(":10"));
    EXPECT_FLOAT_EQ(game().find("img_bar_weaponlv.png")->scaleX(), 0.2F);
    game().press(kStrengthen);
    // The added attack is shown apart from the 105, which therefore stays. The sixth strengthening
    // is paid, so the price on show is now 84.
    EXPECT_TRUE(game().shows("31:50") && game().shows("105") && game().shows(":12") && game().shows("84"));
    game().press(kClose);
    // The status page below is refreshed too: 2 more attack make 86, and half as much again is
    // 129.
    EXPECT_TRUE(game().shows("129") && game().shows("0"));

    const SGameRoleJian& sword = saved().hero().swords[0];
    EXPECT_EQ(sword.level, 31);
    EXPECT_EQ(sword.attAdd, 12);
    EXPECT_EQ(heroRecord().gold, 0);
}

TEST_F(EquipmentTest, ShieldIsStrengthenedUpToItsLimit) {
    constexpr Gid kShield = gid::FirstShield + 1;
    heroRecord().shields[0] = {.level = 30, .gid = kShield, .def = 20, .defAdd = 10};
    heroRecord().gold = 200;
    // Marks the guided tour as done, so that strengthening here does not set it going; this is
    // checked again below.
    config().setGameUpgradeEquipmentYinDao(true);
    const auto stones = config().getGameRoleDunUps(1)->stones;
    for (const int slot : {0, 1, 5}) obtainStone(stones[slot].gid);
    game().open<CGameBagDunLayer>();
    look("shield");
    EXPECT_EQ(cellOf(stones[5].gid), Vec2(212, 152));
    game().press(smallPicture(stones[5].gid));
    // The box for a stone carries the shield's own gid as its code.
    EXPECT_EQ(promptCode(), kShield);
    game().press(kOk);

    game().press(kStrengthen);
    // The first press brings the added defence from 10 to the limit of 12 for 80 gold. The second
    // is refused and costs nothing, which leaves 120 of 200.
    game().press(kStrengthen);
    EXPECT_EQ(promptCode(), box_code::FirstShieldAtMost + 1);
    EXPECT_FALSE(config().getGameUpgradeEquipmentYinDaoLayer());
    EXPECT_EQ(saved().hero().shields[0].defAdd, 12);
    EXPECT_EQ(heroRecord().gold, 120);
}

TEST_F(EquipmentTest, TooLittleGoldLeadsToTheCoinScreen) {
    heroRecord().swords[0] = {.level = 125, .gid = gid::HolySword, .att = 900};
    heroRecord().gold = 0;
    game().open<CGameBagJianLayer>();
    EXPECT_TRUE(game().shows("125:150"));
    game().press(kStrengthen);
    EXPECT_EQ(promptCode(), box_code::NotEnoughGold);
    game().press("btn_confirm_s1.png");
    EXPECT_NE(game().find<CGameBuyZimGoldLayer>(), nullptr);

    gainGold(5);
    game().step();
    // The new gold must reach the saved game after a single step, without a screen being closed.
    EXPECT_EQ(saved().hero().gold, 5);
}

TEST_F(EquipmentTest, SkillPanelShowsTheFirstLearnedSkill) {
    game().open<CGameJiNengLayer>();
    game().press("button_back_1.png");
    EXPECT_EQ(game().find<CGameJiNengLayer>(), nullptr);

    // Two skills are learned, yet only one is shown: the reflecting one, with the text of its own
    // level 2.
    heroRecord().reflectLevel = 2;
    heroRecord().suckLevel = 1;
    game().open<CGameJiNengLayer>();
    look("skill");
    EXPECT_TRUE(game().shows("skill_2.png"));
    EXPECT_TRUE(game().shows(eventXml().child("REFLECTSKILL").level(2).text("GOLD")));
}

// Built on CombatTest, not EquipmentTest, so the game's own strengthening records apply and the
// window height can come from the parameter.
class UpgradeTourTest : public CombatTest, public testing::WithParamInterface<int> {
protected:
    void takeFirstSword() {
        enterFloorWith(gid::SwordInStone, 2);
        meet();
        // The talk has to be tapped away before the box with the sword appears. Ten taps are the
        // bound, so a talk that never ends fails the test instead of hanging it.
        for (int line = 0; line < 10 && !game().shows(kOk); ++line) {
            game().tap({320, 270});
            game().wait(0.5);
        }
        game().press(kOk);
    }
    void expectArrowAt(const Node& button) {
        const Rect target = button.boundsInWorld();
        const Node& arrow = *game().find("help_arrow.png");
        // The tip is the middle of the arrow's top edge in its own space. Going through toWorld()
        // takes in any turning or scaling of the arrow.
        const Vec2 tip = arrow.toWorld().apply(Vec2{arrow.width() / 2, arrow.height()});
        EXPECT_TRUE(target.contains(tip)) << tip.x << ", " << tip.y;
    }
    bool touring() { return game().find<CGameUpgradeEquipmentYinDaoLayer>() != nullptr; }
};

TEST_P(UpgradeTourTest, LetsOnlyThePointedButtonsThrough) {
    begin({640, GetParam()});
    config().setGameUpgradeEquipmentYinDaoLayer(true);  // left over from an earlier round
    takeFirstSword();
    ASSERT_TRUE(touring());
    look("tour-1");
    expectArrowAt(*game().find<MenuItem>("btn_main_at1.png"));
    // While the arrow points at the sword button, neither the bag button nor the menu key may open
    // the bag, and the back key belongs to the tour.
    game().press("btn_main_pack1.png");
    game().key(engine::Key::Menu);
    EXPECT_EQ(game().find<CGameBagLayer>(), nullptr);
    EXPECT_EQ(config().backKeyOwner, KeyOwner::Modal);

    game().press("btn_main_at1.png");
    look("tour-2");
    const MenuItem& strengthen = *game().find<MenuItem>(kStrengthen);
    expectArrowAt(strengthen);
    // Closing is blocked as well, or the player could leave the panel in the middle of the tour.
    game().press(kClose);
    ASSERT_NE(game().find<CGameBagJianLayer>(), nullptr);

    const Rect open = strengthen.boundsInWorld();
    // A tap just inside a corner of the button, a different corner for each height, takes the
    // arrow away but does not strengthen the sword yet.
    game().tap(GetParam() == 960 ? open.origin + Vec2{2, 2} : Vec2{open.left() + 2, open.top() - 2});
    EXPECT_EQ(heroRecord().swords[0].level, 1);
    EXPECT_FALSE(game().shows("help_arrow.png"));
    look("tour-3");

    game().press(kStrengthen);
    EXPECT_FALSE(touring());
    // This press only ends the tour; the sword stays at level 1.
    EXPECT_EQ(heroRecord().swords[0].level, 1);
    EXPECT_EQ(config().getGameCntNotTwoTimes(), 0);
    game().press(kClose);
    // With the panel closed the back key must return to the map, and the tour is stored as done.
    EXPECT_EQ(config().backKeyOwner, KeyOwner::Map);
    EXPECT_TRUE(saved().getGameUpgradeEquipmentYinDao());
}

INSTANTIATE_TEST_SUITE_P(BothHeights, UpgradeTourTest, testing::Values(960, 1136));

}  // namespace
