#pragma once

#include <string>

#include "state/Gid.h"

// The keys that are written at the moment they change, and never by SaveConfig.
namespace store_key {

constexpr const char* GoodEnding = "isEndGameGood";
constexpr const char* HiddenEnding = "isEndGameHide";
constexpr const char* Round2 = "isRound2";
constexpr const char* MayAskForRating = "cantalk_y";
constexpr const char* OldVersion = "versionGame";  // only an earlier release wrote it
constexpr const char* Version = "versionGamer";

inline std::string bubble(Gid npc) {
    return "princepaopao_" + std::to_string(npc);
}

}  // namespace store_key
