#pragma once

#include "widgets/Builders.h"

// Every digit strip of the game. The comments tell what a strip draws for ":".
namespace digit_font {

inline constexpr DigitFont Level{"number_main_lv.png", {20, 36}};
inline constexpr DigitFont AttDef{"number_main_atdf.png", {18, 28}};
inline constexpr DigitFont Hp{"number_main_hp.png", {16, 24}};        // a slash
inline constexpr DigitFont Floor{"number_main_floor.png", {16, 24}};  // an F

inline constexpr DigitFont DamageDealt{"number_attack1.png", {80, 96}};  // a minus
inline constexpr DigitFont DamageTaken{"number_attack2.png", {80, 96}};  // a minus
inline constexpr DigitFont GoldWon{"number_win_coin.png", {20, 32}};     // a plus
inline constexpr DigitFont ExpWon{"number_win_exp.png", {20, 32}};       // a plus
inline constexpr DigitFont LevelUp{"number_levelup.png", {64, 104}};

inline constexpr DigitFont Coins{"number_coina.png", {16, 28}};
inline constexpr DigitFont BagCount{"number_pack.png", {20, 32}};
inline constexpr DigitFont StatBig{"number_stat_big.png", {20, 32}};
inline constexpr DigitFont StatSmall{"number_stat_small.png", {12, 20}};  // a slash
inline constexpr DigitFont WeaponBase{"number_weapon_base.png", {16, 24}};
inline constexpr DigitFont WeaponAdd{"number_weapon_add.png", {16, 24}};  // a plus
inline constexpr DigitFont WeaponCoin{"number_weapon_coin.png", {16, 24}};
inline constexpr DigitFont Time{"number_time.png", {16, 24}};  // a colon
inline constexpr DigitFont BagLevel{"bag_level_number.png", {26, 40}};

}  // namespace digit_font
