// The page on which the sword and the shield go up a tier.
#include "shops/CGameShopLayer.h"
#include "shops/ShopPanels.h"
#include "widgets/CGameAudio.h"

namespace {

constexpr ButtonLook kTierButton{"btn_upgrade_1.png", "btn_upgrade_2.png", "btn_upgrade_3.png"};
constexpr int kStoneMenuTag = 0;

// The shield's half of the page is the sword's, moved to the right.
constexpr Vec2 kShieldShift{272, 0};

// The shield's places follow from the sword's: {160, 236} becomes {432, 236}. A change to a sword
// place therefore moves both halves of the page.
Vec2 placeFor(Gear gear, Vec2 swordPlace) {
    return gear == Gear::Sword ? swordPlace : swordPlace + kShieldShift;
}

// The stones ring the item's picture.
Vec2 JianPos(int slot) {
    constexpr std::array<Vec2, gid::StonesPerLine> kPlaces{
        {{88, 280}, {160, 320}, {232, 280}, {88, 196}, {160, 156}, {232, 196}}};
    // A slot from StonesPerLine on makes at() throw, so callers must stay below it, as the loop in
    // addStones does.
    return kPlaces.at(slot);
}

Vec2 DunPos(int slot) {
    return JianPos(slot) + kShieldShift;
}

// The equipped item's name; empty without one.
std::string FindXMLUpgradeEquipment(Gear gear) {
    // An empty hand is answered before the lookup, so monsterRecord is not asked about gid::None.
    return equipped(gear) == gid::None ? "" : monsterRecord(equipped(gear)).textOr("NAME", "");
}

}  // namespace

Sprite& CGameShopLayer::replaceUpgradePage(std::string_view frame) {
    removePanel();
    removeChildByTag(TagUpgradePage);
    return addPanel(frame, 0, TagUpgradePage);
}

// The page is built from nothing each time. stepUpgradePage calls this again after a press, so
// that the pictures, names and stones match the hero's record.
void CGameShopLayer::menuUpgradeEquipmentCallback() {
    Sprite& page = replaceUpgradePage("img_popbg_upgrade.png");
    addGear(page, Gear::Sword);
    addGear(page, Gear::Shield);
    addCloseButton(
        page, [this] { menuCloseCallback(); }, kCloseButtonRise);
}

void CGameShopLayer::addGear(Node& page, Gear gear) {
    const Gid item = equipped(gear);
    const Vec2 middle = placeFor(gear, {160, 236});
    addPicture(page, "img_bg_stonesix.png", middle, 1);
    if (item != gid::None) addPicture(page, smallPicture(item), middle);
    addStones(page, gear, 2);

    // The names lie 274 apart, not the 272 of kShieldShift, which is why both are written out
    // instead of going through placeFor.
    const Vec2 namePlace{gear == Gear::Sword ? 62 : 336, 370};
    ShowLabel(FindXMLUpgradeEquipment(gear), namePlace, {194, 36}, 30, page, TagName, Align::Centre);
    addButton(page, kTierButton, placeFor(gear, {160, 68}), [this, gear] { TypeUp(gear); });
}

// A stone's slot fixes its place, so one not yet obtained leaves a gap and the others do not close
// up. Without a line of stones, as at the top tier, none are added.
void CGameShopLayer::addStones(Node& page, Gear gear, int z) {
    const UpgradeLine* line = upgradeLineOf(gear);
    if (line == nullptr) return;
    const auto placeOf = gear == Gear::Sword ? JianPos : DunPos;
    const auto describe = [this, gear] { ShiMenuCallBack(gear); };
    for (int slot = 0; slot < gid::StonesPerLine; ++slot) {
        const UpgradeStone& stone = line->stones[slot];
        if (!stone.obtained) continue;
        const std::string& picture = smallPicture(stone.gid);
        addButton(page, {picture, picture}, placeOf(slot), describe, z, kStoneMenuTag);
    }
}

// An item's GID is the code of the box that tells what its stones are for.
void CGameShopLayer::ShiMenuCallBack(Gear gear) {
    playSound(SoundClick);
    TurnPromptDialogBox(equipped(gear), 0);
}

// The press is only noted here and stepUpgradePage rebuilds the page later, because a rebuild
// removes the page that holds the very button whose callback is running. The note is made before
// the refusal check, so a refused press with an item equipped also leads to a rebuild and a save.
void CGameShopLayer::TypeUp(Gear gear) {
    if (equipped(gear) != gid::None) upgradePressed_ = true;
    // upgradeTier checks nothing itself, so it must not be reached while there is a refusal.
    if (const auto refusal = upgradeRefusal(gear)) {
        playSound(SoundJiGuan);
        TurnPromptDialogBox(*refusal);
        return;
    }
    playSound(SoundUpgradeEquipmentLevelUp);
    upgradeTier(gear);
}

// The flag is cleared first, so one press leads to one rebuild and one save, however often this is
// called.
void CGameShopLayer::stepUpgradePage() {
    if (!upgradePressed_) return;
    upgradePressed_ = false;
    menuUpgradeEquipmentCallback();
    config().SaveConfig();
}
