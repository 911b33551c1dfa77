/*
 * Reads one tier's strengthening terms from the event document and works out how far a potion
 * refills the hero's HP.
 */
#include "combat/EquipmentRules.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "state/Documents.h"

TierTerms readTierTerms(int tier) {
    const Record terms = eventXml().child(engine::format("ENHANCE%02d", tier).c_str());
    return {terms.number("LIMIT"), terms.number("GOLDCOST"), terms.number("COSTADD"), terms.number("ADD")};
}

int hpAfterPotion(int hp, int hpMax, Potion potion) {
    const double share = potion == Potion::Small ? 0.25 : 0.5;
    // At 90 of 101 HP a small potion reaches 115.25, so the result is 101; at 10 it reaches 35.25,
    // cut to 35.
    return static_cast<int>(std::min<double>(hp + hpMax * share, hpMax));
}
