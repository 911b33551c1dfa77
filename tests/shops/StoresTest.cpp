/*
 * Buys in the stores: the door keeper's shop, the coin screen that covers it, the page of free
 * coins, the prop store and the gold store. The tests set the hero's gold, press a buy button and
 * compare the gold, the goods and the prices with the event document. The coin screen's extra
 * offers depend on methods that the host provides, so one test installs its own. The shop is
 * opened from the hub, while several of the others are opened directly.
 */
#include "ShopsTest.h"
#include "engine/host/HostMethods.h"
#include "shops/CGameBuyGoldLayer.h"
#include "shops/CGameBuyPropLayer.h"
#include "shops/CGameBuyZimGoldLayer.h"
#include "shops/CGameShopBuyLayer.h"
#include "shops/worktofree.h"
#include "state/Hero.h"

namespace {

using testing::ElementsAre;

constexpr const char* kBuy = "btn_buya1.png";
constexpr const char* kCoins = "btn_gocoin1.png";
constexpr const char* kFreeCoins = "menu_btn_tastcoin.png";
constexpr const char* kOfferWall = "coin_btn_tastcoin.png";
constexpr const char* kBundle = "button_TONGYONG_3.png";

class StoresTest : public ShopsTest {
protected:
    // The host methods outlive a test, so they are cleared here even if a check has failed.
    // Otherwise the next test would find free coins on offer.
    ~StoresTest() override { engine::HostMethods::install({}); }

