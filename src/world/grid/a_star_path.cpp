/*
 * Spreads from the start by lowest cost plus estimate and follows the recorded parents back from
 * the end.
 */
#include "world/grid/a_star_path.h"

#include <cstdlib>

namespace Tessimar {

std::vector<Point> AStarPath::FindRoad(Point start, Point end) {
    if (start == end || !_nodes.Contains(start) || !_nodes.Contains(end)) return {};
    for (AStarPathNode& node : _nodes) node.IsReached = false;
    _heap.Init();

    _nodes[start].IsReached = true;
    _nodes[start].G = 0;
    _heap.AddT({0, start});
    while (!_nodes[end].IsReached) {
        const auto next = _heap.GetRootElement();
        // The heap runs dry when the end is cut off or is not enabled itself.
        if (!next) return {};
        Expand(next->At, end);
    }

    std::vector<Point> road{end};
    while (road.back() != start) road.push_back(_nodes[road.back()].ParentPathNode);
    return road;
}

void AStarPath::Expand(Point from, Point end) {
    constexpr int StepCost = 10;
    for (const Point step : Steps::Sides) {
        const Point p = from + step;
        if (!_nodes.Contains(p)) continue;
        AStarPathNode& node = _nodes[p];
        if (!node.Enable || node.IsReached) continue;

        // Marked when queued, so no cell is queued twice and its parent stays fixed.
        node.IsReached = true;
        node.ParentPathNode = from;
        node.G = _nodes[from].G + StepCost;
        // An end 3 columns and 2 rows away gives 10 * (3 + 2) = 50.
        const int estimate = StepCost * (std::abs(end.X - p.X) + std::abs(end.Y - p.Y));
        _heap.AddT({node.G + estimate, p});
    }
}

}  // namespace Tessimar
