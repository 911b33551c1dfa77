/*
 * Loads the maps of the hub and all floors and works out which cells a hero can get to. A search
 * starts at one cell and spreads to its neighbours and over stairs, keeping back the cells whose
 * opener has not turned up yet and entering them when it does. The predicates at the end decide
 * what stops it: walls are dropped, while talkers, refused locks and an avoided cell are noted as
 * met but not passed. Arrival cells come from the game's own spawn rule, which is fed through the
 * shared config.
 */
#include "World.h"

#include <map>

#include "engine/core/Problems.h"
#include "playfield/CellRules.h"

namespace {

// What has to be stepped on before a cell of that kind can be entered; None if nothing.
Gid openerOf(Gid id) {
    // isWall relies on this table too: a blocked cell that is listed here is not a wall. A new
    // kind of obstacle that can be opened has to be added, or the search treats it as closed for
    // good.
    switch (id) {
        case gid::Water: return gid::Flippers;
        case gid::Lava: return gid::MagmaShoes;
        case gid::Sky: return gid::Wings;
        case gid::Gate: return gid::GateSwitch;
        case gid::DesertStoneTarget: return gid::DesertStone;
        case gid::IceStoneTarget: return gid::IceStone;
        default: return gid::None;
    }
}

// Spreads from a cell, and comes back to the cells that were closed once their opener is found.
class Flood {
public:
    Flood(const World& world, const Walk& walk) : world_(world), walk_(walk) {
        for (const Gid item : walk.worn) found_.insert(scopeOf(item, 0));
    }

    // The start is entered without any check of what lies there. The search ends because a cell is
    // queued no more than once.
    Reach from(Spot start) {
        enter(start);
        while (!pending_.empty()) {
            const Spot spot = pending_.back();
            pending_.pop_back();
            leave(spot);
        }
        return reach_;
    }

private:
    // A passage item works everywhere, a switch or a lever on its own floor.
    using Opener = std::pair<Gid, int>;
    // Flippers from any floor become {Flippers, 0}, while a gate switch on floor 12 becomes
    // {GateSwitch, 12} and opens no gate elsewhere.
    static Opener scopeOf(Gid id, int floor) { return {id, gid::isPassageItem(id) ? 0 : floor}; }

    void enter(Spot spot) {
        if (reach_.entered.insert(spot).second) pending_.push_back(spot);
    }

    void leave(Spot spot) {
        const Gid id = world_.at(spot);
        // Stairs lead to the other floor and nowhere else; their neighbours are not approached
        // from here.
        if (gid::isStairs(id)) {
            const int next = spot.floor + (gid::isStairsUp(id) ? 1 : -1);
            if (next >= walk_.lowestFloor && next <= walk_.highestFloor) enter(world_.beyond(spot));
            return;
        }
        const Opener opener = scopeOf(id, spot.floor);
        // Whatever is entered counts as a possible opener. If water was met before the flippers,
        // its cells wait in the list and are entered now.
        if (found_.insert(opener).second) {
            for (const Spot opened : waiting_[opener]) enter(opened);
        }
        for (const Spot next : world_.neighbours(spot)) approach(next);
    }

    void approach(Spot spot) {
        const Gid id = world_.at(spot);
        if (isWall(id)) return;
        const Opener opener = scopeOf(openerOf(id), spot.floor);
        // Tested before the openers, so a cell that is refused here never gets onto a waiting list
        // and cannot be entered later.
        if (isTalker(id) || spot == walk_.avoided || (isLock(id) && walk_.opens && !walk_.opens(spot))) {
            reach_.met.insert(spot);
        } else if (opener.first != gid::None && !found_.contains(opener)) {
            waiting_[opener].push_back(spot);
        } else {
            enter(spot);
        }
    }

    // References only: the world and the walk have to outlive the search, as they do in reachFrom.
    const World& world_;
    const Walk& walk_;
    Reach reach_;
    Spots pending_;
    std::set<Opener> found_;
    std::map<Opener, Spots> waiting_;
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const Spot& spot) {
    return out << "floor " << spot.floor << ", cell (" << spot.x << ", " << spot.y << ')';
}

World::World() {
    for (int floor = kHubFloor; floor <= kTopFloor; ++floor) {
        // Maps are looked up by floor number, so the hub has to be floor 0 and the floors must be
        // loaded in order.
        maps_.push_back(std::make_unique<TileMap>(config().getGameMapStructs(floor)->tmx));
        // The pointer stays good while maps_ grows, because each map is held by its own
        // unique_ptr.
        logic_.push_back(&maps_.back()->layer("logic"));
    }
}

Spots World::find(int floor, const std::function<bool(Gid)>& wanted) const {
    Spots spots;
    forEachCell(*logic_.at(floor), [&](Cell cell, Gid id) {
        if (wanted(id)) spots.push_back({floor, cell.x, cell.y});
    });
    return spots;
}

Spots World::find(const std::function<bool(Gid)>& wanted) const {
    Spots spots;
    for (int floor = 1; floor <= kTopFloor; ++floor) {
        std::ranges::copy(find(floor, wanted), std::back_inserter(spots));
    }
    return spots;
}

Spots World::find(int floor, Gid wanted) const {
    return find(floor, [wanted](Gid id) { return id == wanted; });
}

Spots World::find(Gid wanted) const {
    return find([wanted](Gid id) { return id == wanted; });
}

Spots World::neighbours(Spot spot) const {
    Spots spots;
    for (const Cell step : {Cell{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const Spot next{spot.floor, spot.x + step.x, spot.y + step.y};
        if (logic_[spot.floor]->contains(next.x, next.y)) spots.push_back(next);
    }
    return spots;
}

Spot World::arrival(int floor, int from, char letter) const {
    // Leaves the config changed. spawnCell picks the cell by these two values, so both are set
    // first; entrance(5) asks for the stairs 'a' coming from floor 4.
    config().setcsDoorvaluekey(floorName(from));
    config().setcsDoorvalue({letter});
    const Cell cell = spawnCell(map(floor));
    return {floor, cell.x, cell.y};
}

Spot World::beyond(Spot stairs) const {
    const Gid id = at(stairs);
    // Anything that is not stairs up counts as stairs down, so the caller has to pass stairs. From
    // floor 12 up it is arrival(13, 12, letter).
    return arrival(stairs.floor + (gid::isStairsUp(id) ? 1 : -1), stairs.floor, gid::stairsLetter(id));
}

bool isWall(Gid id) {
    return walkCodeOf(id) == walk_code::Blocked && openerOf(id) == gid::None;
}

bool isFighter(Gid id) {
    return gid::isMonster(id) || gid::isBoss(id) || id == gid::DuelPrincess ||
           gid::between(id, gid::Captor, gid::Gatekeeper90) ||
           gid::between(id, gid::NightQueen, gid::FinalBoss);
}

bool isLock(Gid id) {
    return gid::isDoor(id) || gid::isBombBarrier(id) || gid::isSwordBarrier(id);
}

// The scout goes on after a word, so she may stand in a doorway.
bool isTalker(Gid id) {
    // The meeting is asked for as on floor 1, whatever floor the figure stands on.
    const Meeting::Kind kind = meetingWith(id, 1).kind;
    return (kind == Meeting::Talk || kind == Meeting::Quest) && !isFighter(id) && id != gid::ShieldPrincess;
}

Reach reachFrom(const World& world, Spot start, const Walk& walk) {
    return Flood(world, walk).from(start);
}

void blame(const std::string& culprit) {
    for (const std::string& problem : engine::problems::all()) ADD_FAILURE() << culprit << ": " << problem;
    engine::problems::clear();
}
