#pragma once

#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "bot/Tower.h"

namespace bot {

// The first leg of the way to a goal: a flight, or a walk on this floor.
struct Move {
    std::optional<int> flight;  // the floor to fly to
    std::vector<Cell> walk;     // from the hero's neighbour up to whatever he is to meet
};

// Chooses the next goal in the whole tower and the way to it. It keeps no plan, only a player's memory
// of whom he has beaten or listened to, so it carries on from wherever a game is continued.
class Planner {
public:
    explicit Planner(Gid rival) : rival_(rival) {}

    // Nothing if there is nothing left to do.
    std::optional<Move> next(const CGamePlayLayer& floor) const;

    // False if it was noted before.
    bool noteMet(Place place, Gid id);
    bool hasMet(Place place, Gid id) const { return met_.contains(keyOf(place, id)); }
    // For a new round, or a save that somebody else has played: the floors left behind count as cleared.
    void startAfresh();

    const Tower& tower() const { return tower_; }

private:
    class Search;
    using Key = std::tuple<int, int, Gid>;
    static Key keyOf(Place place, Gid id) { return {place.floor, Grid::indexOf(place.cell), id}; }

    Tower tower_;
    Gid rival_;
    std::set<Key> met_;
};

}  // namespace bot
