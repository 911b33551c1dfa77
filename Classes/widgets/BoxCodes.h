#pragma once

// The codes that select the prompt box's text and buttons. A GID is a code too: that of a sword (176
// to 180) or shield (182 to 186) asks for its missing stones, that of a door or barrier says what opens
// it, and that of a stone mechanism asks whether to push it.
namespace box_code {

inline constexpr int GoodSmallPotion = 435;
inline constexpr int GoodBigPotion = 436;
inline constexpr int GoodRedGem = 437;
inline constexpr int GoodBlueGem = 438;
inline constexpr int GoodCross = 439;

inline constexpr int UseSmallPotion = 803;
inline constexpr int UseBigPotion = 804;

inline constexpr int SaveTraining = 9001;
inline constexpr int ExpBuffRunning = 9006;
inline constexpr int GoldBuffRunning = 9007;
inline constexpr int NoCross = 9014;
inline constexpr int GoHome = 9016;
inline constexpr int NotEnoughGold = 9017;  // Yes asks for the coin screen
inline constexpr int Blank = 9019;
inline constexpr int NotEnoughCoins = 9020;
inline constexpr int NotEnoughExp = 9021;
inline constexpr int LevelAtMost = 9022;
inline constexpr int NotEnoughExp2 = 9023;
inline constexpr int NotEnoughExp3 = 9024;
inline constexpr int StillWaiting = 9025;
inline constexpr int StillWaiting2 = 9026;
inline constexpr int NoSword = 9027;
inline constexpr int NoShield = 9028;
inline constexpr int MinutesLeft = 9029;
inline constexpr int SpeedUp = 9030;
inline constexpr int NoSwordToUpgrade = 9031;
inline constexpr int StrengthenSword = 9032;
inline constexpr int NoShieldToUpgrade = 9045;
inline constexpr int StrengthenShield = 9046;
inline constexpr int SkillNoGold = 9062;
inline constexpr int SkillNoExp = 9063;
inline constexpr int Teleport = 9064;
inline constexpr int ServiceNotReady = 9066;
inline constexpr int Restart = 9067;
inline constexpr int ClearAccount = 9081;

// Each of these starts a run of codes. The tiers run stone, earth, ice, fire, sky, holy...
inline constexpr int FirstSwordAtMost = 9039;
inline constexpr int FirstShieldAtMost = 9053;
// ...but here fire comes before ice, and the last two runs have no holy tier.
inline constexpr int FirstSwordTier = 9033;
inline constexpr int FirstShieldTier = 9047;
inline constexpr int FirstSwordNotAtMost = 9068;
inline constexpr int FirstShieldNotAtMost = 9074;
inline constexpr int FirstSkillAtMost = 9059;  // one for each of the three skills

}  // namespace box_code
