/*
 * Shows one random hint at a time. init() calls runTips() once and then leaves it to a timer; each
 * call makes a fresh label that fades in, waits, fades out and removes itself.
 */
#include "shell/TipsLayer.h"

#include <array>

#include "engine/core/Random.h"
#include "widgets/Builders.h"

namespace {

constexpr std::array kHints{
    "使用飞羽可以立即回到前厅,真心方便。",
    "小血瓶居家旅行必备,请大量携带。",
    "大血瓶一次补充一半的HP,高性价比。",
    "有了复活十字架,面对再强的敌人也不害怕。",
    "使用飞羽可以在各区域自由穿行。",
    "武器可以通过强化提升攻击力。",
    "盾牌可以通过强化提升防御力。",
    "血量不足的时候请及时补充。",
    "红宝石可以增加攻击力.",
    "蓝宝石可以增加防御力.",
    "收集齐六个灵石就可以升级剑.",
    "收集齐六个符石就可以升级盾.",
    "铁花公主可以升级你的剑和盾.",
    "算珠公主出售各种好商品.",
    "公主可以提供各种有用的帮助.",
    "勇往直前,永不退缩.",
};

}  // namespace

void TipsLayer::init() {
    constexpr float kSecondsPerHint = 8;
    runTips();
    schedule<&TipsLayer::runTips>(kSecondsPerHint);
}

void TipsLayer::runTips() {
    // Draws again until the index differs, so no hint comes twice running. As lastHint_ starts at
    // 0, the first hint shown is never entry 0.
    const std::size_t previous = lastHint_;
    while (lastHint_ == previous) lastHint_ = engine::random::entropy() % kHints.size();

    Label& hint = addLabel(*this, kHints[lastHint_], {.size = 26, .color = kWhite, .anchor = kCentreAnchor},
                           {winCentre().x, 40});
    hint.setOpacity(0);
    // The label lives 1 + 5 + 1 = 7 seconds, so it is gone before the next one comes at 8.
    hint.runAction(act::sequence(act::fadeIn(1), act::delay(5), act::fadeOut(1),
                                 act::call([&hint] { tipsCallF(hint); })));
}

void TipsLayer::tipsCallF(Label& hint) {
    hint.removeFromParent();
}
