/*
 * Judges what is worth doing, from the hero's record, his bag and the state of the quests. The
 * cell tests feed the planner's search: isFoe() and isGround() sort what can stand in a cell,
 * while isWorthTouching() and hasBusiness() make a cell a goal. The gear and potion functions
 * choose how to spend gold, upgrades and potions. Each answer holds only for the state at the time
 * of the call, so ask again after any change.
 */
#include "bot/Wishes.h"

#include <algorithm>

#include "combat/EquipmentRules.h"
#include "combat/FightRules.h"
#include "combat/HeroFighter.h"
#include "hub/Quests.h"
#include "playfield/CellRules.h"

namespace bot {
namespace {

constexpr int kSwordLevelBeforeShield = 5;
// Allows for the monster's criticals.
constexpr double kBlowMargin = 1.12;

Record recordOf(Gid id, int floor) {
    return eventXml().floor(floor).npc(id);
}

bool isHome(Gid princess) {
    return std::ranges::count(config().homeGids, princess) > 0;
}

// An order of tests: a finished chain is never business, and a quest not yet accepted always is.
// After that a giver is worth a visit only when the quest is done or the hero holds what is
// needed, except where a case below sets its own rule.
bool hasQuestBusiness(int number, const Record& giver) {
    if (isQuestChainOver(number)) return false;
    if (!questRecord(number).accepted) return true;
    switch (number) {
        case quest::Merchant: return heroRecord().gold >= quest::kMerchantPrice;
        case quest::HolySword: return wieldsHolySword();
        case quest::Gardener:
            if (questRecord(quest::Flower).accepted && config().getGameTaskGift()) return true;
            [[fallthrough]];
        default: return questRecord(number).done || holdsNeededItem(number, giver);
    }
}

// Holds back the merchant's price while the statue quest is accepted and he is unpaid, or
// strengthening would eat the gold that hasQuestBusiness() waits for. The result can be negative,
// and then no price is within reach.
int goldToSpend() {
    const bool savingUp = questRecord(quest::Statue).accepted && !questOver(quest_over::Merchant);
    return heroRecord().gold - (savingUp ? quest::kMerchantPrice : 0);
}

}  // namespace

// The planner asks this before it thinks of touching or talking, so whoever is listed here is a
// goal only as an opponent.
bool isFoe(Gid id) {
    return gid::isMonster(id) || gid::isBoss(id) || id == gid::DuelPrincess || id == gid::Captor ||
           id == gid::Gatekeeper90 || gid::between(id, gid::NightQueen, gid::FinalBoss);
}

// Free to walk on is not enough: stairs and cells with a meeting must stay out, because the
// planner ends a walk at the first cell that is not ground.
bool isGround(Gid id) {
    return id == gid::None || (walkCodeOf(id) == walk_code::Free && !gid::isStairs(id) &&
                               meetingWith(id, kHubFloor) == Meeting{});
}

bool isWorthTouching(Gid id, const Grid& floor) {
    if (gid::isItem(id) || gid::isChest(id) || id == gid::Bomb || gid::isStoneMechanism(id)) return true;
    // The switch counts only while a gate still stands on the same floor.
    if (id == gid::GateSwitch) return std::ranges::count(floor.gids, gid::Gate) > 0;
    if (gid::isBombBarrier(id)) return canOpen(gid::BombDoor);
    return (gid::isDoor(id) || gid::isSwordBarrier(id)) && canOpen(id);
}

bool hasBusiness(Gid id, int floor) {
    switch (id) {
        case gid::SwordInStone:
        case gid::BloomingFlower: return true;
        case gid::GemBox:
        case gid::Well: return bagHas(recordOf(id, floor).number("TASKNEEDED"));
        case gid::Ice: return equipped(Gear::Sword) == gid::FireSword;
        case gid::BookKeeper: return questRecord(quest::Book).accepted && !questOver(quest_over::BookGiven);
        default: break;
    }
    const Meeting meeting = meetingWith(id, floor);
    // Must come before the princess test below, which would make a quest giver a goal even when
    // her quest has nothing to offer now.
    if (meeting.kind == Meeting::Quest) return hasQuestBusiness(*meeting.princessNumber, recordOf(id, floor));
    return gid::isPrincess(id);
}

std::optional<Gear> gearToStrengthen() {
    const SGameRoleJian& sword = heroRecord().swords[0];
    const SGameRoleDun& shield = heroRecord().shields[0];
    if (sword.gid == gid::None) return std::nullopt;
    if (shield.gid == gid::None && sword.level >= kSwordLevelBeforeShield) return std::nullopt;

    // The tier is the distance from the first piece of its kind, so the gids must run in tier
    // order. Without a shield its tier means nothing; `shieldCanGrow` is then false and keeps it
    // from being used.
    const int swordTier = sword.gid - gid::StoneSword;
    const int shieldTier = shield.gid - gid::FirstShield;
    const bool swordCanGrow = sword.level < levelCap(swordTier);
    const bool shieldCanGrow = shield.gid != gid::None && shield.level < levelCap(shieldTier);
    if (!swordCanGrow && !shieldCanGrow) return std::nullopt;

    // The lower level goes first and a tie goes to the sword: at 7 and 7 the sword, at 8 and 7 the
    // shield. If the chosen piece is too dear the other is not tried, so the gold is saved up.
    const bool swordFirst = swordCanGrow && (!shieldCanGrow || sword.level <= shield.level);
    const int tier = swordFirst ? swordTier : shieldTier;
    const int level = levelInTier(swordFirst ? sword.level : shield.level, tier);
    if (strengthenPrice(readTierTerms(tier), level) > goldToSpend()) return std::nullopt;
    return swordFirst ? Gear::Sword : Gear::Shield;
}

std::optional<Gear> gearToUpgrade() {
    for (const Gear gear : {Gear::Sword, Gear::Shield}) {
        if (isHome(gid::FreedPrincess7) && !upgradeRefusal(gear)) return gear;
    }
    return std::nullopt;
}

std::optional<Gid> potionBefore(Gid foe) {
    const Fighter hero = armedHero();
    const Fighter monster = statsInBattle(readMonster(foe), bareHero());
    const int hpMax = heroRecord().hpMax;
    if (hero.hp >= hpMax || allowsInstantWin(hero.att, monster)) return std::nullopt;

    // The monster strikes back after each blow but the last. With 100 HP and 30 damage a blow, 99
    // / 30 gives 3 blows taken, as the fourth kills.
    const int blowsTaken = (monster.hp - 1) / strikeDamage(hero.att, monster.def, Strike::Hit);
    const int blow = strikeDamage(monster.att, hero.def, Strike::Hit);
    // One whole blow is added as a reserve. For 3 blows of 20 the limit is 20 * (1.12 * 3 + 1) =
    // 87.2, so a hero with 88 HP goes in as he is and one with 87 drinks.
    if (hero.hp > blow * (kBlowMargin * blowsTaken + 1)) return std::nullopt;

    // The big potion is for a hero at half his HP or less, or for when there is no small one.
    const bool big = bagHas(gid::BigPotion) && (2 * hero.hp <= hpMax || !bagHas(gid::SmallPotion));
    const Gid potion = big ? gid::BigPotion : gid::SmallPotion;
    return bagHas(potion) ? std::optional(potion) : std::nullopt;
}

}  // namespace bot
