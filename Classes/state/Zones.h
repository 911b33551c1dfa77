#pragma once

#include <array>
#include <string>

constexpr int kHubFloor = 0;
constexpr int kRivalsFloor = 90;
constexpr int kTopFloor = 100;
constexpr int kGameFinished = 101;  // the map number after the final fight

constexpr int kMapColumns = 8;
constexpr int kFloorRows = 10;
constexpr int kHubRows = 12;

constexpr int kZoneCount = 10;
constexpr int kFloorsPerZone = 10;

// Ten floors that share their sprite sheets, their name and their music.
struct Zone {
    int number;      // 1 to 10
    int firstFloor;  // also the zone's music key
    int musicTrack;
    std::string monsterSheet;
    std::string monsterPicture;
    std::string tileSheet;
    std::string tilePicture;
    std::string nameFrame;
    std::string backdropFrame;  // empty where the ground hides everything behind it
};

const std::array<Zone, kZoneCount>& zones();

// The hub counts as part of the first zone, and the finished game as part of the last.
const Zone& zoneOfFloor(int floor);

constexpr bool isFirstFloorOfZone(int floor) {
    return floor % kFloorsPerZone == 1;
}
constexpr bool isLastFloorOfZone(int floor) {
    return floor > kHubFloor && floor % kFloorsPerZone == 0;
}

// "007" and "FL007" for floor 7.
std::string floorDigits(int floor);
inline std::string floorName(int floor) {
    return "FL" + floorDigits(floor);
}
