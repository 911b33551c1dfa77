// The lucky wheel.
#include "engine/core/Random.h"
#include "shops/CGameShopLayer.h"
#include "shops/ShopPanels.h"
#include "shops/ShopRules.h"
#include "state/Hero.h"
#include "widgets/BoxCodes.h"

namespace {

constexpr int kSpinPrice = 50;  // also lettered on the button
constexpr ButtonLook kSpinButton{"btn_spin_s1.png", "btn_spin_s2.png"};

// The member pointer lets one table raise different fields of the hero. The amount is either fixed
// in the row or, when amountElement is set, read from the event document.
struct Prize {
    Gid picture;
    const char* message;
    int SGameRole::*raised;
    int amount = 0;
    const char* amountElement = nullptr;  // where the event document sets the amount
};

using R = SGameRole;
// A row's index is the number that wheelSector returns, so the rows must keep the order of the
// sectors drawn on the disc.
constexpr std::array<Prize, kWheelSectors> kPrizes{{
    {gid::CoinIcon, "GETZIMCOIN", &R::gold, 0, "GETZIMCOINNUM"},
    {gid::Cross, "GETCROSS", &R::crossCount, 1},
    {gid::BombIcon, "GETBOMB", &R::bombCount, 1},
    {gid::BigPotion, "GETBIGBLOOD", &R::hp, 500},
    {gid::RedGem, "GETREDGEM", &R::att, 3},
    {gid::ExpIcon, "GETEXPTWO", &R::exp, 0, "GETEXPTWONUM"},
    {gid::CoinIcon, "GETZIMCOINTWO", &R::gold, 0, "GETZIMCOINTWONUM"},
    {gid::ReturnHome, "GETBACK", &R::goHomeCount, 1},
    {gid::Feather, "GETFLY", &R::flyCount, 1},
    {gid::SmallPotion, "GETBLOOD", &R::hp, 100},
    {gid::BlueGem, "GETBLUEGEM", &R::def, 3},
    {gid::ExpIcon, "GETEXPONE", &R::exp, 0, "GETEXPONENUM"},
}};

struct PrizeTerms {
    std::string message;
    int amount;
};

PrizeTerms FindXMLPlayMessage(const Prize& prize) {
    return {eventXml().text(prize.message),
            prize.amountElement != nullptr ? eventXml().number(prize.amountElement) : prize.amount};
}

// Gold goes through gainGold; the other prizes are added straight to the field that the row points
// at.
void award(const Prize& prize, int amount) {
    if (prize.raised == &R::gold) return gainGold(amount);
    heroRecord().*prize.raised += amount;
}

}  // namespace

void CGameShopLayer::menuPlayCallback() {
    removePanel();
    Sprite& panel = addPanel("battle_background.png", 0, TagWheel);
    addTitle(panel, "title_cj.png");
    const Vec2 axle{panel.width() / 2, 398};
    Sprite& rim = addPicture(panel, "disk_bg.png", axle, 0, TagWheel);
    // The disc is a child of the rim, hence the rim's own centre as its place. The pointer is kept
    // for menuGamePlayCallback, which reads the disc's angle and turns it.
    disc_ = &addPicture(rim, "disk_bg_1.png", rim.size().centre(), 0, TagWheel);
    addPicture(panel, "disk_bg_2.png", axle);
    addCoin(addButton(panel, kSpinButton, {axle.x, 132}, [this] { menuGamePlayCallback(); }));
    addBackButton(panel, [this] { menuCloseCallback(); });
}

void CGameShopLayer::menuGamePlayCallback() {
    engine::random::seedFromClock();
    // A press while the disc turns or the result is shown ends here, before any gold is taken.
    if (wheel_ != Wheel::Ready) return;
    if (heroRecord().gold < kSpinPrice || config().getGameShopPlayDayNumber() == 0) {
        return TurnPromptDialogBox(box_code::NotEnoughGold);
    }
    wheel_ = Wheel::Turning;
    heroRecord().gold -= kSpinPrice;

    constexpr int kTurn = 360;
    const int extra = engine::random::next() % kTurn;
    // The prize is settled before the disc moves. The seven whole turns below do not change the
    // sector, so the present angle and the extra degrees are enough: from 0 with 100 extra, (100 +
    // 15) / 30 gives sector 3, the big potion.
    config().setGameShopPlayNumber(wheelSector(extra + static_cast<int>(disc_->rotation())));
    // The callback stands last in the sequence, so the prize is handed over only after both turns.
    disc_->runAction(act::sequence(act::rotateBy(3, 6 * kTurn),
                                   act::rotateBy(3, static_cast<float>(extra + kTurn), 3),
                                   act::call([this] { GamePlayActionCallBack(); })));
}

// The sector comes from the config, where menuGamePlayCallback stored it before the spin; nothing
// is drawn again here.
void CGameShopLayer::GamePlayActionCallBack() {
    wheel_ = Wheel::ResultShown;
    const Prize& prize = kPrizes.at(config().getGameShopPlayNumber());
    const PrizeTerms terms = FindXMLPlayMessage(prize);
    ShowReceiveRewardsMessage(prize.picture, terms.message);
    award(prize, terms.amount);
}
