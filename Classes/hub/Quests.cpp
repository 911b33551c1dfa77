/*
 * Judges a quest by the saved flags and the hero's bag, without changing either.
 */
#include "hub/Quests.h"

#include <algorithm>

#include "state/Hero.h"

bool isQuestChainOver(int number) {
    switch (number) {
        case quest::GlassBlower: return questOver(quest_over::GlassBlower);
        case quest::Cobbler: return questOver(quest_over::Cobbler);
        case quest::ShoeLover: return questOver(quest_over::ShoeLover);
        case quest::Merchant: return questOver(quest_over::Merchant);
        // The three rivals share one flag, so ending one chain ends all three; any other number
        // not listed above answers false.
        default: return quest::isOfRival(number) && questOver(quest_over::Rivals);
    }
}

bool holdsNeededItem(int number, const Record& giver) {
    if (!giver.has("TASKNEEDED")) return false;
    const Gid needed = giver.number("TASKNEEDED");
    if (number != quest::Collector) return bagHas(needed);
    // The Collector's item is looked up together with its TASKNUMBER, or 0 if the record has none.
    return std::ranges::count(heroRecord().items, SItems{needed, giver.numberOr("TASKNUMBER", 0)}) > 0;
}
