#include "shops/CGameShopBuyLayer.h"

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
constexpr ButtonLook kBuyButton{"btn_buya1.png", "btn_buya2.png", "btn_buyg.png"};
constexpr ButtonLook kEarnButton{"btn_buycoin1.png", "btn_buycoin2.png"};

using C = CGameConfig;
struct Good {
    Gid item;
    int (C::*price)() const;
    void (C::*setPrice)(int);
    int (C::*rise)() const;
    int (C::*cap)() const;
    bool ringsTwice = false;
};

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

void deliver(Gid item) {
    switch (item) {
        case gid::RedGem: heroRecord().att += monsterRecord(item).number("ATT"); break;
        case gid::BlueGem: heroRecord().def += monsterRecord(item).number("DEF"); break;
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
    addButton(panel, kEarnButton, {296, 92}, [this] { menuGoldCallBack(); });
    addButton(panel, kCoinButton, {460, 836}, [this] { menuGoldCallBack(); });
    gold_ = &GoldNumber::addTo(panel, {424, 818}, 2, kGoldTag);
    addCloseButton(
        panel, [this] { menuCloseCallback(); }, kCloseButtonRise);
    scheduleUpdate();
}

void CGameShopBuyLayer::addRow(Node& panel, int index) {
    const auto y = static_cast<float>(734 - 88 * index);
    const int tag = kFirstButtonTag + index;
    Row& row = rows_[index];
    row.button = &addButton(
        panel, kBuyButton, {496, y}, [index] { BuyPropMenuCallBack(index); }, 0, tag);
    row.button->setTag(tag);
    row.shownPrice = priceOf(index);
    row.price = &addDigits(panel, std::to_string(row.shownPrice), digit_font::WeaponCoin, {328, y + 2}, 0,
                           kFirstPriceTag + index);
    refreshRow(index);
}

void CGameShopBuyLayer::refreshRow(int index) {
    Row& row = rows_[index];
    const int price = priceOf(index);
    if (price != row.shownPrice) row.price->setText(std::to_string(price));
    row.shownPrice = price;
    row.button->setEnabled(heroRecord().gold >= price);
}

void CGameShopBuyLayer::update(float /*elapsed*/) {
    if (config().getGameAddBuyZimGold()) {
        config().setGameAddBuyZimGold(false);
        setGameBuyZimGoldLayer(&openModal<CGameBuyZimGoldLayer>(*this, 0));
    }
    if (gold_->refresh()) config().SaveConfig();
    for (int index = 0; index < std::ssize(rows_); ++index) refreshRow(index);
}

void CGameShopBuyLayer::BuyPropMenuCallBack(int index) {
    playSound(SoundBuy);
    const Good& good = kGoods[index];
    const int price = priceOf(index);
    if (heroRecord().gold < price) return;
    if (good.ringsTwice) playSound(SoundBuy);

    heroRecord().gold -= price;
    CGameConfig& state = config();
    (state.*good.setPrice)(raisedPrice(price, (state.*good.rise)(), (state.*good.cap)()));
    deliver(good.item);
}

void CGameShopBuyLayer::menuGoldCallBack() {
    playSound(SoundClick);
    setGameBuyZimGoldLayer(&openModal<CGameBuyZimGoldLayer>(*this, 10));
}

void CGameShopBuyLayer::menuCloseCallback() {
    playSound(SoundClick);
    close();
}
