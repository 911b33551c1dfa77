#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "state/Gid.h"

constexpr const char* kHeroPicture = "zs_1.png";
constexpr int kMaxGold = 999999;
constexpr int kUpgradeLineCount = 5;

// The two pictures of a button.
struct SButton {
    std::string normal;
    std::string selected;
};

// One entry of the bag.
struct SItems {
    Gid gid = gid::None;
    int count = 0;

    bool operator==(const SItems&) const = default;
};

// The equipped sword; its gid is None while the hero has none.
struct SGameRoleJian {
    int level = 0;  // strengthenings made, counted across all tiers
    Gid gid = gid::None;
    int att = 0;
    int attAdd = 0;  // what strengthening added within the current tier
};

// The equipped shield, kept like the sword.
struct SGameRoleDun {
    int level = 0;
    Gid gid = gid::None;
    int def = 0;
    int defAdd = 0;
};

// One of the stones that a tier upgrade asks for.
struct UpgradeStone {
    Gid gid = gid::None;
    bool obtained = false;
};
using SGameLingShi = UpgradeStone;
using SGameFuShi = UpgradeStone;

// A sword or shield and the stones that raise it to the next tier.
struct UpgradeLine {
    Gid gid = gid::None;
    std::array<UpgradeStone, gid::StonesPerLine> stones{};
};
using SGameRoleJianUp = UpgradeLine;
using SGameRoleDunUp = UpgradeLine;

// The hero. The spare fields are only zeroed and saved.
struct SGameRole {
    std::string name;
    std::string pic;  // "0" stands for kHeroPicture
    int level = 0;
    int maxLevel = 0;
    int exp = 0;
    int needExp = 0;
    int expMax = 0;
    int hp = 0;
    int hpMax = 0;
    int hpBonus = 0;
    int hpTrainBase = 0;
    int att = 0;
    int attMax = 0;
    int attBonus = 0;
    int attTrainBase = 0;
    int def = 0;
    int defMax = 0;
    int defBonus = 0;
    int defTrainBase = 0;
    int gold = 0;
    int spare1 = 0;
    float crit = 0;
    float miss = 0;
    int blueKeyCount = 0;
    int redKeyCount = 0;
    int yellowKeyCount = 0;
    int bombCount = 0;
    int crossCount = 0;
    int spare2 = 0;
    int goHomeCount = 0;
    int spare3 = 0;
    int flyCount = 0;
    std::array<float, 3> spareF{};
    int doubleHitLevel = 0;
    int suckLevel = 0;
    int reflectLevel = 0;
    int battlesWon = 0;
    std::vector<SItems> items;   // the bag, in the order the entries were added
    std::array<Gid, 3> shoes{};  // the passage slots; see gainPassage
    std::array<SGameRoleJian, 1> swords{};
    std::array<SGameRoleDun, 1> shields{};
};

// The hero table, which has exactly one record.
struct SGameRoles : std::array<SGameRole, 1> {
    static void SerialToString(const SGameRoles& roles, std::ostream& out);
    // Fills the existing records and appends to their bags.
    static void StringToSerial(SGameRoles& roles, std::istream& in);
};

// One floor; floor 0 is the hub.
struct SGameMapName {
    std::string tmx;
    int mapNo = 0;
    std::string name;
    std::string prevName;
    bool visited = false;
    std::vector<engine::Vec2> removed;  // cells cleared or changed, in the order it happened
};

// The timer of one princess's reward and buff. Times are wall-clock seconds.
struct SGameTime {
    Gid iconGid = gid::None;
    bool buffActive = false;
    int readyAt = 0;
    int buffEndsAt = 0;
    bool ready = false;
    bool claimed = false;
};

// The timers that carry a buff.
namespace timer {
enum Index : int { ExpBuff = 1, DefBuff = 2, AttBuff = 7, GoldBuff = 9, CritBuff = 10, MissBuff = 11 };
}

// Where a princess stands in her talk at the hub.
struct SGameShopPrincess {
    int talkLine = 0;
    bool talkReady = false;
    int spare = 0;
};

// The state of one quest.
struct SGameHomePrincess {
    int line = 0;
    bool accepted = false;
    bool done = false;
};

// A quest-over flag.
struct SGameBool {
    bool value = false;
};
