#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "state/Gid.h"
#include "widgets/Cell.h"

inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

struct Spawn {
    Cell cell;
    std::string floorLeft = "none";
    std::string letter = "a";
};

// The top-left part of a logic layer; the rest is wall.
using PlanRows = std::vector<std::vector<Gid>>;

// The .tmx text of a floor that a test lays out itself.
std::string floorPlan(const PlanRows& rows, const std::vector<Spawn>& spawns = {Spawn{}});
