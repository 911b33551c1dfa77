#include "bot/Planner.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "bot/Wishes.h"
#include "hub/Quests.h"
#include "playfield/CGamePlayLayer.h"
#include "playfield/CellRules.h"
#include "state/CGameConfig.h"

namespace bot {
namespace {

// The cost of a way. Each kind outweighs any likely sum of the kinds before it.
using Cost = long long;
constexpr Cost kStep = 1;
constexpr Cost kFoeStrength = 100;  // for each point of a goal's ATT, so that the weakest falls first
constexpr Cost kStairs = 100'000'000;
constexpr Cost kFlight = 2 * kStairs + kStairs / 2;
constexpr Cost kSecondFight = 1000 * kStairs;
constexpr Cost kNewFloor = 1000 * kSecondFight;
constexpr Cost kNever = std::numeric_limits<Cost>::max();

constexpr std::array<Cell, 4> kNeighbours{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

}  // namespace

// Cheapest first over all floors. The hero's own floor is there twice: as it stands, in the slot of the
// hub, and as it would be on his return, with its monsters back.
class Planner::Search {
public:
    Search(const Planner& planner, const CGamePlayLayer& floor)
        : planner_(planner), here_(floor.floor()), start_(nodeOf(kAsItStands, floor.walker().cell())) {
        grids_[kAsItStands] = Tower::seen(floor);
        reach(start_, 0, start_);
        if (isTimeForTrips() || zoneOfFloor(here_).number < zoneOfFloor(highest_).number) addFlights();
    }

    std::optional<Move> run() {
        while (!open_.empty() && open_.top().first < best_.cost) {
            const auto [cost, node] = open_.top();
            open_.pop();
            if (cost == ways_[node].cost) expand(node);
        }
        if (best_.cost == kNever) return std::nullopt;
        return firstLeg();
    }

private:
    static constexpr int kAsItStands = kHubFloor;

    struct Way {
        Cost cost = kNever;
        int from = 0;
        Cell entered;  // on the floor of `from`; the staircase, where the way changes floors
    };

    static int nodeOf(int slot, Cell cell) { return slot * Grid::kCells + Grid::indexOf(cell); }
    static int slotOf(int node) { return node / Grid::kCells; }

    // The feather brings the hero back only to a zone's first floor, so that is when he travels.
    bool isTimeForTrips() const { return isFirstFloorOfZone(highest_); }

    void addFlights() {
        for (const Zone& zone : zones()) {
            if (zone.firstFloor > highest_) break;
            reach(nodeOf(zone.firstFloor, planner_.tower_.landing(zone.firstFloor).cell), kFlight, kFlown);
        }
    }

    const Grid& gridOf(int slot) {
        if (!grids_[slot]) grids_[slot] = planner_.tower_.rebuilt(slot);
        return *grids_[slot];
    }

    void reach(int node, Cost cost, int from, Cell entered = {}) {
        if (cost >= ways_[node].cost) return;
        ways_[node] = {cost, from, entered};
        open_.emplace(cost, node);
    }

    void offerGoal(const Way& way) {
        if (way.cost < best_.cost) best_ = way;
    }

    void expand(int node) {
        const int slot = slotOf(node);
        const Cell at = Grid::cellAt(node % Grid::kCells);
        const Cost cost = ways_[node].cost + kStep;
        for (const Cell offset : kNeighbours) {
            const Place place{slot == kAsItStands ? here_ : slot, {at.x + offset.x, at.y + offset.y}};
            if (!Grid::contains(place.cell)) continue;
            const Gid id = gridOf(slot).at(place.cell);
            if (gid::isStairs(id)) {
                takeStairs(place, id, {cost, node, place.cell});
            } else if (const auto effort = effortFor(place, id, slot)) {
                offerGoal({cost + *effort, node, place.cell});
            } else if (isGround(id)) {
                reach(nodeOf(slot, place.cell), cost, node, place.cell);
            } else if (isFoe(id) && planner_.hasMet(place, id)) {
                reach(nodeOf(slot, place.cell), cost + kSecondFight, node, place.cell);
            }
        }
    }

