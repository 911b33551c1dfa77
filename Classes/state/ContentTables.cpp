/*
 * Turns content ids into asset names: sprite frames, battle pictures, animations and bubble
 * pictures. The picture tables are written as compact runs of GIDs, which a NameTable spreads out
 * into one string per GID on the first call, so that later calls are plain index lookups. The
 * animation list works the other way round: an entry's position is its number, and idleAnimation
 * searches the list for a figure and returns that position. The orders of the animation and bubble
 * lists must therefore match the enums anim::Index and bubble::Index in the header.
 */
#include "state/ContentTables.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

// The names of a run of GIDs. Where the pattern has # signs, they stand for a number that goes up
// by one from GID to GID, padded with zeros to as many digits.
struct NameRun {
    // A run of one GID, whose name is normally written out in full.
    constexpr NameRun(Gid only, std::string_view name) : NameRun(only, only, name) {}
    constexpr NameRun(Gid first, Gid last, std::string_view pattern, int firstNumber = 0)
        : first(first), last(last), pattern(pattern), firstNumber(firstNumber) {}

    // Builds the name of a GID that lies within the run. In the run 294 to 310 with M_##_00.png
    // and first number 68, GID 296 gives 68 + 296 - 294 = 70 and so M_70_00.png.
    std::string nameOf(Gid id) const {
        std::string name(pattern);
        // The count of # signs is the least number of digits, not a limit.
        const auto width = static_cast<std::size_t>(std::ranges::count(pattern, '#'));
        if (width == 0) return name;
        std::string number = std::to_string(firstNumber + id - first);
        // Pads short numbers only: with P_##_1.png, 5 becomes 05. A longer number keeps its digits
        // and the name grows, as when ###.png turns GID 1000 into 1000.png.
        if (number.size() < width) number.insert(0, width - number.size(), '0');
        return name.replace(name.find('#'), width, number);
    }

    Gid first;
    Gid last;
    std::string_view pattern;
    // The number that `first` gets, which need not be its GID.
    int firstNumber;
};

// GIDs in the gaps between runs, such as 31 to 38, get kNoPicture. Runs are applied in order, so a
// later one would overwrite an earlier one where they overlap. The last GID here is 1020, the
// highest that fits into a table of gid::Count names.
constexpr NameRun kSmallPictures[] = {
    {0, "everyemptything.png"},
    {1, 22, "P_##_1.png", 1},
    {23, "P_03_0.png"},
    {24, "P_07_0.png"},
    {25, "buff_crit.png"},
    {26, "buff_def.png"},
    {27, "buff_att.png"},
    {28, "buff_gold.png"},
    {29, "buff_exp.png"},
    {30, "buff_miss.png"},
    {39, 44, "sword0_#.png", 1},
    {45, 50, "shield0_#.png", 1},
    {64, 69, "sword1_#.png", 1},
    {70, 75, "shield1_#.png", 1},
    {89, 94, "sword2_#.png", 1},
    {95, 100, "shield2_#.png", 1},
    {101, "P_101.png"},
    {102, "P_102_00.png"},
    {103, "P103_00.png"},
    {104, 108, "P_###.png", 104},
    {109, "P_109_00.png"},
    {110, "Talkpaopao.png"},
    {114, 119, "sword3_#.png", 1},
    {120, 125, "shield3_#.png", 1},
    {126, "MB_00_00.png"},
    {127, "MB_01_01.png"},
    {128, 133, "MB_##_00.png", 2},
    {134, "MB_09_00.png"},
    {139, 144, "sword4_#.png", 1},
    {145, 150, "shield4_#.png", 1},
    {151, "Blood_y.png"},
    {152, "energy_y.png"},
    {153, "redgem.png"},
    {154, "bluegem.png"},
    {155, "yellowkey_y.png"},
    {156, "bluekey_y.png"},
    {157, "redkey_y.png"},
    {158, "arrow_y.png"},
    {159, "mirror_y.png"},
    {160, "crystalshoes_y.png"},
    {161, "swan_y.png"},
    {162, "flower_y.png"},
    {163, "lamp.png"},
    {164, "magicshoes01.png"},
    {165, "flowerfluid_y.png"},
    {166, "talkingmachain_y.png"},
    {167, "fire.png"},
    {168, "book_y.png"},
    {169, "roulette.png"},
    {170, "heart_y.png"},
    {171, "ring_y.png"},
    {172, "magicshoes00.png"},
    {173, "flippers.png"},
    {174, "wing.png"},
    {175, "magmashoe.png"},
    {176, 181, "sword##.png", 0},
    {182, 187, "shield##.png", 0},
    {189, "magicpowder_y.png"},
    {190, "gemboskey_y.png"},
    {191, "ringgem_y.png"},
    {192, "bottle00_y.png"},
    {193, "bottle01_y.png"},
    {201, "sword00.png"},
    {202, "sword01.png"},
    {203, "sword2.png"},
    {204, "sword03.png"},
    {205, "sword04.png"},
    {207, 211, "shield##.png", 0},
    {216, "Monsterempty.png"},
    {217, "everyemptything.png"},
    {218, "exp.png"},
    {219, "zimgold.png"},
    {220, "money.png"},
    {221, "bomb_y.png"},
    {222, "spawn_y.png"},
    {223, "returnhome.png"},
    {224, "fly_y.png"},
    {225, "d.png"},
    {226, 292, "M_##_00.png", 0},
    {293, "M_66_02.png"},
    {294, 310, "M_##_00.png", 68},
    {311, 313, "M_###_00.png", 105},
    {317, 321, "M_###_00.png", 100},
    {326, "M_05_00.png"},
    {327, "M_107_00.png"},
    {328, "M_107_00.png"},
    {329, "M_77_00.png"},
    {337, 348, "###.png", 337},
    {351, "yellowdoor.png"},
    {352, "yellowdoorL.png"},
    {353, "yellowdoorR.png"},
    {354, "buledoor.png"},
    {355, "buledoorL.png"},
    {356, "buledoorR.png"},
    {357, "reddoor.png"},
    {358, "reddoorL.png"},
    {359, "reddoorR.png"},
    {360, "bomb.png"},
    {362, 373, "###.png", 362},
    {375, "buff_home_crit.png"},
    {376, "buff_home_fantan.png"},
    {377, "buff_home_def.png"},
    {378, "buff_home_att.png"},
    {379, "buff_home_gold.png"},
    {380, "buff_home_exp.png"},
    {381, "buff_home_lianji.png"},
    {382, "buff_home_miss.png"},
    {383, "buff_home_xixue.png"},
    {387, 394, "###.png", 387},
    {401, "box1.png"},
    {402, "box2.png"},
    {403, "bombdoor.png"},
    {404, "boomL.png"},
    {405, "stonesword1.png"},
    {406, "stonesword2.png"},
    {408, "stand.png"},
    {409, "standopen.png"},
    {410, 413, "swordblock##.png", 0},
    {414, "swordblock04_00.png"},
    {415, "swordblock05.png"},
    {416, "flower00.png"},
    {417, "flower01.png"},
    {418, "flower03.png"},
    {419, "gembox.png"},
    {421, "ICE00.png"},
    {422, "ICE01.png"},
    {426, 1020, "###.png", 426},
};

