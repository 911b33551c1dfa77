/*
 * Draws the hero's status panel from his record and keeps part of it live. init places the shoes,
 * gauges and level once, and holds pointers to the gold, attack and defence numbers, which update
 * rewrites in each frame. update uses those pointers without a test, so scheduleUpdate has to
 * follow their creation. The buttons open further modal screens over this one, and those for sword
 * and shield first pass through checkEquipped.
 */
#include "combat/CGameRoleLayer.h"

#include <algorithm>
#include <array>

#include "combat/CGameBagDunLayer.h"
#include "combat/CGameBagJianLayer.h"
#include "combat/Panels.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "shops/CGameBuyZimGoldLayer.h"
#include "state/Hero.h"
#include "widgets/CGameAudio.h"
#include "widgets/DigitFonts.h"
#include "widgets/GoldNumber.h"
#include "widgets/SharedSheets.h"

namespace {

enum Tag : int {
    TagPanel = 1001,
    TagHp = 1003,
    TagAtt = 1005,
    TagDef = 1009,
    TagLevel = 1012,
    TagExp = 1013,
};
constexpr int kNumberZ = 2;

constexpr ButtonLook kEquipmentButton{"btn_goweapon1.png", "btn_goweapon1.png"};
// The index is the slot in hero.shoes, so the pictures' order must follow the slots; it runs
// against the numbers in the file names.
constexpr std::array kPassagePictures{"shoe_3.png", "shoe_2.png", "shoe_1.png"};

void showSmallNumber(Node& panel, int value, int most, Vec2 at, int tag) {
    addDigitsRight(panel, outOf(value, most), digit_font::StatSmall, at, kNumberZ, tag);
}

DigitLabel& showBigNumber(Node& panel, int value, Vec2 at, int tag) {
    return addDigitsRight(panel, std::to_string(value), digit_font::StatBig, at, kNumberZ, tag);
}

void showLevelNumber(Node& panel, int level, Vec2 at) {
    addDigits(panel, std::to_string(level), digit_font::StatBig, at, kNumberZ, TagLevel);
}

// Only the bar is capped: 120 of 100 draws it as if at 100, while the number beside it still gets
// 120.
void addGauge(Node& panel, std::string_view bar, float y, int value, int most, int tag) {
    addScaledBar(panel, bar, {289, y}, fractionOf(std::min(value, most), most), tag);
    showSmallNumber(panel, value, most, {536, y + 19}, tag);
}

}  // namespace

void CGameRoleLayer::init() {
    engine::log("go level");
    addSharedSheets();
    const SGameRole& hero = heroRecord();

    Sprite& panel = addPanel("img_popbg_stat.png", 0, TagPanel);
    addPicture(panel, "img_avatar.png", {140, 252});
    for (std::size_t slot = 0; slot < kPassagePictures.size(); ++slot) {
        // The place goes by slot, at x 68, 136 and 204, so a missing item leaves a gap and the
        // others do not move up.
        if (hero.shoes[slot] != gid::None) addPicture(panel, kPassagePictures[slot], {68 + 68 * slot, 88});
    }
    addGauge(panel, "img_bar_exps.png", 259, hero.exp, hero.needExp, TagExp);
    addGauge(panel, "img_bar_hps.png", 195, effectiveHp(), hero.hpMax, TagHp);
    gold_ = &GoldNumber::addTo(panel, {424, 418}, kNumberZ, kGoldTag);
    showLevelNumber(panel, hero.level, {392, 328});
    // Attack and defence are the effective values, as in update; with other values here the
    // numbers would jump after the first frame.
    att_ = &showBigNumber(panel, effectiveAtt(), {472, 136}, TagAtt);
    def_ = &showBigNumber(panel, effectiveDef(), {472, 72}, TagDef);
    addButtons(panel);
    scheduleUpdate();
}

void CGameRoleLayer::addButtons(Node& panel) {
    addButton(panel, kCoinButton, {460, 436}, [this] { menuGameGoldCallBack(); });
    addButton(panel, kEquipmentButton, {520, 152}, [this] { MenuJian(); });
    addButton(panel, kEquipmentButton, {520, 88}, [this] { MenuDun(); });
    addCloseButton(
        panel, [this] { menuCloseCallBack(); }, kCloseButtonRise);
}

void CGameRoleLayer::menuGameGoldCallBack() {
    playSound(SoundClick);
    setGameBuyZimGoldLayer(&openModal<CGameBuyZimGoldLayer>(*this));
}

void CGameRoleLayer::MenuJian() {
    playSound(SoundClick);
    // Slot 0 is the one that counts as equipped. The check has already opened its box when it
    // fails, so the handler just returns.
    if (!checkEquipped(heroRecord().swords[0].gid, box_code::NoSword)) return;
    setGameBagJianLayer(&openModal<CGameBagJianLayer>(*this));
}

void CGameRoleLayer::MenuDun() {
    playSound(SoundClick);
    if (!checkEquipped(heroRecord().shields[0].gid, box_code::NoShield)) return;
    setGameBagDunLayer(&openModal<CGameBagDunLayer>(*this));
}

// Besides answering, this opens the prompt when nothing is equipped, so it should be called only
// in reply to a tap.
bool CGameRoleLayer::checkEquipped(Gid equipped, int noneCode) {
    if (equipped == gid::None) setGamePromptDialogBoxLayer(&openPromptBox(*this, noneCode));
    return equipped != gid::None;
}

void CGameRoleLayer::menuCloseCallBack() {
    playSound(SoundClick);
    close();
}

// The numbers are read afresh rather than on a signal, so a change made in a screen opened from
// here shows without any call back. Level, EXP and HP are not among them and keep the values from
// init.
void CGameRoleLayer::update(float /*elapsed*/) {
    att_->setText(std::to_string(effectiveAtt()));
    def_->setText(std::to_string(effectiveDef()));
    gold_->refresh();
}
