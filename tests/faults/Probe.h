#pragma once

#include "harness/Driver.h"

// Shows, by doing it, that the player is not locked out. Both throw DriveError if he is.

// Works out of whatever is open, by touches on the screen that is drawn in front, until the hero stands in
// the hub or on a floor. False if the whole game is over, and the title is as far as it goes.
bool returnToMap(Driver& game);

// Returns to the map, where the keys must open and close the pause screen, the hero must walk, and the
// nearest door, monster or person must open its screen.
void proveGameIsAlive(Driver& game);
