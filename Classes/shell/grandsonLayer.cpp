/*
 * Gives out the holiday prize. whichTeseuter() is to be called once after opening, as it both
 * awards the coins and builds the panel. A key press goes back to the holiday popup, whereas the
 * button ends both.
 */
#include "shell/grandsonLayer.h"

#include "engine/core/Random.h"
#include "shell/HolidayEvent.h"
#include "shell/NoticePanel.h"

namespace {

constexpr std::array kPrizes{30, 50, 80, 100, 300};

}  // namespace

// Ahead of the holiday popup's buttons.
grandsonLayer::grandsonLayer()
    : TitleAlert(KeyOwner::HolidayPrize, KeyOwner::Holiday, touch_priority::Alert - 1) {}

void grandsonLayer::whichTeseuter() {
    const int coins = kPrizes[engine::random::entropy() % kPrizes.size()];
    // The coins and the claim are recorded before the panel is shown, so leaving by a key loses
    // nothing.
    heroRecord().gold += coins;
    config().SaveConfig();
    holiday::recordClaim();

    Sprite& panel = addNotice();
    const TextLook look{.size = 26, .box = {400, 100}, .align = Align::Centre, .anchor = kCentreAnchor};
    addLabel(panel, engine::format("恭喜您获得%d晶币，\n更多活动请关注星阶公众号。", coins), look,
             {240, 184});
    addButton(panel, kOkButton, {240, 70}, [this] { done(); });
}

void grandsonLayer::done() {
    // This path calls close() on neither popup, so it names the title as key owner itself.
    // Removing the parent takes this child with it.
    config().backKeyOwner = KeyOwner::Title;
    parent()->removeFromParent();
}
