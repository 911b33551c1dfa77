#pragma once

// A tile id of a map's logic layer. It is the game's one content id: it selects the picture, the walk
// rule, the record in the data documents and the entry in the bag.
using Gid = int;

namespace gid {

constexpr Gid None = 0;
constexpr Gid Count = 1021;

// Princesses are known by their number, 1 to 24. These have a part of their own in the rules.
constexpr Gid FirstPrincess = 1;
constexpr Gid FreedPrincess3 = 3;
constexpr Gid RivalPrincess6 = 6;
constexpr Gid FreedPrincess7 = 7;
constexpr Gid DoorKeeper = 9;
constexpr Gid ShieldPrincess = 16;
constexpr Gid DuelPrincess = 17;
constexpr Gid BookPrincess = 18;
constexpr Gid CollectorPrincess = 20;
constexpr Gid RivalPrincess21 = 21;
constexpr Gid PassingPrincess = 22;     // leaves after one talk and never comes home
constexpr Gid EnchantedPrincess3 = 23;  // turns into 3
constexpr Gid EnchantedPrincess7 = 24;  // turns into 7
constexpr Gid LastPrincess = 24;

// Buff icons of the top bar.
constexpr Gid CritBuffIcon = 25;
constexpr Gid DefBuffIcon = 26;
constexpr Gid AttBuffIcon = 27;
constexpr Gid GoldBuffIcon = 28;
constexpr Gid ExpBuffIcon = 29;
constexpr Gid MissBuffIcon = 30;

// Upgrade stones: each of the five lines has six sword stones followed by six shield stones.
constexpr Gid FirstSwordStone = 39;
constexpr Gid FirstShieldStone = 45;
constexpr Gid LastStone = 150;
constexpr int StonesPerLine = 6;
constexpr int StoneLineStride = 25;

// People and story figures.
constexpr Gid Merchant = 101;
constexpr Gid Captor = 102;  // beating him ends the quest of princess 8
constexpr Gid Gatekeeper90 = 103;
constexpr Gid Villager104 = 104;
constexpr Gid Villager105 = 105;
constexpr Gid BookKeeper = 106;
constexpr Gid Villager107 = 107;
constexpr Gid Bystander = 108;
constexpr Gid NightQueen = 109;  // one of the two rivals of floor 90
constexpr Gid SunKing = 133;     // the other
constexpr Gid HiddenEndBoss = 110;
constexpr Gid FinalBoss = 111;
constexpr Gid TalkBubble = 110;  // as a picture, this id is the bubble over a quest giver
constexpr Gid FirstBoss = 126;
constexpr Gid LastBoss = 134;

// Pick-ups.
constexpr Gid SmallPotion = 151;
constexpr Gid BigPotion = 152;
constexpr Gid RedGem = 153;
constexpr Gid BlueGem = 154;
constexpr Gid YellowKey = 155;
constexpr Gid BlueKey = 156;
constexpr Gid RedKey = 157;
constexpr Gid FirstQuestItem = 158;
constexpr Gid Flower = 162;  // only ever handed over, never picked up
constexpr Gid Book = 168;
constexpr Gid LastQuestItem = 172;
constexpr Gid Flippers = 173;
constexpr Gid Wings = 174;
constexpr Gid MagmaShoes = 175;
constexpr Gid MagicPowder = 189;  // the first of a second run of quest items
constexpr Gid LastItem = 193;
constexpr Gid Bomb = 360;

// Equipment, by tier.
constexpr Gid StoneSword = 176;
constexpr Gid EarthSword = 177;
constexpr Gid IceSword = 178;
constexpr Gid FireSword = 179;
constexpr Gid SkySword = 180;
constexpr Gid HolySword = 181;
constexpr Gid FirstShield = 182;
constexpr Gid LastShield = 187;

// Pictures of things that never lie on a floor.
constexpr Gid EmptyMonsterIcon = 216;
constexpr Gid EmptyIcon = 217;
constexpr Gid ExpIcon = 218;
constexpr Gid CoinIcon = 219;
constexpr Gid MoneyIcon = 220;
constexpr Gid BombIcon = 221;
constexpr Gid Cross = 222;
constexpr Gid ReturnHome = 223;
constexpr Gid Feather = 224;

// Pictures of the buff rewards. On a map the same ids are walls and stairs.
constexpr Gid CritRewardIcon = 375;
constexpr Gid ReflectRewardIcon = 376;
constexpr Gid DefRewardIcon = 377;
constexpr Gid AttRewardIcon = 378;
constexpr Gid GoldRewardIcon = 379;
constexpr Gid ExpRewardIcon = 380;
constexpr Gid DoubleHitRewardIcon = 381;
constexpr Gid MissRewardIcon = 382;
constexpr Gid SuckRewardIcon = 383;

// Monsters. The first one and the four at the end talk before they fight.
constexpr Gid FirstMonster = 226;
constexpr Gid LootMonster326 = 326;
constexpr Gid Gambler = 327;
constexpr Gid GamblerRematch = 328;  // appears once the gambler is beaten
constexpr Gid LootMonster329 = 329;

// Each door is followed by its left and right halves, which never open.
constexpr Gid YellowDoor = 351;
constexpr Gid BlueDoor = 354;
constexpr Gid RedDoor = 357;
constexpr Gid LastDoor = 359;

// Ground.
constexpr Gid Wall = 376;
constexpr Gid UnseenFighter = 377;
constexpr Gid StairsUpA = 378;
constexpr Gid StairsDownA = 379;
constexpr Gid StairsUpB = 380;
constexpr Gid StairsDownB = 381;
constexpr Gid StairsUpC = 382;
constexpr Gid StairsDownC = 383;
constexpr Gid HubExit = StairsDownA;
constexpr Gid Water = 384;
constexpr Gid Lava = 385;
constexpr Gid Sky = 386;

// Chests, barriers and mechanisms.
constexpr Gid Chest1 = 401;
constexpr Gid Chest2 = 402;
constexpr Gid BombDoor = 403;
constexpr Gid BombRock = 404;
constexpr Gid SwordInStone = 405;
constexpr Gid EmptyStone = 406;
constexpr Gid GateSwitch = 408;
constexpr Gid Gate = 409;
constexpr Gid FirstSwordBarrier = 410;
constexpr Gid SkySwordBarrier = 414;
constexpr Gid LastSwordBarrier = 415;
constexpr Gid WiltedFlower = 416;
constexpr Gid BloomingFlower = 417;
constexpr Gid PickedFlower = 418;
constexpr Gid GemBox = 419;
constexpr Gid Ice = 421;
constexpr Gid MeltedIce = 422;
constexpr Gid Well = 423;

// Numbered tiles. A stone mechanism is the stone, the place it is pushed to, and the solved tile.
constexpr Gid FirstTile = 426;
constexpr Gid LastTile = 1013;
constexpr Gid DesertStone = 821;
constexpr Gid DesertStoneTarget = 822;
constexpr Gid DesertStoneSolved = 823;
constexpr Gid IceStone = 1001;
constexpr Gid IceStoneTarget = 1002;
constexpr Gid IceStoneSolved = 1003;

// Both ends count.
constexpr bool between(Gid id, Gid first, Gid last) {
    return first <= id && id <= last;
}

constexpr bool isPrincess(Gid id) {
    return between(id, FirstPrincess, LastPrincess);
}
constexpr bool isBoss(Gid id) {
    return between(id, FirstBoss, LastBoss);
}
constexpr bool isRival(Gid id) {
    return id == NightQueen || id == SunKing;
}
constexpr bool isTalkingMonster(Gid id) {
    return id == FirstMonster || between(id, LootMonster326, LootMonster329);
}
constexpr bool isSilentMonster(Gid id) {
    return between(id, 227, 313) || between(id, 317, 321);
}
constexpr bool isMonster(Gid id) {
    return isTalkingMonster(id) || isSilentMonster(id);
}

constexpr bool isUpgradeStone(Gid id) {
    return between(id, FirstSwordStone, LastStone) &&
           (id - FirstSwordStone) % StoneLineStride < 2 * StonesPerLine;
}
constexpr bool isItem(Gid id) {
    return between(id, SmallPotion, LastItem);
}
constexpr bool isPotion(Gid id) {
    return id == SmallPotion || id == BigPotion;
}
constexpr bool isGem(Gid id) {
    return id == RedGem || id == BlueGem;
}
constexpr bool isKey(Gid id) {
    return between(id, YellowKey, RedKey);
}
constexpr bool isQuestItem(Gid id) {
    return between(id, FirstQuestItem, LastQuestItem);
}
constexpr bool isPassageItem(Gid id) {
    return between(id, Flippers, MagmaShoes);
}
constexpr bool isSword(Gid id) {
    return between(id, StoneSword, HolySword);
}
constexpr bool isShield(Gid id) {
    return between(id, FirstShield, LastShield);
}

// What the game itself puts into the bag: potions and keys, found, bought or given; the quest items of
// either range, found or handed over; the cross and the bomb. Gems, passage items, upgrade stones and
// equipment go to the hero's values, his feet, the upgrade lines and his hands instead.
constexpr bool isBagItem(Gid id) {
    return isPotion(id) || isKey(id) || isQuestItem(id) || between(id, MagicPowder, LastItem) ||
           id == Cross || id == Bomb;
}

constexpr bool isDoor(Gid id) {
    return between(id, YellowDoor, LastDoor);
}
constexpr bool isStairs(Gid id) {
    return between(id, StairsUpA, StairsDownC);
}
constexpr bool isStairsUp(Gid id) {
    return isStairs(id) && (id - StairsUpA) % 2 == 0;
}
constexpr bool isPassage(Gid id) {
    return between(id, Water, Sky);
}
constexpr bool isChest(Gid id) {
    return id == Chest1 || id == Chest2;
}
constexpr bool isBombBarrier(Gid id) {
    return id == BombDoor || id == BombRock;
}
constexpr bool isSwordBarrier(Gid id) {
    return between(id, FirstSwordBarrier, LastSwordBarrier);
}
constexpr bool isStoneMechanism(Gid id) {
    return id == DesertStone || id == IceStone;
}
constexpr bool isScenery(Gid id) {
    return between(id, 337, 348) || between(id, 362, 373) || between(id, 387, 394);
}
constexpr bool isNumberedTile(Gid id) {
    return between(id, FirstTile, LastTile);
}

constexpr Gid keyForDoor(Gid door) {
    return YellowKey + (door - YellowDoor) / 3;
}
constexpr Gid swordForBarrier(Gid barrier) {
    return StoneSword + (barrier - FirstSwordBarrier);
}
constexpr char stairsLetter(Gid stairs) {
    return static_cast<char>('a' + (stairs - StairsUpA) / 2);
}

}  // namespace gid
