/*
 * Supplies EquipmentLayer with the data of the hero's first sword, built before the base class is
 * constructed. Unlike the shield, it sets signalsTutorial.
 */
#include "combat/CGameBagJianLayer.h"

#include "state/Hero.h"
#include "widgets/BoxCodes.h"

namespace {

EquipmentLayer::Gear swordGear() {
    SGameRole& hero = heroRecord();
    SGameRoleJian& sword = hero.swords[0];
    return {.item = sword.gid,
            .firstTier = gid::StoneSword,
            .level = sword.level,
            .bonus = sword.attAdd,
            .shownStat = buffedStat(hero.att + sword.att, config().getGameATTUP(), hero.attMax),
            .namePicture = "text_namesword",
            .statCaption = "text_weapon_at.png",
            .upgradeLine = &CGameConfig::getGameRoleJianUps,
            .firstLimitCode = box_code::FirstSwordAtMost,
            .signalsTutorial = true,
            .tags = {.level = 818, .stat = 819, .bonus = 820, .cost = 821, .bar = 182}};
}

}  // namespace

CGameBagJianLayer::CGameBagJianLayer() : EquipmentLayer(swordGear()) {}
