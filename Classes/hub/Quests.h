#pragma once

#include "state/CGameConfig.h"

// The rules of the quests, which the quest dialogue and the quest log share.

// A princess's quest bears her number. These have rules of their own.
namespace quest {
enum Number : int {
    Flower = 0,
    FirstOfPrincesses = 1,
    Jokes = 3,
    HolySword = 5,
    Rival6 = 6,
    Statue = 7,
    Captor = 8,
    Rival9 = 9,
    Gardener = 13,
    Scout = 16,
    Book = 18,
    Collector = 20,
    Rival21 = 21,
    LastOfPrincesses = 21,
    GlassBlower = 95,
    Cobbler = 97,
    ShoeLover = 98,
    Merchant = 99,
};

// Only these count as running, and appear in the log.
constexpr bool isOfPrincess(int number) {
    return FirstOfPrincesses <= number && number <= LastOfPrincesses;
}
// One item serves them all, so only one of them can be handed in.
constexpr bool isOfRival(int number) {
    return number == Rival6 || number == Rival9 || number == Rival21;
}
// The giver pays with an item and stays.
constexpr bool isTrade(int number) {
    return number == GlassBlower || number == Cobbler || number == ShoeLover || number == Merchant;
}

inline constexpr int kMerchantPrice = 200;
}  // namespace quest

namespace quest_over {
enum Flag : int { ShoeLover, Merchant, Rivals, Cobbler, BookGiven, GlassBlower, WellKnown };
}

inline SGameHomePrincess& questRecord(int number) {
    return *config().getGameTaskPrincesss(number);
}
inline bool& questOver(quest_over::Flag flag) {
    return config().getGameTaskOver(flag)->value;
}

// The giver is still there, but has nothing more to ask.
bool isQuestChainOver(int number);
// Whether the bag holds what the giver's record asks for.
bool holdsNeededItem(int number, const Record& giver);
inline bool wieldsHolySword() {
    return heroRecord().swords[0].gid == gid::HolySword;
}
