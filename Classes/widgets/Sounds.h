/*
 * Numbers the sounds and the music tracks, and names the keys of places that have music of their
 * own.
 */
#pragma once

// The values count up from 0 in this order, so a name put in the middle shifts the number of every
// later one.
enum Sound : int {
    SoundRun,
    SoundBlood,
    SoundOpenBag,
    SoundBeginGame,
    SoundClick,
    SoundClick2,
    SoundFuHuo,
    SoundBuy,
    SoundMonsterATT,
    SoundCloseBag,
    SoundKey,
    SoundOpenDoor,
    SoundOpenBox,
    SoundJiGuan,  // every refusal
    SoundRoleATT,
    SoundUpgradeEquipment,
    SoundUpgradeEquipmentLevelUp,
    SoundWater,
    SoundLevelUp,
    SoundPush,
    SoundBombOpenDoor,
    SoundWin,
    SoundLose,
    SoundRoleBaoJi,
    SoundMonsterBaoJi,
    SoundJianGum,
    SoundJianBlood,
    SoundJianWuPin,
    SoundMiss,
    SoundBattleLoop,
};

enum Music : int {
    MusicBingXueHaiCheng,
    MusicBegin,
    MusicDongKu,
    MusicHuaYuan,
    MusicJiXie,
    MusicLinDi,
    MusicMoFa,
    MusicMuDi,
    MusicTianKong,
    MusicWangGong,
    MusicGameEnd,
    MusicGameEnd2,
};

// The place that a track is played for. A zone's key is its first floor.
namespace music_key {
inline constexpr int Hub = 0;
// These keys share one range with the zones' first floors, so a new one must not equal any of
// those.
inline constexpr int Title = 101;
inline constexpr int GoodEnding = 1000;
inline constexpr int HiddenEnding = 1001;
}  // namespace music_key
