// The A* search over one room's cells, moving to side neighbours only. It reaches each cell once and stops as soon as
// it sees the target, so it is quick, and a path may be a little longer than the shortest.
#pragma once

#include "world/grid/grid.h"
#include "world/grid/heap.h"

namespace Tessimar {

struct AStarPathNode {
    bool Enable = false;

    // The rest belongs to the search under way. G is the cost from the start.
    bool IsReached = false;
    int G = 0;
    Point ParentPathNode;
};

class AStarPath {
public:
    AStarPath(int rows, int columns) : _nodes(rows, columns) {}

    // Whether paths may enter the cell. They may start on any.
    bool IsEnabled(Point p) const { return _nodes[p].Enable; }
    void SetEnabled(Point p, bool enabled) { _nodes[p].Enable = enabled; }

    // The path from `end` back to `start`, both included; empty when there is none, or when they are the same.
    std::vector<Point> FindRoad(Point start, Point end);

private:
    struct OpenNode {
        int F;
        Point At;

        bool operator<(const OpenNode& other) const { return F < other.F; }
    };

    void Expand(Point from, Point end);

    Grid<AStarPathNode> _nodes;
    Heap<OpenNode> _heap{HeapType::Min};
};

}  // namespace Tessimar
