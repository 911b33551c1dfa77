#include "combat/CGameUpgradeEquipmentYinDaoLayer.h"

#include <array>

#include "combat/CGameBagJianLayer.h"
#include "combat/Guide.h"
#include "widgets/ChildOfKind.h"
#include "widgets/Guard.h"
#include "widgets/TopBar.h"

namespace {

constexpr int TagArrow = 502;

struct Page {
    const char* text;
    float bubbleHeights;  // above the middle of the window
    Vec2 arrowOffset;     // from the centre of the button
    float arrowTurn;
    const char* logged;  // when the button is touched
};
constexpr std::array kPages{
    Page{"ENHANCEGUIDE00", 0, {16, -40}, 0, "跳不过去了啊0000000"},
    Page{"ENHANCEGUIDE01", -1.5F, {0, 72}, -180, "跳不过去了啊11111111"},
    Page{"ENHANCEGUIDE02", 1},
};

}  // namespace

// It holds the keys, since a pause screen beneath it could not be touched. The sword screen, which is
// still open when the tour ends, hands them back.
CGameUpgradeEquipmentYinDaoLayer::CGameUpgradeEquipmentYinDaoLayer()
    : ModalLayer({.priority = touch_priority::Tutorial, .keysOnClose = std::nullopt}) {}

void CGameUpgradeEquipmentYinDaoLayer::init() {
    engine::log("进入引导界面");
    YinDaoXml();
    // The buttons go on signalling after the tour, and a signal left from then would skip its first step.
    config().setGameUpgradeEquipmentYinDaoLayer(false);
    bubble_ = &guide::addBubble(*this);
    scheduleUpdate();
}

void CGameUpgradeEquipmentYinDaoLayer::YinDaoXml() {
    for (int page = 0; page < StepCount; ++page) guideTexts[page] = eventXml().text(kPages[page].text);
}

void CGameUpgradeEquipmentYinDaoLayer::onEnter() {
    ModalLayer::onEnter();
    showStep();
}

void CGameUpgradeEquipmentYinDaoLayer::update(float /*elapsed*/) {
    if (!config().getGameUpgradeEquipmentYinDaoLayer()) return;
    config().setGameUpgradeEquipmentYinDaoLayer(false);
    if (lastStep()) return;
    ++step;
    showStep();
}

const Node* CGameUpgradeEquipmentYinDaoLayer::openButton() const {
    if (step == OpenSword) {
        const auto* topBar = childOfKind<TopBar>(*parent());
        return topBar != nullptr ? topBar->swordButton() : nullptr;
    }
    const auto* swordScreen = step == Strengthen ? childOfKind<CGameBagJianLayer>(*parent()) : nullptr;
    return swordScreen != nullptr ? &swordScreen->strengthenButton() : nullptr;
}

void CGameUpgradeEquipmentYinDaoLayer::showStep() {
    guide::placeBubble(*bubble_, kPages[step].bubbleHeights);
    guide::say(*bubble_, guideTexts[step], 24, VAlign::Top);
    removeChildByTag(TagArrow);
    if (const Node* button = openButton()) pointAt(*button);
}

void CGameUpgradeEquipmentYinDaoLayer::pointAt(const Node& button) {
    const Vec2 at = worldToLocal(button.boundsInWorld().centre()) + kPages[step].arrowOffset;
    Sprite& arrow = addPictureFile(*this, "help_arrow.png", at, guide::kZ, TagArrow);
    arrow.setRotation(kPages[step].arrowTurn);
    arrow.runAction(act::forever(act::sequence(act::moveBy(0.5F, {0, 10}), act::moveBy(0.5F, {0, -10}))));
}

bool CGameUpgradeEquipmentYinDaoLayer::ccTouchBegan(const Touch& touch) {
    engine::log("这是哪个界面的");
    const Node* button = openButton();
    if (button == nullptr || !button->boundsInWorld().contains(touch.location)) return true;
    engine::log("%s", kPages[step].logged);
    return false;
}

void CGameUpgradeEquipmentYinDaoLayer::ccTouchEnded(const Touch& /*touch*/) {
    if (!lastStep()) return;
    lowerGuard();
    close();
}
