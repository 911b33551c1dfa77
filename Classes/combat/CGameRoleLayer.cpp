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
    TagGold = 1010,
    TagLevel = 1012,
    TagExp = 1013,
};
constexpr int kNumberZ = 2;

constexpr ButtonLook kEquipmentButton{"btn_goweapon1.png", "btn_goweapon1.png"};
constexpr std::array kPassagePictures{"shoe_3.png", "shoe_2.png", "shoe_1.png"};

void addGauge(Node& panel, std::string_view bar, float y, int value, int most, int tag) {
    addScaledBar(panel, bar, {289, y}, fractionOf(std::min(value, most), most), tag);
    addDigitsRight(panel, outOf(value, most), digit_font::StatSmall, {536, y + 19}, kNumberZ, tag);
}

}  // namespace

void CGameRoleLayer::init() {
    engine::log("go level");
    addSharedSheets();
    const SGameRole& hero = heroRecord();

    Sprite& panel = addPanel("img_popbg_stat.png", 0, TagPanel);
    addPicture(panel, "img_avatar.png", {140, 252});
    for (std::size_t slot = 0; slot < kPassagePictures.size(); ++slot) {
        if (hero.shoes[slot] != gid::None) addPicture(panel, kPassagePictures[slot], {68 + 68 * slot, 88});
    }
    addGauge(panel, "img_bar_exps.png", 259, hero.exp, hero.needExp, TagExp);
    addGauge(panel, "img_bar_hps.png", 195, effectiveHp(), hero.hpMax, TagHp);
    gold_ = &GoldNumber::addTo(panel, {424, 418}, kNumberZ, TagGold);
    addDigits(panel, std::to_string(hero.level), digit_font::StatBig, {392, 328}, kNumberZ, TagLevel);
    att_ = &addDigitsRight(panel, "", digit_font::StatBig, {472, 136}, kNumberZ, TagAtt);
    def_ = &addDigitsRight(panel, "", digit_font::StatBig, {472, 72}, kNumberZ, TagDef);
    addButtons(panel);
    update(0);
    scheduleUpdate();
}

void CGameRoleLayer::addButtons(Node& panel) {
    addButton(panel, kCoinButton, {460, 436}, [this] {
        playSound(SoundClick);
        openModal<CGameBuyZimGoldLayer>(*this);
    });
    addButton(panel, kEquipmentButton, {520, 152},
              [this] { openEquipment<CGameBagJianLayer>(heroRecord().swords[0].gid, box_code::NoSword); });
    addButton(panel, kEquipmentButton, {520, 88},
              [this] { openEquipment<CGameBagDunLayer>(heroRecord().shields[0].gid, box_code::NoShield); });
    addCloseButton(
        panel, [this] { menuCloseCallBack(); }, kCloseRaised);
}

template <class Screen>
void CGameRoleLayer::openEquipment(Gid equipped, int noneCode) {
    playSound(SoundClick);
    if (equipped != gid::None) {
        openModal<Screen>(*this);
    } else {
        openPromptBox(*this, noneCode);
    }
}

void CGameRoleLayer::menuCloseCallBack() {
    playSound(SoundClick);
    close();
}

void CGameRoleLayer::update(float /*elapsed*/) {
    att_->setText(std::to_string(effectiveAtt()));
    def_->setText(std::to_string(effectiveDef()));
    gold_->refresh();
}