// Must stay above the last GID of kLargePictures, now 329, because the table is filled without a
// bounds check. Larger GIDs need no room: they get the same fallback as a gap.
constexpr Gid kLargePictureCount = 400;

// The runs named 0 hold the same text as kNoPicture, which differs from the fallback that
// largePicture gives to GIDs outside the runs. From 317 on, the numbers start again at 100,
// although 311 to 313 already have 105 to 107.
constexpr NameRun kLargePictures[] = {
    {102, "P_102_b.png"},
    {103, "P_103_b.png"},
    {109, "P_109_b.png"},
    {126, 133, "MB_##_b.png", 0},
    {134, "MB_09_b.png"},
    {226, 310, "M_##_b.png", 0},
    {311, 313, "M_###_b.png", 105},
    {314, 316, "0"},
    {317, 321, "M_###_b.png", 100},
    {322, 325, "0"},
    {326, "M_05_b.png"},
    {327, "M_107_b.png"},
    {328, "M_107_b.png"},
    {329, "M_77_b.png"},
};

// An animation and, if it is the standing loop of a figure, the GID of that figure. With gid::None
// it belongs to no figure and is reached by its index alone.
struct AnimationName {
    const char* name;
    Gid idleOf = gid::None;
};

// Position is meaning here: walk_l is 0, targetloction is 63 and fuhuo is 85, as in anim::Index.
// Inserting, removing or moving an entry shifts all that follow, so the enum has to change with
// it. The door openings must also keep the order of the door GIDs: doorOpening(355) is 73 + 355 -
// 351 = 77, which is doorblueL.
constexpr AnimationName kAnimations[] = {
    {"walk_l"},
    {"walk_r"},
    {"walk_f"},
    {"walk_b"},
    {"walk_hb"},
    {"walk_hf"},
    {"walk_hr"},
    {"walk_hl"},
    {"PR_01_1", 1},
    {"PR_03_1", 3},
    {"PR_10_1", 10},
    {"PR_12_1", 12},
    {"PR_13_1", 13},
    {"PR_16_1", 16},
    {"PR_18_1", 18},
    {"M_03_00", 229},
    {"M_05_00", 231},
    {"M_09_00", 235},
    {"M_10_00", 236},
    {"M_11_00", 237},
    {"M_12_00", 238},
    {"M_18_00", 244},
    {"M_22_00", 248},
    {"M_23_00", 249},
    {"M_27_00", 253},
    {"M_28_00", 254},
    {"M_29_00", 255},
    {"M_33_00", 259},
    {""},
    {"M_50_00", 276},
    {"M_51_00", 277},
    {"M_54_00", 280},
    {"M_55_00", 281},
    {"M_56_00", 282},
    {"M_58_00", 284},
    {"M_60_00", 286},
    {"M_61_00", 287},
    {"M_62_00", 288},
    {"M_63_00", 289},
    {"M_64_00", 290},
    {"M_66_00", 292},
    {"M_67_00", 293},
    {"M_71_00", 297},
    {"M_84_00", 310},
    {"M_100_00", 317},
    {"M_101_00", 318},
    {"M_102_00", 319},
    {"M_103_00", 320},
    {"M_104_00", 321},
    {"M_105_00", 311},
    {"M_106_00", 312},
    {"M_107_00", 313},
    {"MB_00_00", 126},
    {"MB_01_00", 127},
    {"MB_02_00", 128},
    {"MB_03_00", 129},
    {"MB_04_00", 130},
    {"MB_05_00", 131},
    {"MB_06_00", 132},
    {"MB_07_00", 133},
    {"MB_09_00", 134},
    {"P_102_00", 102},
    {"P_103_00", 103},
    {"targetloction"},
    {"targetloctionstop"},
    {"ATT"},
    {"baoji"},
    {"ATTUP"},
    {"DEFUP"},
    {"TIANJIANJIGUAN", 414},
    {"FANTAN"},
    {"DEFBUFF"},
    {"CRITBUFF"},
    {"dooryellowZ"},
    {"dooryellowL"},
    {"dooryellowR"},
    {"doorblueZ"},
    {"doorblueL"},
    {"doorblueR"},
    {"doorredZ"},
    {"doorredL"},
    {"doorredR"},
    {"doorjiguancaita"},
    {"jiguancaita_1"},
    {"jiguancaita_2"},
    {"fuhuo"},
};

