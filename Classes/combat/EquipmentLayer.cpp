/*
 * Runs the strengthening screen for one piece of gear, with all that differs between kinds of gear
 * taken from gear_. A tap goes to StrengthenMenu, which judges the request and raises a flag in
 * the game state; update finds the flag, takes the gold, raises level and bonus, and has
 * showProgress redraw them. A second flag makes update open the coin screen. update relies on the
 * widgets that addNumbers creates, so it is scheduled last.
 */
#include "combat/EquipmentLayer.h"

#include <array>

#include "combat/Panels.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "shops/CGameBuyZimGoldLayer.h"
#include "widgets/CGameAudio.h"
#include "widgets/DigitFonts.h"
#include "widgets/GoldNumber.h"
#include "widgets/SharedSheets.h"

namespace {

enum Tag : int { TagStoneMenu = 0, TagPanel = 810, TagGold = 823 };

// Ahead of the status screen that may lie beneath, and behind the coin screen.
constexpr int kTouchPriority = -133;
constexpr int kPromptZ = 0;

constexpr ButtonLook kStrengthenButton{"btn_upgrade1.png", "btn_upgrade2.png"};
constexpr Vec2 kBoardCentre{140, 192};
// The index is the stone's slot in the upgrade line: first the upper three from left to right,
// then the lower three.
constexpr std::array<Vec2, gid::StonesPerLine> GirdPos{
    {{68, 236}, {140, 276}, {212, 236}, {68, 152}, {140, 112}, {212, 152}}};

}  // namespace

EquipmentLayer::EquipmentLayer(const Gear& gear) : ModalLayer({.priority = kTouchPriority}), gear_(gear) {}

void EquipmentLayer::init() {
    addPanelSheets();
    FindXml();

    Sprite& panel = addPanel("img_popbg_weapon.png", 0, TagPanel);
    // tier() counts from 0 and the pictures from 1, so tier 0 takes the one ending in "1.png".
    addPicture(panel, gear_.namePicture + std::to_string(tier() + 1) + ".png", {116, 384});
    addPicture(panel, "img_bg_stonesix.png", kBoardCentre, 1);
    addPicture(panel, gear_.statCaption, {324, 296});
    addPicture(panel, smallPicture(gear_.item), kBoardCentre);
    addStones(panel);
    addButton(panel, kCoinButton, {460, 388}, [this] { BuyGoldMenu(); });
    addCloseButton(
        panel, [this] { CloseMenu(); }, kCloseButtonRise);
    // The button is kept because the tutorial points its arrow at it and lets touches within its
    // bounds through.
    strengthenButton_ = &addButton(panel, kStrengthenButton, {410, 92}, [this] { StrengthenMenu(); });
    addNumbers(panel);
    scheduleUpdate();
}

// The last tier has no line, and so an empty board.
void EquipmentLayer::addStones(Node& panel) {
    const auto explain = [this] { ShiMenuCallBack(); };
    for (int i = 0; i < kUpgradeLineCount; ++i) {
        // upgradeLine is a pointer to a member function of the game state, so the gear itself
        // decides which list of lines is searched.
        const UpgradeLine& line = *(config().*gear_.upgradeLine)(i);
        if (line.gid != gear_.item) continue;
        for (std::size_t slot = 0; slot < GirdPos.size(); ++slot) {
            // A stone not yet obtained leaves its place on the board empty.
            if (!line.stones[slot].obtained) continue;
            const std::string& picture = smallPicture(line.stones[slot].gid);
            addButton(panel, {picture, picture}, GirdPos[slot], explain, 0, TagStoneMenu).setScale(0.9F);
        }
    }
}

