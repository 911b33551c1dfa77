/*
 * Decides whether the equipped sword or shield may go up a tier, and carries out the step. The
 * tier is the item's distance from the first GID of its kind, and it selects the stones, the level
 * cap and the prompt box. upgradeRefusal must come back empty before upgradeTier is called, since
 * that one makes no checks.
 */
#include "shops/TierUpgrade.h"

#include <algorithm>

#include "combat/EquipmentRules.h"
#include "state/CGameConfig.h"
#include "widgets/BoxCodes.h"

namespace {

// By tier: the boxes that ask for more strengthening have ice and fire the other way round.
constexpr std::array<int, kUpgradeLineCount> kLevelBoxOffsets{0, 1, 3, 2, 4};

struct GearCodes {
    Gid firstTier;
    int missingBox;
    int firstStonesBox;
    int firstLevelBox;
};
constexpr GearCodes kSword{gid::StoneSword, box_code::NoSwordToUpgrade, box_code::FirstSwordTier,
                           box_code::FirstSwordNotAtMost};
constexpr GearCodes kShield{gid::FirstShield, box_code::NoShieldToUpgrade, box_code::FirstShieldTier,
                            box_code::FirstShieldNotAtMost};

const GearCodes& codesOf(Gear gear) {
    return gear == Gear::Sword ? kSword : kShield;
}

int tierOf(Gear gear) {
    return equipped(gear) - codesOf(gear).firstTier;
}

int levelOf(Gear gear) {
    return gear == Gear::Sword ? heroRecord().swords[0].level : heroRecord().shields[0].level;
}

// The attack of a sword, the defence of a shield.
int FindXMLJianDunAD(Gear gear, Gid item) {
    return monsterRecord(item).number(gear == Gear::Sword ? "ATT" : "DEF");
}

}  // namespace

Gid equipped(Gear gear) {
    return gear == Gear::Sword ? heroRecord().swords[0].gid : heroRecord().shields[0].gid;
}

const UpgradeLine* upgradeLineOf(Gear gear) {
    const int tier = tierOf(gear);
    // The tier is a plain difference of GIDs, so an item outside the upgradable range gives a
    // number below 0 or past the last line.
    if (tier < 0 || tier >= kUpgradeLineCount) return nullptr;
    return gear == Gear::Sword ? config().getGameRoleJianUps(tier) : config().getGameRoleDunUps(tier);
}

std::optional<int> upgradeRefusal(Gear gear) {
    const GearCodes& codes = codesOf(gear);
    if (equipped(gear) == gid::None) return codes.missingBox;
    const UpgradeLine* line = upgradeLineOf(gear);
    // The top tier's box follows directly after the stone boxes, of which there is one per tier.
    if (line == nullptr) return codes.firstStonesBox + kUpgradeLineCount;

    const int tier = tierOf(gear);
    if (!std::ranges::all_of(line->stones, &UpgradeStone::obtained)) return codes.firstStonesBox + tier;
    // The level must equal the cap exactly. A refusal at tier 2 takes offset 3.
    if (levelOf(gear) != levelCap(tier)) return codes.firstLevelBox + kLevelBoxOffsets[tier];
    return std::nullopt;
}

void upgradeTier(Gear gear) {
    // Successive tiers have successive GIDs.
    const Gid next = equipped(gear) + 1;
    const int base = FindXMLJianDunAD(gear, next);
    if (gear == Gear::Sword) {
        // The new record is complete before it replaces the old one, so levelOf still reads the
        // old item. Fields not named here start afresh.
        heroRecord().swords[0] = {.level = levelOf(gear), .gid = next, .att = base};
    } else {
        heroRecord().shields[0] = {.level = levelOf(gear), .gid = next, .def = base};
    }
}
