/*
 * Pins the rules behind walking, meetings and the daily offers as tables, so that a changed rule
 * shows up as one wrong row. The path tests build a small grid of digits and run AStar on it
 * directly. The cell rules are swept over every id below gid::Count, so an id missing from a table
 * is held to the default answer. The daily rules depend on the engine clock and the config, which
 * the tests move and set between calls.
 */
#include <algorithm>

#include "FloorTest.h"
#include "engine/storage/Store.h"
#include "playfield/CellRules.h"
#include "playfield/DailyRules.h"
#include "state/Hero.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Rows of walk codes, one digit to a cell.
Path pathOn(const std::vector<std::string>& rows, Cell start, Cell target) {
    // Flattens the rows into one row-major array. The width comes from the first row alone, so
    // there must be at least one row and all must be equally long. The path comes back with the
    // target first and the start last.
    std::vector<int> codes;
    for (const std::string& row : rows) {
        for (const char digit : row) codes.push_back(digit - '0');
    }
    AStar finder;
    finder.Init(codes.data(), static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    finder.Find(start.x, start.y, target.x, target.y);
    return finder.result;
}

// An inclusive range of ids; with last left out it holds one id, so {101} means 101 to 101.
struct Span {
    Gid first;
    Gid last = first;
};

bool isIn(Gid id, const std::vector<Span>& spans) {
    return std::ranges::any_of(spans, [id](Span span) { return gid::between(id, span.first, span.last); });
}

}  // namespace

TEST(PathFinder, CrossesACellOfAKindOnlyTowardsThatKind) {
    for (const char between : std::string("012345")) {
        for (const char target : std::string("012345")) {
            // The start is itself a 1. Between 2 and target 2 gives the full three cells, between
            // 2 and target 0 gives none, and a target of 1 is refused even across an open 0.
            const bool reachable = target != '1' && (between == '0' || between == target);
            EXPECT_EQ(pathOn({{'1', between, target}}, {0, 0}, {2, 0}).size(), reachable ? 3 : 0)
                << between << " before " << target;
        }
    }
}

TEST(PathFinder, GivesOneCellForTheStartAndNoneOutsideTheGrid) {
    EXPECT_THAT(pathOn({"00"}, {1, 0}, {1, 0}), ElementsAre(Cell{1, 0}));
    EXPECT_THAT(pathOn({"00"}, {0, 0}, {2, 0}), IsEmpty());
    EXPECT_THAT(pathOn({"00"}, {0, -1}, {1, 0}), IsEmpty());
}

TEST(PathFinder, BreaksTiesTheSameWayEveryTime) {
    struct Case {
        std::vector<std::string> rows;
        Cell start;
        Cell target;
        std::string moves;
    };
    const std::vector<Case> cases{
        {{"0000", "0000", "0000", "0000"}, {0, 0}, {3, 3}, "RRRDDD"},
        {{"0000", "0000", "0000", "0000"}, {3, 3}, {0, 0}, "LLLUUU"},
        {{"00000", "00100", "00100", "00100", "00000"}, {0, 2}, {4, 2}, "RUURRRDD"},
        {{"000000", "001110", "000010", "000010", "001110", "000000"}, {0, 2}, {5, 3}, "RDDDRRRRUU"},
        {{"00000", "00000", "01110", "00000"}, {2, 0}, {2, 3}, "DLLDDRR"},
        // A sinking root stops only above a strictly smaller rank, and the left child wins a tie.
        {{"0000", "0100", "0000"}, {2, 1}, {0, 1}, "ULLD"},
        {{"0000", "0100", "0010", "0000", "0000"}, {0, 3}, {2, 0}, "RRRUULU"},
    };
    for (const Case& search : cases) {
        const Path path = pathOn(search.rows, search.start, search.target);
        std::string moves;
        // The path runs from target to start, so reading it from the back gives the moves in
        // walking order. Each grid must have a route, since size() - 1 would wrap on an empty
        // path.
        for (std::size_t i = path.size() - 1; i > 0; --i) {
            const int across = path[i - 1].x - path[i].x;
            // A difference of -1, 0 or 1 is shifted to index 0, 1 or 2: a step from x = 0 to x = 1
            // picks index 2, R. With across at 0 the y difference picks U or D in the same way.
            moves += across != 0 ? "L R"[across + 1] : "U D"[path[i - 1].y - path[i].y + 1];
        }
        EXPECT_EQ(moves, search.moves);
    }
}

using CellRules = ScreenTest;

TEST_F(CellRules, EveryGidHasItsWalkCode) {
    const std::vector<std::pair<int, std::vector<Span>>> codes{
        {4, {{1, 24}, {102, 108}, {126, 134}}},
        {3, {{101}, {377}, {410, 419}}},
        {5, {{226, 310}, {317, 321}, {326, 329}}},
        {2, {{405, 406}, {423}, {821}, {1001}}},
        {1,
         {{337, 348},
          {362, 373},
          {376},
          {384, 394},
          {409},
          {426, 820},
          {822},
          {824, 1000},
          {1002},
          {1004, 1013}}},
    };
    for (Gid id = 0; id < gid::Count; ++id) {
        const auto row =
            std::ranges::find_if(codes, [id](const auto& code) { return isIn(id, code.second); });
        EXPECT_EQ(walkCodeOf(id), row == codes.end() ? 0 : row->first) << id;
    }
}

