/*
 * Builds the bar at the top of the screen and keeps it in step with the hero. addTo() makes the
 * bar, its two progress bars and its numbers, and addControls() adds what only a map needs. After
 * that refresh() compares the state with the shown... fields and rebuilds just the numbers that
 * differ. A number is replaced by removing the child with its tag and adding a new one, so tags
 * must stay unique within their parent.
 */
#include "widgets/TopBar.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/Caches.h"
#include "state/CGameConfig.h"
#include "state/Hero.h"
#include "widgets/DigitFonts.h"

namespace {

constexpr int kLowHpPercent = 30;
constexpr int kButtonZ = 1;
constexpr int kStatZ = 2;
constexpr int kLevelZ = 10;
constexpr int kWarningZ = 100;

struct Button {
    ButtonLook look;
    Vec2 at;
};
constexpr Button kBag{{"btn_main_pack1.png", "btn_main_pack2.png"}, {582, 122}};
constexpr Button kStatus{{"btn_main_lv1.png", "btn_main_lv2.png"}, {112, 122}};
constexpr Button kSword{{"btn_main_at1.png", "btn_main_at2.png"}, {254, 122}};
constexpr Button kShield{{"btn_main_df1.png", "btn_main_df2.png"}, {438, 122}};
constexpr Button kQuestLog{{"btn_misson1.png", "btn_misson2.png"}, {640, 38}};
constexpr Button kPause{{"btn_main_esc1.png", "btn_main_esc2.png"}, {670, 122}};

// The x is measured inside the key icon, which is the parent of the counts.
struct KeyCount {
    Gid key;
    float x;
    int tag;
};
// The order matches shownKeys, which must have as many entries as this array.
constexpr std::array kKeyCounts{
    KeyCount{gid::YellowKey, 30, TopBar::TagYellowKeys},
    KeyCount{gid::BlueKey, 86, TopBar::TagBlueKeys},
    KeyCount{gid::RedKey, 142, TopBar::TagRedKeys},
};

struct BuffIcon {
    int timer;
    int buffTag;
};
constexpr std::array kBuffIcons{
    BuffIcon{timer::ExpBuff, 9106},  BuffIcon{timer::DefBuff, 9104},  BuffIcon{timer::AttBuff, 9101},
    BuffIcon{timer::GoldBuff, 9103}, BuffIcon{timer::CritBuff, 9105}, BuffIcon{timer::MissBuff, 9102},
};

// Slot 0 is at x = 214 and slot 2 at x = 294.
Vec2 buffPos(int i) {
    return {214 + 40 * i, 26};
}

// Stores the value and tells whether it differs from the one before. The fields start at -1, so a
// first value of 0 still counts as new and gets drawn.
bool changeTo(int& shown, int value) {
    return std::exchange(shown, value) != value;
}

void ShowADNumber(Node& bar, int value, Vec2 at, int tag) {
    bar.removeChildByTag(tag);
    addDigits(bar, std::to_string(value), digit_font::AttDef, at, kStatZ, tag);
}

void ShowLevelLabel(Node& bar, int level) {
    bar.removeChildByTag(TopBar::TagLevel);
    addDigits(bar, twoDigits(level), digit_font::Level, {100, 106}, kLevelZ, TopBar::TagLevel);
}

// Removes no earlier number, unlike its neighbours: addTo() calls it once, and a bar keeps its
// floor.
void ShowTopNumber(Node& bar, int floor) {
    addDigits(bar, ":" + twoDigits(floor), digit_font::Floor, {128, 14}, 0, TopBar::TagFloor);
}

void ShowKeyNumber(Node& keyIcon, int count, const KeyCount& place) {
    // Three digits of the usual size would wrap out of their place.
    const float size = count < 100 ? 24 : 16;
    const TextLook look{size, kDarkGrey, {30, 32}, Align::Centre, VAlign::Centre};
    keyIcon.removeChildByTag(place.tag);
    addLabel(keyIcon, std::to_string(count), look, {place.x, 0}, 0, place.tag);
}

}  // namespace

