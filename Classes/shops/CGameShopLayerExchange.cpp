// The exchange of experience for a level, attack or defence.
#include "shops/CGameShopLayer.h"
#include "shops/ShopPanels.h"
#include "widgets/BoxCodes.h"

namespace {

constexpr ButtonLook kExchangeButton{"button_EXP_1.png", "button_EXP_2.png"};
constexpr int kExpTag = 1013;
// Tested before the gain is added: a hero at 98 may still buy, one at 99 is refused.
constexpr int kTopLevel = 99;

}  // namespace

void CGameShopLayer::menuExchangeCallback() {
    Sprite& panel = replacePanel(TagServicePanel);
    addTitle(panel, "Exchang_TOP.png", TagCaption);
    const float middle = panel.width() / 2;
    addPicture(panel, "title_exp.png", {middle, 454}, 0, TagCaption);
    // Set after replacePanel, which clears the pointer along with the old panel.
    expLabel_ = &ShowNumber(heroRecord().exp, {240, 440}, {252, 32}, 30, panel, kExpTag);
    addButton(panel, kExchangeButton, {middle, 372}, [this] { menuEXPLevelUpCallback(); });
    addButton(panel, kExchangeButton, {middle, 276}, [this] { menuEXPATTUpCallback(); });
    addButton(panel, kExchangeButton, {middle, 180}, [this] { menuEXPDEFUpCallback(); });
    addBackButton(panel, [this] { menuCloseCallback(); });
}

// Runs on every frame of every visit; the pointer is null unless the exchange panel is up.
void CGameShopLayer::stepExchange() {
    if (expLabel_ != nullptr) showValue(*expLabel_, heroRecord().exp);
}

// Takes the cost, or says why not and answers false.
bool CGameShopLayer::payExp(const Record& terms, int tooLittleBox, bool atLimit, int atLimitBox) {
    const int cost = terms.number("EXPCOST");
    // The shortage is named first. With 50 experience, a cost of 100 and the limit reached, the
    // player sees the box for too little experience. Experience equal to the cost is enough.
    const bool tooLittle = heroRecord().exp < cost;
    if (tooLittle || atLimit) {
        TurnPromptDialogBox(tooLittle ? tooLittleBox : atLimitBox);
        return false;
    }
    heroRecord().exp -= cost;
    return true;
}

void CGameShopLayer::menuEXPLevelUpCallback() {
    SGameRole& hero = heroRecord();
    const Record terms = eventXml().child("EXPEXCHAGCEHP");
    if (!payExp(terms, box_code::NotEnoughExp, hero.level >= kTopLevel, box_code::LevelAtMost)) return;
    // The gains are added only after payExp has taken the cost, so a refusal changes nothing.
    hero.level += terms.number("LEVEL");
    hero.hp += terms.number("HP");
    hero.att += terms.number("ATT");
    hero.def += terms.number("DEF");
}

void CGameShopLayer::menuEXPATTUpCallback() {
    SGameRole& hero = heroRecord();
    const Record terms = eventXml().child("EXPEXCHAGCEATT");
    // The limit is held against the whole attack, with the first sword and the bonus, though only
    // the hero's own part grows. 100 + 40 + 5 + 10 = 155 is refused at an attMax of 155.
    const int total = hero.att + hero.swords[0].att + hero.swords[0].attAdd + hero.attBonus;
    if (payExp(terms, box_code::NotEnoughExp2, total >= hero.attMax, box_code::StillWaiting)) {
        hero.att += terms.number("ATT");
    }
}

void CGameShopLayer::menuEXPDEFUpCallback() {
    SGameRole& hero = heroRecord();
    const Record terms = eventXml().child("EXPEXCHAGCEDEF");
    // The same sum for defence, with the first shield in the sword's place.
    const int total = hero.def + hero.shields[0].def + hero.shields[0].defAdd + hero.defBonus;
    if (payExp(terms, box_code::NotEnoughExp3, total >= hero.defMax, box_code::StillWaiting2)) {
        hero.def += terms.number("DEF");
    }
}
