/*
 * Sells bundles of one carried item for gold. good_ is read from the configuration when the layer
 * is constructed, so it must be set before that. BuyPropXML() gathers the texts and prices,
 * addGoods() lays them out, and a tap runs BuyPropMenu(), which checks the purse, takes the price
 * and has BuyPropType() credit the item. A purchase does not touch the gold label, which
 * MenuPriority() rewrites each frame.
 */
#include "shops/CGameBuyPropLayer.h"

#include <algorithm>

#include "shell/CGamePromptDialogBoxLayer.h"
#include "shops/ShopPanels.h"
#include "widgets/GoldNumber.h"

namespace {

constexpr int kPriority = -132;
constexpr int kBundleMenuTag = 800;
constexpr int kTextTag = 1000;
constexpr ButtonLook kBundleButton{"button_TONGYONG_3.png", "button_TONGYONG_4.png"};

struct Prop {
    Gid good;
    const char* element;  // of its description, and the stem of its offers' and prices' elements
    // Points to the item's counter in the hero's record, so one purchase path serves every good in
    // kProps.
    int SGameRole::*carried;
};

constexpr std::array kProps{
    Prop{gid::Cross, "CROSS", &SGameRole::crossCount},
    Prop{gid::ReturnHome, "GOHOME", &SGameRole::goHomeCount},
    Prop{gid::Feather, "FLY", &SGameRole::flyCount},
};

const Prop* propFor(Gid good) {
    const auto* prop = std::ranges::find(kProps, good, &Prop::good);
    return prop == kProps.end() ? nullptr : prop;
}

Vec2 BuyPropMenuPos(const Node& panel, int row) {
    // Rows go down in steps of 132, which puts them at 474, 342 and 210.
    return {static_cast<int>(panel.width() / 2), 474 - 132 * row};
}

}  // namespace

std::unique_ptr<Scene> CGameBuyPropLayer::scene() {
    return engine::sceneOf<CGameBuyPropLayer>();
}

CGameBuyPropLayer::CGameBuyPropLayer() : ModalLayer(leavingKeysAlone({.priority = kPriority})) {}

void CGameBuyPropLayer::init() {
    addPanelSheets();
    Sprite& panel = addPanel("TONGYONGKUANG_CHANG.png");
    gold_ = &addGoldLabel(panel);
    // For a good that is not in kProps the panel keeps just the purse and the back button.
    if (const auto goods = BuyPropXML(good_)) addGoods(panel, *goods);
    addButton(panel, kBackButton, {panel.width() / 2, 22}, [this] { CloseMenu(); });
    schedule<&CGameBuyPropLayer::MenuPriority>();
}

std::optional<CGameBuyPropLayer::Goods> CGameBuyPropLayer::BuyPropXML(Gid good) {
    const Prop* prop = propFor(good);
    if (prop == nullptr) return std::nullopt;
    Goods goods{.description = eventXml().text(prop->element)};
    // The document numbers the bundles from 1, the smallest.
    int number = static_cast<int>(goods.bundles.size());
    // The array is filled from the top, so the number runs down from 3: the first pass for the
    // cross reads CROSS3PRICE and BUY3CROSS. The decrement waits for the second name because both
    // need the same number.
    for (Bundle& bundle : goods.bundles) {
        const Record terms = eventXml().child(engine::format("%s%dPRICE", prop->element, number).c_str());
        const std::string offer = engine::format("BUY%d%s", number--, prop->element);
        bundle = {eventXml().text(offer.c_str()), terms.number("COST"), terms.number("NUMBER")};
    }
    return goods;
}

void CGameBuyPropLayer::addGoods(Node& panel, const Goods& goods) {
    Sprite& showcase = addPicture(panel, "menu_background_1.png", {panel.width() / 2, 702});
    addPicture(showcase, smallPicture(good_), showcase.size().centre()).setScale(2);
    addLabel(panel, goods.description, {30, kBlack, {530, 42}, Align::Centre}, {120, 550}, 0, kTextTag);

    constexpr TextLook kOfferLook{35, kBlack, {272, 80}, Align::Centre, VAlign::Centre};
    for (int row = 0; row < std::ssize(goods.bundles); ++row) {
        const Bundle& bundle = goods.bundles[row];
        const Vec2 place = BuyPropMenuPos(panel, row);
        // The bundle is copied into the callback, because goods is a local of init() and is gone
        // by the time of a tap.
        const auto buy = [this, bundle] { BuyPropMenu(bundle); };
        addButton(panel, kBundleButton, place, buy, 0, kBundleMenuTag);
        addLabel(panel, bundle.offer, kOfferLook, {244, place.y - 44}, 0, kTextTag);
    }
}

void CGameBuyPropLayer::BuyPropMenu(const Bundle& bundle) {
    // A purse that equals the price passes and ends at 0. A smaller one is left as it was, and the
    // prompt opens instead.
    if (heroRecord().gold < bundle.price) return TurnPromptDialogBox(box_code::NotEnoughGold);
    heroRecord().gold -= bundle.price;
    BuyPropType(bundle.count);
}

void CGameBuyPropLayer::BuyPropType(int count) const {
    if (const Prop* prop = propFor(good_)) heroRecord().*prop->carried += count;
}

void CGameBuyPropLayer::TurnPromptDialogBox(int code) {
    setGamePromptDialogBoxLayer(&openPromptBox(*this, code));
}

void CGameBuyPropLayer::MenuPriority() {
    showValue(*gold_, heroRecord().gold);
}
