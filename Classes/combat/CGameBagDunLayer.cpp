/*
 * Describes the hero's first shield to EquipmentLayer, which is given everything that differs
 * between shield and sword: the record's values, pictures, upgrade lookup and node tags.
 */
#include "combat/CGameBagDunLayer.h"

#include "state/Hero.h"
#include "widgets/BoxCodes.h"

namespace {

EquipmentLayer::Gear shieldGear() {
    SGameRole& hero = heroRecord();
    SGameRoleDun& shield = hero.shields[0];
    return {.item = shield.gid,
            .firstTier = gid::FirstShield,
            .level = shield.level,
            .bonus = shield.defAdd,
            .shownStat = buffedStat(hero.def + shield.def, config().getGameDEFUP(), hero.defMax),
            .namePicture = "text_nameshield",
            .statCaption = "text_weapon_df.png",
            .upgradeLine = &CGameConfig::getGameRoleDunUps,
            .firstLimitCode = box_code::FirstShieldAtMost,
            .signalsTutorial = false,
            .tags = {.level = 813, .stat = 814, .bonus = 815, .cost = 816, .bar = 188}};
}

}  // namespace

CGameBagDunLayer::CGameBagDunLayer() : EquipmentLayer(shieldGear()) {}
