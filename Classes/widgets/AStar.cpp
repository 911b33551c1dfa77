/*
 * Searches a grid of walk codes greedily and reports the way as a list of cells. Init copies the
 * grid; Find then opens the start, closes the best-ranked node and opens its neighbours until the
 * target comes up or the heap runs dry. Nodes and heap entries refer to nodes by index. Find
 * clears none of this state, so each search needs an Init before it.
 */
#include "widgets/AStar.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kStepCost = 10;
constexpr int kStartNode = 0;
constexpr std::array<Cell, 4> kLeftRightUpDown{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

}  // namespace

void AStar::Init(const int* codes, int columns, int rows) {
    width = columns;
    height = rows;
    grid.assign(codes, codes + static_cast<std::ptrdiff_t>(columns) * rows);
    seen.assign(grid.size(), false);
    nodes.clear();
    openHeap.clear();
}

void AStar::Find(int sx, int sy, int tx, int ty) {
    const Cell start{sx, sy};
    const Cell target{tx, ty};
    if (!contains(start) || !contains(target)) return;

    const int targetCode = grid[indexOf(target)];
    // The start skips mayOpen, so the code under it does not matter. It becomes node 0, where
    // GetPath stops.
    OpenNote({start, 0, kStartNode});
    while (!openHeap.empty()) {
        const int node = CloseNote();
        const Cell here = nodes[node].cell;
        if (here == target) {
            GetPath(node);
            return;
        }
        for (const Cell next : GetAroundNode(here, targetCode)) {
            // Only the distance left counts, not the steps taken: a cell 2 columns and 1 row away
            // ranks 10 * (1 + 3) = 40.
            const int distance = std::abs(next.x - tx) + std::abs(next.y - ty);
            OpenNote({next, kStepCost * (1 + distance), node});
        }
    }
}

bool AStar::contains(Cell cell) const {
    return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height;
}

bool AStar::mayOpen(Cell cell, int targetCode) const {
    if (!contains(cell) || seen[indexOf(cell)]) return false;
    const int code = grid[indexOf(cell)];
    // With a Monster target (5), cells of code 5 are open but a Barrier (3) is a wall. A Blocked
    // target is never reached from another cell.
    const bool isKind = code >= walk_code::Mechanism && code <= walk_code::Monster;
    return isKind ? code == targetCode : code != walk_code::Blocked;
}

std::vector<Cell> AStar::GetAroundNode(Cell cell, int targetCode) const {
    std::vector<Cell> around;
    for (const Cell step : kLeftRightUpDown) {
        const Cell next{cell.x + step.x, cell.y + step.y};
        if (mayOpen(next, targetCode)) around.push_back(next);
    }
    return around;
}

void AStar::OpenNote(const AStarNode& node) {
    // Marked on opening, not on closing, so a cell enters the heap once and keeps its first
    // parent.
    seen[indexOf(node.cell)] = true;
    openHeap.push_back(static_cast<int>(nodes.size()));
    nodes.push_back(node);
    HeapAheadSort();
}

int AStar::CloseNote() {
    const int root = std::exchange(openHeap.front(), openHeap.back());
    openHeap.pop_back();
    HeapBackSort();
    return root;
}

// The newest entry stays below one of equal rank.
void AStar::HeapAheadSort() {
    for (std::size_t at = openHeap.size() - 1; at > 0;) {
        const std::size_t above = (at - 1) / 2;
        if (rankAt(at) >= rankAt(above)) return;
        std::swap(openHeap[at], openHeap[above]);
        at = above;
    }
}

// The root sinks past entries of equal rank, and the left child wins a tie.
void AStar::HeapBackSort() {
    for (std::size_t at = 0; 2 * at + 1 < openHeap.size();) {
        std::size_t child = 2 * at + 1;
        if (child + 1 < openHeap.size() && rankAt(child + 1) < rankAt(child)) ++child;
        if (rankAt(at) < rankAt(child)) return;
        std::swap(openHeap[at], openHeap[child]);
        at = child;
    }
}

void AStar::GetPath(int node) {
    // The loop stops short of the start, which is added after it; if start and target are equal,
    // the path is that one cell.
    for (; node != kStartNode; node = nodes[node].parent) result.push_back(nodes[node].cell);
    result.push_back(nodes[kStartNode].cell);
}
