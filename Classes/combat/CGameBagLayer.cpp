/*
 * Shows the bag as a grid of cells and acts on the chosen item. A tap fills the drawer with texts
 * and, for potions and the feather, a use button. That button only sets a flag for a potion;
 * update sees the flag in a later frame and calls drink, which heals, lowers the counts and
 * removes what has run out. Slot i has to match entry i of the hero's items and sits in cell i +
 * 1, because cell 0 is the feather's.
 */
#include "combat/CGameBagLayer.h"

#include <algorithm>
#include <array>

#include "combat/EquipmentRules.h"
#include "combat/Panels.h"
#include "hub/CGameTransferLayer.h"
#include "shops/CGameBuyZimGoldLayer.h"
#include "state/Hero.h"
#include "widgets/CGameAudio.h"
#include "widgets/DigitFonts.h"
#include "widgets/GoldNumber.h"
#include "widgets/SharedSheets.h"

namespace {

enum Tag : int {
    TagName = 702,
    TagMessage = 704,
    TagCount = 800,
    TagFeatherCell = 801,
    TagSmallPotionCell = 803,
    TagBigPotionCell = 804,
    TagPanel = 810,
    TagHighlight = 825,
    TagCover = 826,
    TagFirstCell = 9000,
};

constexpr int kCoverZ = 10;
constexpr int kColumns = 6;
// With the feather this fills two rows of six.
constexpr std::size_t kEntriesShown = 11;
constexpr ButtonLook kUseButton{"btn_packuse1.png", "btn_packuse1.png"};

// Cells run from left to right and then down. Cell 7 is column 1 of row 1, so it lies at 1 * 88 +
// 76 = 164 and 188 - 96 = 92. The division has to stay in integers to give whole rows.
Vec2 BagGirdPos(std::size_t cell) {
    const int index = static_cast<int>(cell);
    return {index % kColumns * 88 + 76, 188 - index / kColumns * 96};
}

// Potions have fixed tags wherever they lie, and the feather is known by its cell. Other items are
// numbered by cell, so one in cell 3 gets 9003.
int cellTag(Gid item, std::size_t cell) {
    if (cell == 0) return TagFeatherCell;
    if (item == gid::SmallPotion) return TagSmallPotionCell;
    return item == gid::BigPotion ? TagBigPotionCell : TagFirstCell + static_cast<int>(cell);
}

// The label is a child of the button, so it moves and disappears together with its cell.
DigitLabel& ShowMenuLabel(int count, Node& button) {
    return addDigitsRight(button, std::to_string(count), digit_font::BagCount, {80, 8}, 1, TagCount);
}

// The items whose texts are in the event document; a potion keeps the name of its record.
struct EventTexts {
    Gid item;
    const char* name;
    const char* message;
};
constexpr std::array kEventTexts{
    EventTexts{gid::Feather, "FLYNAME", "FLY"},      EventTexts{gid::Cross, "CROSSNAME", "BUYCROSSMESSAGE"},
    EventTexts{gid::Bomb, "BOMBNAME", "BOMB"},       EventTexts{gid::SmallPotion, nullptr, "USESMALLHP"},
    EventTexts{gid::BigPotion, nullptr, "USEBIGHP"},
};

// This tests for equality, so HP above the maximum would not count as full. init lowers such HP
// before the test can be used.
bool atFullHp() {
    return heroRecord().hp == heroRecord().hpMax;
}

}  // namespace

void CGameBagLayer::init() {
    addPanelSheets();
    heroRecord().hp = std::min(heroRecord().hp, heroRecord().hpMax);

    panel_ = &addPanel("img_popbg_pack.png", 0, TagPanel);
    addButton(*panel_, kCoinButton, {460, 293}, [this] { BuyGoldMenu(); });
    addCells();
    highlight_ = &addPicture(*panel_, "fx_pack_onclick.png", {}, 0, TagHighlight);
    cover_ = &addPicture(*panel_, "img_popbg_packcover.png", {}, kCoverZ, TagCover);
    // The drawer is placed by its height so that its top edge lies 40 above the panel's bottom,
    // whatever the size of the picture.
    cover_->setPosition({panel_->width() / 2, 40 - cover_->height() / 2});
    showSelection(false);
    addCloseButton(
        *panel_, [this] { CloseMenu(); }, kCloseButtonRise);
    gold_ = &GoldNumber::addTo(*panel_, {424, 276}, 2, kGoldTag);
    scheduleUpdate();
}

void CGameBagLayer::addCells() {
    addCell(gid::Feather, 0);
    for (const SItems& entry : heroRecord().items) {
        // Further entries get no cell, but drink still counts and removes them.
        if (slots_.size() == kEntriesShown) break;
        MenuItem& button = addCell(entry.gid, slots_.size() + 1);
        // Slots are added in the order of the items, with none skipped; drink relies on that when
        // it uses one index for both.
        slots_.push_back({entry.gid, &button, &ShowMenuLabel(entry.count, button)});
    }
}

// Every cell has a Menu of its own with the button as its only child. That is why the tap can find
// the button as the first child, and why removing the button's parent takes away the whole cell.
MenuItem& CGameBagLayer::addCell(Gid item, std::size_t cell) {
    const std::string& picture = smallPicture(item);
    const int tag = cellTag(item, cell);
    // A cell may move, so its place is read when it is tapped.
    Menu& menu = panel_->addChild(make<Menu>(buttonPriority()), 0, tag);
    const auto choose = [this, item, &menu] { MenuBagGird(item, *menu.children().front()); };
    MenuItem& button = menu.addChild(makeButton({picture, picture}, choose), 0, tag);
    button.setPosition(BagGirdPos(cell));
    return button;
}

