#pragma once

#include <optional>
#include <string>

#include "state/Gid.h"
#include "widgets/AStar.h"

// What the content of a floor's cell means to a walking hero and to the floor's record.

// Water, lava and sky depend on what the hero wears.
walk_code::Code walkCodeOf(Gid id);

// What happens when the hero is about to enter a cell.
struct Meeting {
    enum Kind {
        WalkOn,
        Halt,  // he stops, and nothing opens
        Quest,
        Talk,
        Encounter,
        Door,       // opens for a key of its colour
        Barrier,    // opens for a bomb, or for one sword
        Mechanism,  // asks whether to push it
    };
    Kind kind = WalkOn;
    std::optional<int> princessNumber;  // the quest record that the screen works on

    bool operator==(const Meeting&) const = default;
};
Meeting meetingWith(Gid id, int floor);
// Whether the hero has what a door or barrier asks for.
bool canOpen(Gid obstacle);
// Whom the hero talks to and fights in place of the figure on the map.
Gid opponentFor(Gid id, int floor);

// Monsters, bosses and most fighting people are back when their floor is built again.
bool staysCleared(Gid id);
// What a recorded cell holds when its floor is built again; None for most.
Gid replayedAs(Gid id);

// An item's text, and the HP, ATT or DEF that it is worth.
std::string XMLItemMessage(Gid item);
int XMLItemNumber(Gid item);

// The figure whose bubble a floor takes down once her quest is accepted; None on other floors.
Gid bubbleCarrierOn(int floor);
