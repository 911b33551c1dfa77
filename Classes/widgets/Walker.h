#pragma once

#include <array>
#include <functional>

#include "widgets/AStar.h"
#include "widgets/MapGeometry.h"

// The hero on the map of the hub or of a floor. He walks a path one cell at a time, facing the way
// he goes, and his shadow and the auras of his buffs go with him.
class Walker : public Sprite {
public:
    struct Options {
        int groundAuraZ = 0;  // of the DEF and CRIT auras
        int sparkZ = 2;       // of the ATT and MISS auras, above the row that he starts in
        // Runs shortly before each step ends; GameSpecialGird holds the cell being entered.
        std::function<void()> onArrival;
    };

    // Puts the hero on the map's spawn cell, and his followers beside him in `holder`.
    static Walker& addTo(Node& holder, TileMap& map, Options options);
    Walker(TileMap& map, Options options);

    // The cell that he stands on or is entering.
    Cell cell() const { return heroTile; }
    bool isMidStep() const { return midStep; }
    // No step is under way and the path has another cell.
    bool isReadyToStep() const { return !midStep && pathCursor > 0; }
    bool isStanding() const { return !midStep && pathCursor == 0; }

    // Both let the step under way finish.
    void follow(Path planned);
    void stopWalk() { pathCursor = 0; }

    // While he is ready to step: turn to the next cell, then either step onto it or halt before it.
    Cell turnToNextCell();
    void step();
    void halt();

    // Every frame: draws him at the depth of his row and shows the auras of the running buffs.
    void refresh();
    // Shows or hides him with his shadow.
    void setPresent(bool present);

private:
    struct Facing;
    struct Follower {
        Node* node = nullptr;
        Vec2 offset;  // from the corner of the hero's cell
    };
    enum Aura { AttAura, DefAura, CritAura, MissAura, AuraCount };

    void addFollowers(Node& holder);
    void showAuras();
    void AStarMove(Vec2 towards);
    void AStarActionCallBack();
    void play(engine::ActionPtr loop, int tag);
    void arrive() { options.onArrival(); }

    const TileMap& map;
    Options options;
    Follower heroShadow;
    std::array<Follower, AuraCount> buffAuras{};
    Cell heroTile;
    Path path;
    std::size_t pathCursor = 0;  // the index of heroTile in the path; 0 ends the walk
    bool midStep = false;
    const Facing* walking = nullptr;  // null while he stands
    int animationTag = kNoTag;
};