void CGameBagLayer::showSelection(bool shown) {
    highlight_->setVisible(shown);
    cover_->setVisible(shown);
}

// An item without a record keeps the texts of the one before.
void CGameBagLayer::FindXMLGID(Gid item) {
    const Record record = monsterRecord(item);
    name_ = record.textOr("NAME", name_);
    message_ = record.textOr("MESSAGE", message_);
}

// Runs after FindXMLGID and overrides it. A potion has no name in the table, so the name just read
// from its record stays and only the message is replaced.
void CGameBagLayer::FindXMLGIDEVENT(Gid item) {
    const auto* texts = std::ranges::find(kEventTexts, item, &EventTexts::item);
    if (texts == kEventTexts.end()) return;
    if (texts->name != nullptr) name_ = eventXml().text(texts->name);
    message_ = eventXml().text(texts->message);
}

void CGameBagLayer::ShowLabel(const std::string& text, float size, float y, int tag) {
    addLabel(*cover_, text, {.size = size, .box = {512, 56}, .vAlign = VAlign::Centre}, {58, y}, 0, tag);
}

void CGameBagLayer::MenuBagGird(Gid item, const Node& button) {
    playSound(SoundClick);
    // A second tap on the chosen item changes nothing. drink resets the selection when a potion
    // runs out, since its cell is gone.
    if (item == selection_) return;
    selection_ = item;
    FindXMLGID(item);
    FindXMLGIDEVENT(item);
    highlight_->setPosition(button.position());
    showSelection(true);

    // The labels and the use button belong to the previous choice, and would otherwise pile up
    // under the new ones.
    cover_->removeAllChildren();
    ShowLabel(name_, 30, 120, TagName);
    ShowLabel(message_, 26, 64, TagMessage);
    // Other items, such as the cross and the bomb, are described but cannot be used from here.
    if (gid::isPotion(item) || item == gid::Feather) {
        addButton(*cover_, kUseButton, {450, 120}, [this] { MenuBagGirdIntroduce(); });
    }
}

// A potion is drunk in the next frame.
void CGameBagLayer::MenuBagGirdIntroduce() {
    // At full HP the potion is refused before its flag is set, and so is not wasted.
    if (gid::isPotion(selection_) && atFullHp()) return playSound(SoundJiGuan);
    playSound(SoundClick);
    if (selection_ == gid::SmallPotion) {
        config().setGameBloodSmall(true);
    } else if (selection_ == gid::BigPotion) {
        config().setGameBloodBig(true);
    } else {
        // The panel is only hidden behind the teleport screen. update shows it again once
        // GameTransferClose is set.
        panel_->setVisible(false);
        setGameTransferLayer(&openModal<CGameTransferLayer>(*this));
    }
}

void CGameBagLayer::BuyGoldMenu() {
    playSound(SoundBuy);
    setGameBuyZimGoldLayer(&openModal<CGameBuyZimGoldLayer>(*this, kCoinScreenZ));
}

void CGameBagLayer::CloseMenu() {
    playSound(SoundCloseBag);
    close();
}

// Each flag is cleared before it is acted on, so one request is served once. The counts are
// refreshed last: by then drink has removed the slots that ran out, and the labels left show what
// remains.
void CGameBagLayer::update(float /*elapsed*/) {
    CGameConfig& state = config();
    if (state.getGameTransferClose()) {
        state.setGameTransferClose(false);
        panel_->setVisible(true);
    }
    UpdateLabel();
    if (state.getGameBloodSmall()) {
        state.setGameBloodSmall(false);
        if (atFullHp()) {
            playSound(SoundBlood);
        } else {
            drink(gid::SmallPotion);
        }
    }
    if (state.getGameBloodBig()) {
        state.setGameBloodBig(false);
        drink(gid::BigPotion);
    }
    UpdateBagGirdNumber();
}

// Gold that has changed is held to its cap.
void CGameBagLayer::UpdateLabel() {
    if (!gold_->refresh()) return;
    heroRecord().gold = std::min(heroRecord().gold, kMaxGold);
}

// The step that was under way when the bag opened may still pick up a potion.
void CGameBagLayer::UpdateBagGirdNumber() {
    for (const Slot& slot : slots_) {
        if (gid::isPotion(slot.item)) slot.count->setText(std::to_string(bagCount(slot.item)));
    }
}

// One from every entry of that potion.
void CGameBagLayer::drink(Gid potion) {
    // With two entries of the same potion, one request heals twice and takes one from each.
    SGameRole& hero = heroRecord();
    for (SItems& entry : hero.items) {
        if (entry.gid != potion) continue;
        hero.hp = hpAfterPotion(hero.hp, hero.hpMax, potion == gid::BigPotion ? Potion::Big : Potion::Small);
        --entry.count;
    }
    const auto runOut = [potion](SItems entry) { return entry.gid == potion && entry.count <= 0; };
    // The slots are the bag's first entries, in its order.
    for (std::size_t i = slots_.size(); i-- > 0;) {
        if (!runOut(hero.items[i])) continue;
        slots_[i].button->parent()->removeFromParent();
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // If nothing ran out, the drawer and the selection stay, and the same potion can be used again
    // at once.
    if (std::erase_if(hero.items, runOut) == 0) return;
    config().setGameBloodEmpty(true);
    selection_ = gid::None;
    showSelection(false);
    UpdateWupin();
}

// The later cells close up.
void CGameBagLayer::UpdateWupin() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        engine::log("%zu", i + 1);
        slots_[i].button->setPosition(BagGirdPos(i + 1));
    }
}
