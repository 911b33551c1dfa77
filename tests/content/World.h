#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

#include "state/Zones.h"
#include "support/ScreenTest.h"
#include "widgets/MapGeometry.h"

// A cell of one floor. It prints as "floor 12, cell (3, 4)".
struct Spot {
    int floor = 0;
    int x = 0;
    int y = 0;

    Cell cell() const { return {x, y}; }
    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is the compiler's own.
    auto operator<=>(const Spot&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Spot& spot);
using Spots = std::vector<Spot>;

// The shipped maps of the hub and the floors, as the game reads them.
class World {
public:
    World();

    TileMap& map(int floor) const { return *maps_.at(floor); }
    Gid at(Spot spot) const { return logic_[spot.floor]->gidAt(spot.x, spot.y); }
    Gid groundAt(Spot spot) const { return gidAt(map(spot.floor).layer("floor"), spot.cell()); }

    // The cells whose content is wanted, on one floor or on all of 1 to 100.
    Spots find(int floor, const std::function<bool(Gid)>& wanted) const;
    Spots find(const std::function<bool(Gid)>& wanted) const;
    Spots find(int floor, Gid wanted) const;
    Spots find(Gid wanted) const;
    Spots neighbours(Spot spot) const;

    // Where the game sets the hero down who comes from another floor by the stairs of that letter.
    Spot arrival(int floor, int from, char letter) const;
    Spot beyond(Spot stairs) const;
    Spot entrance(int floor) const { return arrival(floor, floor - 1, 'a'); }

private:
    std::vector<std::unique_ptr<TileMap>> maps_;
    std::vector<const TileLayer*> logic_;
};

inline bool anything(Gid /*id*/) {
    return true;
}
// What nothing ever opens: walls, decor and props.
bool isWall(Gid id);
bool isFighter(Gid id);
// What the hero gets past only with a key, a bomb or one sword.
bool isLock(Gid id);
// People and things that are talked to. Some leave, but none has to.
bool isTalker(Gid id);

// A hero who wins every fight, presses every switch and wears the passage items that he finds.
struct Walk {
    int lowestFloor = 1;
    int highestFloor = kTopFloor;
    std::set<Gid> worn;
    // Which locks he opens; all of them if this is empty.
    std::function<bool(Spot)> opens;
    // A fighter whom he leaves alone.
    std::optional<Spot> avoided;
};

struct Reach {
    std::set<Spot> entered;
    std::set<Spot> met;  // the talkers and the closed locks that he can walk up to

    bool touches(Spot spot) const { return entered.contains(spot) || met.contains(spot); }
};
Reach reachFrom(const World& world, Spot start, const Walk& walk = {});

class ContentTest : public ScreenTest {
protected:
    World world;
};

// Fails the test for every problem that the engine has reported since the last call, blaming `culprit`.
void blame(const std::string& culprit);