    void takeStairs(Place place, Gid stairs, const Way& way) {
        const std::optional<Place> beyond = planner_.tower_.beyond(place.floor, stairs);
        if (!beyond) return;
        if (beyond->floor > highest_ && stairs == gid::StairsUpA) {
            offerGoal({way.cost + kNewFloor, way.from, way.entered});
        } else {
            reach(nodeOf(beyond->floor, beyond->cell), way.cost + kStairs, way.from, way.entered);
        }
    }

    // What a goal costs beyond the way to it; nothing if this is no goal.
    std::optional<Cost> effortFor(Place place, Gid id, int slot) {
        if (id == gid::None || id == gid::Wall) return std::nullopt;
        const bool isHere = slot == kAsItStands;
        const bool isInRange = isHere || place.floor >= highest_ - 1 || isTimeForTrips();
        if (isFoe(id)) return isInRange ? effortForFoe(place, id) : std::nullopt;

        // Blue keys are too few for all doors: each goes to the first that he meets.
        const bool touch = (id == gid::BlueDoor ? isHere : isInRange) && isWorthTouching(id, gridOf(slot));
        const bool listen =
            isHere && meetingWith(id, place.floor).kind == Meeting::Talk && !planner_.hasMet(place, id);
        return touch || listen || hasBusiness(id, place.floor) ? std::optional<Cost>(0) : std::nullopt;
    }

    std::optional<Cost> effortForFoe(Place place, Gid id) const {
        if (id == gid::FinalBoss) return kNewFloor;
        if (gid::isRival(id) && id != planner_.rival_) return std::nullopt;
        // One who never comes back is still there only if the win was lost with the process.
        if (planner_.hasMet(place, id) && !staysCleared(id) && !holdsUpQuest(id)) return std::nullopt;
        return kFoeStrength * monsterRecord(id).number("ATT");
    }

    static bool holdsUpQuest(Gid id) {
        const SGameHomePrincess& rescue = questRecord(quest::Captor);
        return id == gid::Captor && rescue.accepted && !rescue.done;
    }

    Move firstLeg() const {
        Move move;
        for (Way way = best_;; way = ways_[way.from]) {
            if (slotOf(way.from) == kAsItStands) move.walk.push_back(way.entered);
            if (way.from == start_) break;
            if (ways_[way.from].from == kFlown) return {.flight = slotOf(way.from)};
        }
        std::ranges::reverse(move.walk);
        const Grid& grid = *grids_[kAsItStands];
        const auto stop =
            std::ranges::find_if(move.walk, [&](Cell cell) { return !isGround(grid.at(cell)); });
        if (stop != move.walk.end()) move.walk.erase(stop + 1, move.walk.end());
        return move;
    }

    static constexpr int kFlown = -1;
    using Entry = std::pair<Cost, int>;

    const Planner& planner_;
    int here_;
    int highest_ = highestFloor();
    int start_;
    std::array<std::optional<Grid>, kTopFloor + 1> grids_;
    std::vector<Way> ways_ = std::vector<Way>(grids_.size() * Grid::kCells);
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open_;
    Way best_;
};

std::optional<Move> Planner::next(const CGamePlayLayer& floor) const {
    return Search(*this, floor).run();
}

bool Planner::noteMet(Place place, Gid id) {
    return met_.insert(keyOf(place, id)).second;
}

void Planner::startAfresh() {
    met_.clear();
    for (int floor = highestFloor() - 1; floor > kHubFloor; --floor) {
        for (int i = 0; i < Grid::kCells; ++i) {
            const Gid id = tower_.drawn(floor).gids[i];
            if (isFoe(id)) noteMet({floor, Grid::cellAt(i)}, id);
        }
    }
}

}  // namespace bot