void EquipmentLayer::addNumbers(Node& panel) {
    const Tags& tags = gear_.tags;
    gold_ = &GoldNumber::addTo(panel, {424, 370}, 0, TagGold);
    level_ = &addDigitsRight(panel, "", digit_font::StatSmall, {536, 230}, 0, tags.level);
    levelBar_ = &addScaledBar(panel, "img_bar_weaponlv.png", {288, 211}, 0, tags.bar);
    const Node& stat =
        addDigits(panel, std::to_string(gear_.shownStat), digit_font::WeaponBase, {392, 284}, 0, tags.stat);
    // The bonus begins where the stat's digits end, so the stat has to be created first: at x 392
    // with a width of 60, the bonus starts at 452.
    const Vec2 afterStat = stat.position() + Vec2{stat.width(), 0};
    bonus_ = &addDigits(panel, "", digit_font::WeaponAdd, afterStat, 0, tags.bonus);
    cost_ = &addDigits(panel, "", digit_font::WeaponCoin, {476, 156}, 0, tags.cost);
    // The labels above start empty and the bar at 0; this call gives them their first values and
    // needs all of them set.
    showProgress();
}

// The level is shown against the cap of the tier, but bar and bonus count only the levels within
// it: 3 such levels at 5 each give ":15".
void EquipmentLayer::showProgress() {
    level_->setText(outOf(gear_.level, levelCap(tier())));
    levelBar_->setScale(fractionOf(inTierLevel(), kLevelsPerTier), 1);
    bonus_->setText(":" + std::to_string(inTierLevel() * terms_.add));
    cost_->setText(std::to_string(price()));
}

// An accepted request is carried out in the next frame.
void EquipmentLayer::StrengthenMenu() {
    CGameConfig& state = config();
    // The tutorial is signalled before the verdict, so a refused request moves it on as well.
    if (gear_.signalsTutorial && state.getGameUpgradeEquipmentYinDao()) {
        state.setGameUpgradeEquipmentYinDaoLayer(true);
    }
    const Strengthening verdict = judgeStrengthening(terms_, inTierLevel(), gear_.bonus, heroRecord().gold);
    if (verdict != Strengthening::Allowed) {
        playSound(SoundJiGuan);
        const bool atLimit = verdict == Strengthening::AtLimit;
        // The codes for the limit follow one another by tier, so tier 2 shows firstLimitCode + 2.
        showPrompt(atLimit ? gear_.firstLimitCode + tier() : box_code::NotEnoughGold);
        return;
    }
    playSound(SoundUpgradeEquipment);
    state.setGameStrengthenZimGold(price());
    state.setGameStrengthenAddATTorDEF(terms_.add);
    // The flag only records that a request is waiting, so two taps before the next update count as
    // one.
    state.setGameStrengthenJianorDun(true);
}

void EquipmentLayer::update(float /*elapsed*/) {
    CGameConfig& state = config();
    if (state.getGameAddBuyZimGold()) {
        state.setGameAddBuyZimGold(false);
        setGameBuyZimGoldLayer(&openModal<CGameBuyZimGoldLayer>(*this));
    }
    if (state.getGameStrengthenJianorDun()) {
        // Clearing the flag first makes each request worth exactly one level.
        state.setGameStrengthenJianorDun(false);
        // The price is taken before the level rises, so the gold paid is the cost that was on show
        // when the button was tapped.
        heroRecord().gold -= price();
        ++gear_.level;
        gear_.bonus += terms_.add;
        showProgress();
    }
    // This comes after the changes above, so a save made here already includes them.
    if (gold_->refresh()) state.SaveConfig();
}

// Every stone tells the same: what the next tier asks for.
void EquipmentLayer::ShiMenuCallBack() {
    playSound(SoundClick);
    // The item's gid serves as the code of the box.
    showPrompt(gear_.item);
}

void EquipmentLayer::showPrompt(int boxCode) {
    setGamePromptDialogBoxLayer(&openPromptBox(*this, boxCode, kPromptZ));
}

void EquipmentLayer::BuyGoldMenu() {
    playSound(SoundBuy);
    setGameBuyZimGoldLayer(&openModal<CGameBuyZimGoldLayer>(*this, kCoinScreenZ));
}

void EquipmentLayer::CloseMenu() {
    playSound(SoundCloseBag);
    close();
}