TEST_F(CellRules, EveryGidHasItsMeeting) {
    const std::vector<std::pair<Meeting::Kind, std::vector<Span>>> kinds{
        {Meeting::Quest, {{1, 2}, {4, 6}, {8, 15}, {18, 21}, {24}, {104, 105}, {107}, {416}}},
        {Meeting::Talk,
         {{3},
          {7},
          {16, 17},
          {22, 23},
          {101, 103},
          {106},
          {109},
          {111},
          {126, 134},
          {226},
          {326, 329},
          {405, 406},
          {417, 419},
          {421, 423}}},
        {Meeting::Encounter, {{227, 313}, {317, 321}, {377}, {404}}},
        {Meeting::Door, {{351}, {354}, {357}}},
        {Meeting::Halt, {{352, 353}, {355, 356}, {358, 359}}},
        {Meeting::Barrier, {{403}, {410, 415}}},
        {Meeting::Mechanism, {{821}, {1001}}},
    };
    for (Gid id = 0; id < gid::Count; ++id) {
        const auto row =
            std::ranges::find_if(kinds, [id](const auto& kind) { return isIn(id, kind.second); });
        EXPECT_EQ(meetingWith(id, 16).kind, row == kinds.end() ? Meeting::WalkOn : row->first) << id;
    }
    // The number is not the id: 24 gives 7 and 101 gives 99. As 0 is a real number, for 416,
    // having none is told by std::nullopt.
    for (const auto& [id, number] : {std::pair{13, 13},
                                     {23, 3},
                                     {24, 7},
                                     {101, 99},
                                     {104, 98},
                                     {105, 97},
                                     {106, 96},
                                     {107, 95},
                                     {416, 0}}) {
        EXPECT_EQ(meetingWith(id, 15).princessNumber, number) << id;
    }
    EXPECT_EQ(meetingWith(7, 13).princessNumber, std::nullopt);
}

TEST_F(CellRules, FightersComeBackAndTheRestStaysCleared) {
    for (Gid id = 0; id < gid::Count; ++id) {
        // EXPECT_NE on two bools demands opposites: ids in these spans come back, the others stay
        // cleared. 133 is left out between 132 and 134 and so stays cleared.
        EXPECT_NE(staysCleared(id), isIn(id, {{101, 102}, {104, 108}, {126, 132}, {134}, {226, 322}})) << id;
    }
}

TEST_F(CellRules, TheBeatenRivalDecidesTheFinalOpponent) {
    config().setGame90CengBoss(gid::NightQueen);
    EXPECT_EQ(opponentFor(gid::FinalBoss, 100), gid::FinalBoss);
    config().setGame90CengBoss(gid::SunKing);
    EXPECT_EQ(opponentFor(gid::FinalBoss, 100), gid::HiddenEndBoss);
    EXPECT_EQ(opponentFor(gid::NightQueen, 100), gid::SunKing);
    EXPECT_EQ(opponentFor(gid::NightQueen, 90), gid::NightQueen);
}

using DailyRules = ScreenTest;

TEST_F(DailyRules, ThePopUpShowsTwiceADayAndNotAfterTheClockWasSetBack) {
    // Each call may use up a showing, so the order counts; a braced list evaluates its calls from
    // left to right.
    const auto threeChecks = [] { return std::vector{isPopBox(), isPopBox(), isPopBox()}; };
    EXPECT_THAT(threeChecks(), ElementsAre(true, true, false));
    game().skipTime(86400);
    EXPECT_THAT(threeChecks(), ElementsAre(true, true, false));
    game().skipTime(86400);
    EXPECT_TRUE(isPopBox());
    engine::clock::set(engine::clock::seconds() - 86400);
    EXPECT_FALSE(isPopBox());
    // Only the one call made on the third day counted; the refused call after the clock went back
    // left the counter as it was.
    EXPECT_EQ(engine::store().getInt("PopBoxTimes0"), 1);
}

TEST_F(DailyRules, TheBuffRaisesItsMultiplierForHalfAnHour) {
    for (const auto& [plain, raised] : {std::pair{1.0F, 1.5F}, {2.0F, 3.0F}, {1.2F, 1.2F}}) {
        config().setGameGOLD(plain);
        chooseDailyBuff(daily_buff::Gold);
        applyDailyBuff();
        // 1799 + 1 = 1800 seconds. The second applyDailyBuff() inside the half hour must not raise
        // the value again, so 2 stays at 3 and does not become 4.5.
        game().skipTime(1799);
        applyDailyBuff();
        EXPECT_EQ(config().getGameGOLD(), raised);
        EXPECT_EQ(config().getGameEXP(), 1);
        game().skipTime(1);
        applyDailyBuff();
        EXPECT_EQ(config().getGameGOLD(), plain);
    }
}

TEST_F(DailyRules, ABuffThatIsReplacedWhileItRunsEnds) {
    chooseDailyBuff(daily_buff::Gold);
    applyDailyBuff();
    chooseDailyBuff(daily_buff::Exp);
    applyDailyBuff();
    EXPECT_EQ(config().getGameGOLD(), 1);
    EXPECT_EQ(config().getGameEXP(), 1.5F);
}
