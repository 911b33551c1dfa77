/*
 * Checks the functions that change the hero: bag, keys, passage items and the effective values
 * with their caps. They work on one shared hero record, which the tests prepare and read through
 * heroRecord().
 */
#include "state/Hero.h"

#include "StateTest.h"

namespace {

using Hero = StateTest;
using Bag = std::vector<SItems>;

TEST_F(Hero, BagOperationsTreatDoubledEntriesAlike) {
    const Bag& bag = heroRecord().items;
    addToBag(gid::Cross, 3);
    addToBag(gid::Book);
    appendToBag(gid::Cross);
    // addToBag() raises both Cross entries, 3 to 4 and 1 to 2, whereas appendToBag() had made a
    // new one.
    addToBag(gid::Cross);
    EXPECT_EQ(bag, (Bag{{gid::Cross, 4}, {gid::Book, 1}, {gid::Cross, 2}}));
    EXPECT_EQ(bagCount(gid::Cross), 2);

    // Taking also lowers both entries: 4 and 2 become 2 and 0, and the empty one leaves the bag.
    EXPECT_TRUE(takeFromBag(gid::Cross));
    EXPECT_TRUE(takeFromBag(gid::Cross));
    EXPECT_FALSE(takeFromBag(gid::Bomb));
    EXPECT_EQ(bag, (Bag{{gid::Cross, 2}, {gid::Book, 1}}));

    appendToBag(gid::Cross);
    // Only the first Cross entry goes, and an item that is not in the bag changes nothing.
    removeBagEntry(gid::Cross);
    removeBagEntry(gid::Bomb);
    EXPECT_EQ(bag, (Bag{{gid::Book, 1}, {gid::Cross, 1}}));
}

TEST_F(Hero, AKeysThreeCountsStayInStep) {
    gainKey(gid::BlueKey);
    gainKey(gid::BlueKey);
    gainKey(gid::RedKey);
    config().SaveConfig();
    restart();
    countKeysInBag();
    EXPECT_EQ(config().getGameBlueKeyNumber(), 2);
    EXPECT_EQ(config().getGameRedKeyNumber(), 1);

    spendKey(gid::keyForDoor(gid::BlueDoor));
    // LastDoor takes a red key.
    spendKey(gid::keyForDoor(gid::LastDoor));
    EXPECT_EQ(heroRecord().blueKeyCount, 1);
    EXPECT_EQ(heroRecord().redKeyCount, 0);
    EXPECT_EQ(config().getGameBlueKeyNumber(), 1);
    EXPECT_EQ(config().getGameRedKeyNumber(), 0);
    EXPECT_EQ(heroRecord().items, (Bag{{gid::BlueKey, 1}}));
}

TEST_F(Hero, EachPassageItemOpensOneGround) {
    gainPassage(gid::Wings);
    EXPECT_TRUE(canCross(gid::Sky));
    EXPECT_FALSE(canCross(gid::Water) || canCross(gid::Lava));
    gainPassage(gid::MagmaShoes);
    EXPECT_TRUE(canCross(gid::Lava));
    gainPassage(gid::Flippers);
    EXPECT_THAT(heroRecord().shoes, testing::ElementsAre(174, 173, 175));
}

TEST_F(Hero, EffectiveValuesAddUpAndStopAtTheirCaps) {
    SGameRole& hero = heroRecord();
    hero.swords[0] = {.att = 30, .attAdd = 4};
    hero.shields[0] = {.def = 20, .defAdd = 2};
    hero.attBonus = 1;
    hero.defBonus = 3;
    config().setGameATTUP(0.5F);
    EXPECT_EQ(effectiveAtt(), 70);  // 47 and a half as much again
    // A new hero's 8, the shield's 20 and 2, and the bonus of 3.
    EXPECT_EQ(effectiveDef(), 33);

    hero.def = 7000;
    config().setGameDEFUP(0.5F);
    // 7025 and a half as much again would be 10537.
    EXPECT_EQ(effectiveDef(), 9999);

    hero.hp = 80;
    hero.hpBonus = 30;
    // 80 and 30 make 110, but hpMax is 100.
    EXPECT_EQ(effectiveHp(), 100);

    hero.gold = kMaxGold - 1;
    gainGold(500);
    EXPECT_EQ(hero.gold, kMaxGold);
}

}  // namespace