// A name for every GID, with one fallback for those that no run covers.
class NameTable {
public:
    // Fills all names with the fallback first and then lets the runs overwrite their part. Each
    // run must lie within 0 to count - 1. The names are copied from fallback_, so that member has
    // to be declared before names_.
    NameTable(std::span<const NameRun> runs, Gid count, const char* fallback)
        : fallback_(fallback), names_(count, fallback_) {
        for (const NameRun& run : runs) {
            for (Gid id = run.first; id <= run.last; ++id) names_[id] = run.nameOf(id);
        }
    }

    // Accepts any id: negative ones and those past the end give the fallback. The result refers to
    // a string inside the table and lives as long as the table does.
    const std::string& operator[](Gid id) const {
        return id >= 0 && id < std::ssize(names_) ? names_[id] : fallback_;
    }

private:
    std::string fallback_;
    std::vector<std::string> names_;
};

}  // namespace

// The table is static, so it is built once and the returned reference stays good until the program
// ends.
const std::string& smallPicture(Gid id) {
    static const NameTable table(kSmallPictures, gid::Count, kNoPicture);
    return table[id];
}

const std::string& largePicture(Gid id) {
    static const NameTable table(kLargePictures, kLargePictureCount, "");
    return table[id];
}

// The names in the order of kAnimations, so that an anim::Index can be used directly as a position
// in the list.
const std::vector<std::string>& animationNames() {
    static const auto names = [] {
        std::vector<std::string> list;
        for (const AnimationName& animation : kAnimations) list.emplace_back(animation.name);
        return list;
    }();
    return names;
}

// The result is the position of the first entry with that GID: 229 gives 15, the place of M_03_00.
// A GID without a loop gives nothing.
std::optional<anim::Index> idleAnimation(Gid id) {
    const auto* found = std::ranges::find(kAnimations, id, &AnimationName::idleOf);
    // The test for None is needed because the search does find it: walk_l has no figure, so None
    // would otherwise yield index 0.
    if (id == gid::None || found == std::end(kAnimations)) return std::nullopt;
    return static_cast<anim::Index>(found - std::begin(kAnimations));
}

// The order is that of bubble::Index: five chat bubbles at 0 to 4, then CRIT at 5 and so on to
// BLOOD at 16, which is Potion. Each call builds a new list.
std::vector<std::string> bubblePictures() {
    return {"paopao_1.png",    "paopao_2.png",    "paopao_3.png",   "paopao_4.png",  "paopao_5.png",
            "paopao_CRIT.png", "paopao_DEF.png",  "paopao_ATT.png", "paopao_RG.png", "paopao_RK.png",
            "paopao_YK.png",   "paopao_GOLD.png", "paopao_EXP.png", "paopao_BG.png", "paopao_BK.png",
            "paopao_MISS.png", "paopao_BLOOD.png"};
}