// Multiplying by a long long keeps large values from overflowing: 30,000,000 × 100 no longer fits
// a 32-bit int. The result is cut, not rounded, so 299 of 1000 gives 29.
int percentOf(int value, int most) {
    return most == 0 ? 0 : static_cast<int>(value * 100LL / most);
}

DigitLabel& ShowHPNumber(Node& parent, int hp, int hpMax, Vec2 at, int tag) {
    DigitLabel& label = addDigits(parent, engine::format("%d:%d", hp, hpMax), digit_font::Hp, at, 0, tag);
    // The width is known only once the label exists, so it is centred afterwards: 90 wide at x =
    // 320, it moves to 275.
    label.setPosition(at - Vec2{label.width() / 2, 0});
    return label;
}

TopBar& TopBar::addTo(Node& layer, int floor, int z, int tag) {
    TopBar& bar = layer.addChild(make<TopBar>(), z, tag);
    bar.setFrame(engine::frameCache().frame(config().getGameBackGroundDingPic()));
    bar.setPosition({winCentre().x, winSize().height - bar.height() / 2 + 60});

    // Must come before the first showHp(), showAtt() and showDef(), which tag their labels from
    // it. Likewise showHp() and showExp() need the two bars made below.
    if (floor == kHubFloor) bar.numberTags = kHubTags;
    bar.hpBar = &bar.addBar("img_bar_hp.png", 64);
    bar.expBar = &bar.addBar("img_bar_exp.png", 82);
    addPicture(bar, floor == kHubFloor ? "text_zonename1.png" : zoneOfFloor(floor).nameFrame, {100, 26});
    ShowTopNumber(bar, floor);
    bar.showHp(effectiveHp());
    bar.showExp();
    bar.showAtt(effectiveAtt());
    bar.showDef(effectiveDef());
    bar.showLevel(heroRecord().level);
    // Starts level with the state, so the first refresh() does not report the gold he already had
    // as a change.
    bar.shownGold = heroRecord().gold;
    return bar;
}

engine::ProgressBar& TopBar::addBar(std::string_view frame, float y) {
    auto& bar = addChild(make<engine::ProgressBar>(engine::frameCache().frame(frame)));
    bar.setPosition({width() / 2, y});
    bar.setScale(0.833F);
    return bar;
}

// Must run before refresh() or setLogAndPauseEnabled(), since keyIcon and the two logAndPause
// pointers are null until then.
void TopBar::addControls(const Buttons& buttons) {
    const auto add = [this](const Button& button, const MenuItem::Callback& callback, int tag = kNoTag) {
        return &addButton(*this, button.look, button.at, callback, kButtonZ, tag);
    };
    add(kBag, buttons.bag)->setTag(TagPanelItem);
    add(kStatus, buttons.status)->setTag(TagPanelItem);
    // Both the menu and the item get a tag here, because swordButton() finds the item through its
    // menu.
    add(kSword, buttons.sword, TagSwordMenu)->setTag(TagSwordItem);
    add(kShield, buttons.shield);
    logAndPause = {add(kQuestLog, buttons.questLog), add(kPause, buttons.pause)};

    showBuffIcons();
    keyIcon = &addPicture(*this, "main_key.png", {474, 24}, kButtonZ, TagKeyIcon);
    countKeysInBag();
    showKeys();
}

void TopBar::addButtonPictures() {
    for (const Button& button : {kBag, kStatus, kSword, kShield, kPause}) {
        addPicture(*this, button.look.normal, button.at, kButtonZ);
    }
}

MenuItem* TopBar::swordButton() const {
    const Node* menu = childByTag(TagSwordMenu);
    return menu != nullptr ? menu->childByTag<MenuItem>(TagSwordItem) : nullptr;
}

void TopBar::setLogAndPauseEnabled(bool enabled) {
    for (MenuItem* button : logAndPause) button->setEnabled(enabled);
}

