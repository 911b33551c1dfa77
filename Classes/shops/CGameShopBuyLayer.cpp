/*
 * Sells the goods of one table for gold, each at a price that lives in the config. init builds a
 * row for each good, and a row's index is all that a purchase needs to find the price, its setter
 * and the delivery in kGoods. A purchase changes only the config and the hero's record, never the
 * widgets. The screen catches up by polling: MenuPriority enables the buttons, and update redraws
 * the purse and the prices.
 */
#include "shops/CGameShopBuyLayer.h"

#include <utility>

#include "shops/CGameBuyZimGoldLayer.h"
#include "shops/ShopPanels.h"
#include "shops/ShopRules.h"
#include "state/Hero.h"
#include "widgets/BoxCodes.h"
#include "widgets/CGameAudio.h"
#include "widgets/DigitFonts.h"
#include "widgets/GoldNumber.h"

namespace {

constexpr int kPanelTag = 400;
constexpr int kFirstButtonTag = box_code::GoodSmallPotion;
constexpr int kFirstPriceTag = 442;
constexpr int kCoinScreenZ = 10;
constexpr ButtonLook kBuyButton{"btn_buya1.png", "btn_buya2.png", "btn_buyg.png"};
constexpr ButtonLook kEarnButton{"btn_buycoin1.png", "btn_buycoin2.png"};

using C = CGameConfig;
// The price and its rules are reached through pointers to config members, so one purchase routine
// serves all goods.
struct Good {
    Gid item;
    int (C::*price)() const;
    void (C::*setPrice)(int);
    int (C::*rise)() const;
    int (C::*cap)() const;
    bool ringsTwice = false;
};

// The order here is the order of the rows, and so of the button and price tags. An entry left out
// would still exist, with null member pointers, because the array's size is fixed by
// kShopGoodCount.
constexpr std::array<Good, C::kShopGoodCount> kGoods{{
    {gid::SmallPotion, &C::getGameShopBuySmallBlood, &C::setGameShopBuySmallBlood,
     &C::getGameShopBuySmallBloodaddGold, &C::getGameShopBuySmallBloodaddGoldMAX},
    {gid::BigPotion, &C::getGameShopBuyBigBlood, &C::setGameShopBuyBigBlood,
     &C::getGameShopBuyBigBloodaddGold, &C::getGameShopBuyBigBloodaddGoldMAX},
    {gid::RedGem, &C::getGameShopBuyRedGem, &C::setGameShopBuyRedGem, &C::getGameShopBuyRedGemaddGold,
     &C::getGameShopBuyRedGemaddGoldMAX},
    {gid::BlueGem, &C::getGameShopBuyBlueGem, &C::setGameShopBuyBlueGem, &C::getGameShopBuyBlueGemaddGold,
     &C::getGameShopBuyBlueGemaddGoldMAX, true},
    {gid::Cross, &C::getGameShopBuyFuHuo, &C::setGameShopBuyFuHuo, &C::getGameShopBuyFuHuoaddGold,
     &C::getGameShopBuyFuHuoaddGoldMAX, true},
}};

int priceOf(int index) {
    return (config().*kGoods[index].price)();
}

// Row 0 stands at y 734 and each further row 88 lower, so row 4 is at 734 - 352 = 382.
Vec2 BuyPropMenuPos(int index) {
    return {496, 734 - 88 * index};
}

// What a gem adds to its value.
int XMLItemNumber(Gid gem) {
    return monsterRecord(gem).number(gem == gid::RedGem ? "ATT" : "DEF");
}

// Gems raise the hero's attack or defence at once and never reach the bag; the other goods are put
// into it.
void deliver(Gid item) {
    switch (item) {
        case gid::RedGem: heroRecord().att += XMLItemNumber(item); break;
        case gid::BlueGem: heroRecord().def += XMLItemNumber(item); break;
        default: addToBag(item); break;
    }
}

}  // namespace

void CGameShopBuyLayer::init() {
    addSharedSheets();
    Sprite& panel = addPanel("img_bg_shop.png", 0, kPanelTag);
    addPicture(panel, "img_text_shop1.png", {240, 556});
    addPicture(panel, "img_text_shop3.png", {240, 232});
    engine::log("go shop");
    for (int index = 0; index < std::ssize(rows_); ++index) addRow(panel, index);
    // Sets the buttons right away, before the first scheduled call.
    MenuPriority();
    addButton(panel, kEarnButton, {296, 92}, [this] { menuGoldCallBack(); });
    addButton(panel, kCoinButton, {460, 836}, [this] { menuGoldCallBack(); });
    gold_ = &GoldNumber::addTo(panel, {424, 818}, 2, kGoldTag);
    addCloseButton(
        panel, [this] { menuCloseCallback(); }, kCloseButtonRise);
    schedule<&CGameShopBuyLayer::MenuPriority>();
    scheduleUpdate();
}

void CGameShopBuyLayer::addRow(Node& panel, int index) {
    const Vec2 place = BuyPropMenuPos(index);
    const int tag = kFirstButtonTag + index;
    const auto buy = [index] { BuyPropMenuCallBack(index); };
    Row& row = rows_[index];
    row.button = &addButton(panel, kBuyButton, place, buy, 0, tag);
    row.button->setTag(tag);
    // Must equal the text drawn below, since showPrice leaves the label alone while the two agree.
    row.shownPrice = priceOf(index);
    row.price = &addDigits(panel, std::to_string(row.shownPrice), digit_font::WeaponCoin, {328, place.y + 2},
                           0, kFirstPriceTag + index);
}

void CGameShopBuyLayer::Row::showPrice(int value) {
    // The exchange stores the new value and hands back the old one. Going from 20 to 22 sets the
    // text once; on the next frame 22 meets 22 and nothing is redrawn.
    if (std::exchange(shownPrice, value) != value) price->setText(std::to_string(value));
}

void CGameShopBuyLayer::MenuPriority() {
    for (int index = 0; index < std::ssize(rows_); ++index)
        rows_[index].button->setEnabled(heroRecord().gold >= priceOf(index));
}

void CGameShopBuyLayer::update(float /*elapsed*/) {
    // The request is lowered before the screen opens, so one request opens one screen and not one
    // on every frame.
    if (config().getGameAddBuyZimGold()) {
        config().setGameAddBuyZimGold(false);
        setGameBuyZimGoldLayer(&openModal<CGameBuyZimGoldLayer>(*this, 0));
    }
    if (gold_->refresh()) config().SaveConfig();
    for (int index = 0; index < std::ssize(rows_); ++index) rows_[index].showPrice(priceOf(index));
}

void CGameShopBuyLayer::BuyPropMenuCallBack(int index) {
    playSound(SoundBuy);
    const Good& good = kGoods[index];
    const int price = priceOf(index);
    // The button's state dates from the last MenuPriority call, so the gold is checked again. With
    // 30 gold a price of 30 passes and leaves 0.
    if (heroRecord().gold < price) return;
    if (good.ringsTwice) playSound(SoundBuy);

    // The charge uses the price read above; after the setter has run, priceOf would give the next
    // buyer's price.
    heroRecord().gold -= price;
    CGameConfig& state = config();
    (state.*good.setPrice)(raisedPrice(price, (state.*good.rise)(), (state.*good.cap)()));
    deliver(good.item);
}

void CGameShopBuyLayer::menuGoldCallBack() {
    playSound(SoundClick);
    setGameBuyZimGoldLayer(&openModal<CGameBuyZimGoldLayer>(*this, kCoinScreenZ));
}

void CGameShopBuyLayer::menuCloseCallback() {
    playSound(SoundClick);
    close();
}