    bool showsCoinScreen() { return game().find<CGameBuyZimGoldLayer>() != nullptr; }
};

TEST_F(StoresTest, EachGoodIsDeliveredGetsDearerAndIsSaved) {
    // In the order of the rows on the screen, because the row number also picks the button and the
    // expected sounds.
    const std::array elements{"BUYSMALLHP", "BUYBIGHP", "BUYREDGEM", "BUYBLUEGEM", "BUYCROSS"};
    const SGameRole before = hero();
    int gold = hero().gold = 50'000;
    std::vector<int> prices;
    tapPrincess(gid::DoorKeeper);
    look("shop");
    for (int row = 0; row < 5; ++row) {
        const Record terms = eventXml().child(elements[row]);
        takeSounds();
        game().press(button(kBuy, row));
        // The first three rows play the sound once and the last two play it twice.
        EXPECT_EQ(takeSounds(), std::vector<std::string>(row < 3 ? 1 : 2, "buy.mp3"));
        gold -= terms.number("PRICE");
        // A purchase raises the price by PLUS, and the row must show the new price at once.
        prices.push_back(terms.number("PRICE") + terms.number("PLUS"));
        EXPECT_TRUE(game().shows(std::to_string(gold)) && game().shows(std::to_string(prices.back())));
    }

    // Prices and goods are read back from the saved state. The potions and the cross lie in the
    // bag, while the gems go straight into attack and defence and leave no item.
    const CGameConfig& state = saved();
    EXPECT_EQ(prices, (std::vector{state.getGameShopBuySmallBlood(), state.getGameShopBuyBigBlood(),
                                   state.getGameShopBuyRedGem(), state.getGameShopBuyBlueGem(),
                                   state.getGameShopBuyFuHuo()}));
    EXPECT_EQ(hero().gold, gold);
    EXPECT_THAT(hero().items, ElementsAre(SItems{151, 1}, SItems{152, 1}, SItems{222, 1}));
    EXPECT_EQ(hero().att, before.att + monsterRecord(153).number("ATT"));
    EXPECT_EQ(hero().def, before.def + monsterRecord(154).number("DEF"));
}

TEST_F(StoresTest, APriceStopsAtItsCapAndTheLastCoinCanBeSpent) {
    overrideEvents("<BUYSMALLHP><PRICE>10</PRICE><PLUS>4</PLUS><MAX>15</MAX></BUYSMALLHP>");
    start(kTallWindow);
    // The prices run 10, 14, 15, 15: the third would be 18 and stops at the cap. Four purchases
    // use up the 54 gold to the last coin, and the fifth press finds the button disabled.
    hero().gold = 10 + 14 + 15 + 15;
    tapPrincess(gid::DoorKeeper);
    look("shop");
    for (int press = 0; press < 5; ++press) game().press(button(kBuy, 0));
    EXPECT_EQ(hero().gold, 0);
    EXPECT_THAT(hero().items, ElementsAre(SItems{151, 4}));
    EXPECT_FALSE(button(kBuy, 0).isEnabled());
    hero().gold = 15;
    // The button looks at the gold again on the next frame, so it comes back without a purchase.
    game().step();
    EXPECT_TRUE(button(kBuy, 0).isEnabled());
    game().press(kClose);
    EXPECT_EQ(game().find<CGameShopBuyLayer>(), nullptr);
    expectBackInHub();
}

TEST_F(StoresTest, TheCoinScreenCoversTheShopAndFollowsTheGold) {
    hero().gold = 500;
    tapPrincess(gid::DoorKeeper);
    // The shop has two buttons that lead to the same coin screen, and both must behave alike.
    for (const char* opener : {kCoins, "btn_buycoin1.png"}) {
        game().press(opener);
        ASSERT_TRUE(showsCoinScreen());
        EXPECT_FALSE(game().shows(kFreeCoins));
        look("coins");
        // With the coin screen on top, these presses must not spend any gold.
        game().press(button(kBuy, 0));
        game().press(kCoins);
        EXPECT_EQ(hero().gold, 500);
        takeSounds();
        game().press(kClose);
        EXPECT_THAT(takeSounds(), ElementsAre("closeBag.wav"));
        EXPECT_FALSE(showsCoinScreen());
        // The shop is still open beneath, so the back key must stay with it and not return to the
        // map.
        EXPECT_EQ(config().backKeyOwner, KeyOwner::Modal);
    }

    // This flag makes the coin screen open without a button. Its label follows the hero's gold on
    // the next frame but shows no more than 999999, here for 1,000,200.
    config().setGameAddBuyZimGold(true);
    hero().gold = 1;
    game().wait(0.1);
    hero().gold = 1'000'200;
    game().step();
    const Node* panel = game().find<CGameBuyZimGoldLayer>()->children().front().get();
    EXPECT_EQ(panel->childByTag(1010)->content(), "999999");
    game().press(kClose);
    EXPECT_FALSE(showsCoinScreen());
}

TEST_F(StoresTest, FreeCoinsAreOfferedAsFarAsTheHostHasThem) {
    bool hasWall = false;
    // hasWall is captured by reference, so changing it below changes the answer to later lookups.
    // The method handed out keeps the answer of its own lookup, so the offer has to be opened
    // again to see the change.
    engine::HostMethods::install([&hasWall](const engine::HostMethodName& name) -> engine::HostMethod {
        const bool answer = name.method == "c2d_freeCoin" || hasWall;
        return [answer](const auto&) { return answer; };
    });
    game().open<CGameBuyZimGoldLayer>();
    look("coins-free");
    game().press(kFreeCoins);
    EXPECT_FALSE(game().shows(kOfferWall));
    game().press("coin_btn_close.png");
    EXPECT_EQ(game().find<worktofree>(), nullptr);

    hasWall = true;
    game().press(kFreeCoins);
    look("free-coins");
    EXPECT_FALSE(game().shows("coin_btn_vcrcoin.png"));
    game().press(kOfferWall);
    // This is not the free coin page's own close button, which is coin_btn_close.png, so the page
    // must still be there afterwards.
    game().press(kClose);
    EXPECT_NE(game().find<worktofree>(), nullptr);
}

TEST_F(StoresTest, ThePropStoreSellsBundlesThatAreCarriedOutsideTheBag) {
    const std::tuple<Gid, std::string, int SGameRole::*> props[]{{222, "CROSS", &SGameRole::crossCount},
                                                                 {223, "GOHOME", &SGameRole::goHomeCount},
                                                                 {224, "FLY", &SGameRole::flyCount}};
    for (const auto& [good, stem, carried] : props) {
        config().setGameBuyPropGID(good);
        game().open<CGameBuyPropLayer>();
        for (const std::string bundle : {"1", "2", "3"}) {
            // The names are put together from the good and the bundle: CROSS and 2 give
            // CROSS2PRICE for the terms and BUY2CROSS for the text.
            const Record terms = eventXml().child((stem + bundle + "PRICE").c_str());
            const Node* offer = game().find(eventXml().text(("BUY" + bundle + stem).c_str()));
            hero().*carried = 1;
            // One coin short, so the first tap is refused. The increment two lines on supplies the
            // missing coin after the old amount has been checked, and the second tap spends
            // everything.
            hero().gold = terms.number("COST") - 1;
            game().tap(offer->boundsInWorld().centre());
            EXPECT_EQ(dismissBox(), 9017);
            EXPECT_TRUE(game().shows(std::to_string(hero().gold++)));
            game().tap(offer->boundsInWorld().centre());
            EXPECT_EQ(hero().gold, 0);
            EXPECT_EQ(hero().*carried, 1 + terms.number("NUMBER"));
        }
        look("prop-store");
        game().press(kBack);
        EXPECT_EQ(game().find<CGameBuyPropLayer>(), nullptr);
    }
    // The bundles raise the hero's carried counts and must not appear as items in the bag.
    EXPECT_THAT(hero().items, testing::IsEmpty());
}

// A good without bundles gives an empty store: no offers are shown, a tap in the middle buys
// nothing and the back button still works.
TEST_F(StoresTest, ThePropStoreOffersNothingOfAnyOtherGood) {
    hero().gold = 5000;
    config().setGameBuyPropGID(gid::SmallPotion);
    game().open<CGameBuyPropLayer>();
    EXPECT_FALSE(game().shows(kBundle));
    game().tap(winCentre());
    game().press(kBack);
    EXPECT_EQ(hero().gold, 5000);
}

TEST_F(StoresTest, OnlyTheRightButtonClosesTheGoldStore) {
    game().show(CGameBuyGoldLayer::scene);
    look("gold-store");
    // The other button is pressed first and must leave the store open. If it closed the store, the
    // right button would no longer be there to press.
    game().press("button_Y1.png");
    game().press("button_B1.png");
    EXPECT_EQ(game().find<CGameBuyGoldLayer>(), nullptr);
}

}  // namespace
