/*
 * Builds the fixed table of zones and finds the zone of a floor by arithmetic instead of a search.
 * That works only while the table is in number order and each zone has kFloorsPerZone floors.
 */
#include "state/Zones.h"

#include <algorithm>
#include <cstdio>

namespace {

Zone makeZone(int number, const std::string& word, int musicTrack, const char* backdropFrame = "") {
    // Floors count from 1: zone 1 starts at floor 1 and zone 2 at kFloorsPerZone + 1.
    return {.number = number,
            .firstFloor = (number - 1) * kFloorsPerZone + 1,
            .musicTrack = musicTrack,
            .monsterSheet = "Monster" + word + ".plist",
            .monsterPicture = "Monster" + word + ".png",
            .tileSheet = "TiledMap" + word + ".plist",
            .tilePicture = "TiledMap" + word + ".png",
            // The first name frame is the hub's.
            .nameFrame = "text_zonename" + std::to_string(number + 1) + ".png",
            .backdropFrame = backdropFrame};
}

}  // namespace

const std::array<Zone, kZoneCount>& zones() {
    static const std::array table{
        makeZone(1, "One", 9),
        makeZone(2, "Two", 3),
        makeZone(3, "Three", 0),
        makeZone(4, "Four", 7),
        makeZone(5, "Five", 5),
        makeZone(6, "Six", 0),
        makeZone(7, "Seven", 2),
        makeZone(8, "Eight", 4),
        makeZone(9, "Nine", 8, "tiankong_background.png"),
        makeZone(10, "Ten", 6, "mofa_background.png"),
    };
    return table;
}

const Zone& zoneOfFloor(int floor) {
    // The hub, floor 0, is clamped to 1 and so gets the first zone; a floor above kTopFloor gets
    // the top floor's.
    return zones()[(std::clamp(floor, 1, kTopFloor) - 1) / kFloorsPerZone];
}

std::string floorDigits(int floor) {
    std::array<char, 16> name{};
    // Pads to three digits: 7 becomes 007.
    std::snprintf(name.data(), name.size(), "%03d", floor);
    return name.data();
}
