#pragma once

#include <vector>

#include "widgets/Cell.h"

// What a cell means to the path finder. The last four are crossed only on the way to a target of
// the same code.
namespace walk_code {
enum Code : int { Free = 0, Blocked = 1, Mechanism = 2, Barrier = 3, Person = 4, Monster = 5 };
}

// The target first, the start last.
using Path = std::vector<Cell>;

// Finds a way over a small grid of walk codes. It always tries the open cell nearest to the target
// and opens each cell once, so the way it finds is not always the shortest.
class AStar {
public:
    // Copies `rows` rows of `columns` codes and forgets the last search, but not its result.
    void Init(const int* codes, int columns, int rows);
    // Appends the path to `result`; nothing if there is none or a cell is outside the grid.
    void Find(int sx, int sy, int tx, int ty);

    Path result;

private:
    struct AStarNode {
        Cell cell;
        int f;       // its rank in the heap
        int parent;  // the node that it was opened from
    };

    bool contains(Cell cell) const;
    int indexOf(Cell cell) const { return cell.y * width + cell.x; }
    bool mayOpen(Cell cell, int targetCode) const;
    // The neighbours that may be opened on the way to a target of that code.
    std::vector<Cell> GetAroundNode(Cell cell, int targetCode) const;
    int rankAt(std::size_t position) const { return nodes[openHeap[position]].f; }

    void OpenNote(const AStarNode& node);
    int CloseNote();
    // The heap is written out because its handling of ties decides which way the hero walks.
    void HeapAheadSort();
    void HeapBackSort();
    void GetPath(int node);

    int width = 0;
    int height = 0;
    std::vector<int> grid;
    std::vector<bool> seen;
    std::vector<AStarNode> nodes;  // in the order they were opened
    std::vector<int> openHeap;     // of indexes into `nodes`
};

// One search on a finder of its own.
template <int Rows, int Columns>
Path findPath(const int (&codes)[Rows][Columns], Cell start, Cell target) {
    std::vector<int> flat;
    for (const auto& row : codes) flat.insert(flat.end(), row, row + Columns);
    AStar finder;
    finder.Init(flat.data(), Columns, Rows);
    finder.Find(start.x, start.y, target.x, target.y);
    return finder.result;
}