TopBar::Changes TopBar::refresh() {
    const bool level = showLevel(heroRecord().level);
    // Filling an array runs every check, so each number is brought up to date. Joined with ||,
    // they would stop at the first change and leave the rest for later frames.
    const std::array changed{
        level,      showHp(effectiveHp()), showAtt(effectiveAtt()), showDef(effectiveDef()), showKeys(),
        watchGold()};
    showExp();
    showBuffIcons();
    // EXP and buff icons are redrawn above but do not count towards `any`.
    return {.any = std::ranges::count(changed, true) > 0, .level = level};
}

bool TopBar::showHp(int hp) {
    // Kept apart from the test below so that the maximum is stored in every case. If HP stays 50
    // while the maximum goes from 100 to 120, the label is still redrawn as 50:120 and the bar set
    // to 41 %.
    const bool newMaximum = changeTo(shownHPMax, heroRecord().hpMax);
    if (!changeTo(shownHP, hp) && !newMaximum) return false;
    removeChildByTag(numberTags.hp);
    ShowHPNumber(*this, shownHP, shownHPMax, {width() / 2, 50}, numberTags.hp);
    hpBar->setPercent(static_cast<float>(percentOf(shownHP, shownHPMax)));
    return true;
}

bool TopBar::showAtt(int att) {
    if (!changeTo(shownATT, att)) return false;
    ShowADNumber(*this, att, {220, 112}, numberTags.att);
    return true;
}

bool TopBar::showDef(int def) {
    if (!changeTo(shownDEF, def)) return false;
    ShowADNumber(*this, def, {404, 112}, numberTags.def);
    return true;
}

bool TopBar::showLevel(int level) {
    if (!changeTo(shownLevel, level)) return false;
    ShowLevelLabel(*this, level);
    return true;
}

void TopBar::showExp() {
    expBar->setPercent(static_cast<float>(percentOf(heroRecord().exp, heroRecord().needExp)));
}

bool TopBar::showKeys() {
    bool changed = false;
    for (std::size_t i = 0; i < kKeyCounts.size(); ++i) {
        // keyIcon is used only past this test, but the first call always gets there, as no count
        // has been shown yet.
        if (!changeTo(shownKeys[i], keysShown(kKeyCounts[i].key))) continue;
        ShowKeyNumber(*keyIcon, shownKeys[i], kKeyCounts[i]);
        changed = true;
    }
    return changed;
}

bool TopBar::watchGold() {
    // A reference, so that the cap is written back to the hero's record and not just to the bar. A
    // gain at the cap is cut off again and still reported as a change.
    int& gold = heroRecord().gold;
    if (gold == shownGold) return false;
    shownGold = gold = std::min(gold, kMaxGold);
    return true;
}

void TopBar::showBuffIcons() {
    for (const BuffIcon& icon : kBuffIcons) {
        const SGameTime& buff = *config().getGameShopPrincessTimes(icon.timer);
        if (!buff.buffActive) {
            removeChildByTag(icon.buffTag);
        } else if (childByTag(icon.buffTag) == nullptr) {
            // An icon takes the next unused slot and keeps it. The tag lookup above stops a
            // running buff from getting a second icon at each refresh.
            addPicture(*this, smallPicture(buff.iconGid), buffPos(buffIconCount++), 0, icon.buffTag);
        }
    }
}

void TopBar::warnOfLowHp(int tag) {
    // At exactly 30 % the blinking ends; at 29 % it begins. The tag check below keeps repeated
    // calls from stacking pictures on the bar.
    if (percentOf(shownHP, shownHPMax) >= kLowHpPercent) {
        hpBar->removeChildByTag(tag);
    } else if (hpBar->childByTag(tag) == nullptr) {
        addPictureFile(*hpBar, "boBloodshow.png", hpBar->size().centre(), kWarningZ, tag)
            .runAction(act::forever(act::sequence(act::fadeOut(1), act::fadeIn(1))));
    }
}
