#include "shops/CGameBuyPropLayer.h"

#include <algorithm>

#include "shell/CGamePromptDialogBoxLayer.h"
#include "shops/ShopPanels.h"
#include "widgets/GoldNumber.h"

namespace {

constexpr int kPriority = -132;
constexpr int kBundleCount = 3;
constexpr int kBundleMenuTag = 800;
constexpr int kTextTag = 1000;
constexpr ButtonLook kBundleButton{"button_TONGYONG_3.png", "button_TONGYONG_4.png"};

}  // namespace

struct CGameBuyPropLayer::Prop {
    Gid good;
    const char* element;  // of its description, and the stem of its offers' and prices' elements
    int SGameRole::*carried;
};

const CGameBuyPropLayer::Prop* CGameBuyPropLayer::propFor(Gid good) {
    static constexpr std::array kProps{
        Prop{gid::Cross, "CROSS", &SGameRole::crossCount},
        Prop{gid::ReturnHome, "GOHOME", &SGameRole::goHomeCount},
        Prop{gid::Feather, "FLY", &SGameRole::flyCount},
    };
    const auto* prop = std::ranges::find(kProps, good, &Prop::good);
    return prop == kProps.end() ? nullptr : prop;
}

std::unique_ptr<Scene> CGameBuyPropLayer::scene() {
    return engine::sceneOf<CGameBuyPropLayer>();
}

CGameBuyPropLayer::CGameBuyPropLayer() : ModalLayer(leavingKeysAlone({.priority = kPriority})) {}

void CGameBuyPropLayer::init() {
    addServiceSheets();
    Sprite& panel = addPanel("TONGYONGKUANG_CHANG.png");
    gold_ = &addGoldLabel(panel);
    if (const Prop* prop = propFor(config().getGameBuyPropGID())) addGoods(panel, *prop);
    addButton(panel, kBackButton, {panel.width() / 2, 22}, [this] { close(); });
    scheduleUpdate();
}

void CGameBuyPropLayer::addGoods(Node& panel, const Prop& prop) {
    const float middle = panel.width() / 2;
    Sprite& showcase = addPicture(panel, "menu_background_1.png", {middle, 702});
    addPicture(showcase, smallPicture(prop.good), showcase.size().centre()).setScale(2);
    addLabel(panel, eventXml().text(prop.element), {30, kBlack, {530, 42}, Align::Centre}, {120, 550}, 0,
             kTextTag);

    // Bundles are numbered from 1, the smallest, which lies at the bottom.
    for (int bundle = 1; bundle <= kBundleCount; ++bundle) {
        const auto y = static_cast<float>(78 + 132 * bundle);
        const auto buy = [this, &prop, bundle] { BuyPropMenu(prop, bundle); };
        addButton(panel, kBundleButton, {middle, y}, buy, 0, kBundleMenuTag);
        const std::string offer = eventXml().text(engine::format("BUY%d%s", bundle, prop.element).c_str());
        addLabel(panel, offer, {35, kBlack, {272, 80}, Align::Centre, VAlign::Centre}, {244, y - 44}, 0,
                 kTextTag);
    }
}

void CGameBuyPropLayer::BuyPropMenu(const Prop& prop, int bundle) {
    const Record terms = eventXml().child(engine::format("%s%dPRICE", prop.element, bundle).c_str());
    SGameRole& hero = heroRecord();
    const int price = terms.number("COST");
    if (hero.gold < price) return setGamePromptDialogBoxLayer(&openPromptBox(*this, box_code::NotEnoughGold));
    hero.gold -= price;
    hero.*prop.carried += terms.number("NUMBER");
}

void CGameBuyPropLayer::update(float /*elapsed*/) {
    showValue(*gold_, heroRecord().gold);
}
