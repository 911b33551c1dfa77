/*
 * Turns one record of the monster document into a Monster, with fallbacks for the entries that a
 * record may lack.
 */
#include "combat/Monster.h"

#include "state/Documents.h"
#include "state/LeadingNumber.h"

Monster readMonster(Gid id) {
    const Record record = monsterRecord(id);
    const auto percentage = [&record](const char* name) {
        // A missing entry must stay distinct from 0: the encounter popup adds the hero's value for
        // a 0 but not for a missing one.
        return record.has(name) ? std::optional(record.number(name)) : std::nullopt;
    };
    Monster monster{.name = record.text("NAME"),
                    .message = record.text("MESSAGE"),
                    .stats = {record.number("HP"), record.number("ATT"), record.number("DEF")},
                    .hpAdd = percentage("AHP"),
                    .attAdd = percentage("AATT"),
                    .defAdd = percentage("ADEF"),
                    .crit = leadingNumber<double>(record.textOr("CRIT", "0")),
                    .exp = record.number("EXP"),
                    .gold = record.number("GOLD"),
                    .dropItem = record.numberOr("WUPIN", gid::None),
                    .critPos = record.number("CRITPOS"),
                    .critLength = record.real("CRITLENGHT")};
    // Without this entry the sweep keeps the default of 1.5 seconds.
    if (record.has("TIMING")) monster.sweepTime = record.real("TIMING");
    return monster;
}
