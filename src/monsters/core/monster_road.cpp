// A monster's road, and the arrows and the line that show it.
#include "monsters/core/monster.h"
#include "world/grid/map.h"

namespace Tessimar {
namespace {

constexpr float RoadLineDepthOffset = 0.1f;

// The two arrows of a cell that a road passes through: one toward each of its neighbours on the road.
std::array<ViaPointInfo, 2> ArrowsOf(const Block& before, const Block& cell, const Block& after) {
    // Directions are differences between cells: at {2, 3}, a neighbour at {2, 2} gives {0, -1}.
    const Point at = cell.GetPoint();
    return {{{at, before.GetPoint() - at}, {at, after.GetPoint() - at}}};
}

}  // namespace

// The old arrows go before the new road replaces them. The new ones are counted while the starting
// cell is still in RoadList, as the second cell needs it as a neighbour. A road of 4 cells sets
// loneRoadNum to 4 and leaves 3 to walk. A shorter road than 2 returns false and stays in RoadList
// as found.
bool Monster::PlanRoad(Point end) {
    RemoveAllViaLinePoint();
    isDisplayRoadArrow = Map->DisplayRoadSystem->IsDiaplayRoad;
    RoadList = Map->FindRoad(NowPoint(), end);
    loneRoadNum = static_cast<int>(RoadList.size());
    DisplayViaPointFirst();
    if (RoadList.size() < 2) return false;
    LastBlock = RoadList.front();
    RoadList.erase(RoadList.begin());
    return true;
}

void Monster::DisplayViaPointFirst() {
    // The two ends get no arrows: a road of 4 cells has 2 inner cells and so 4 arrows.
    for (std::size_t i = 1; i + 1 < RoadList.size(); ++i) {
        for (const ViaPointInfo& arrow : ArrowsOf(*RoadList[i - 1], *RoadList[i], *RoadList[i + 1])) {
            CountArrow(arrow, 1);
            ViaPointList.push_back(arrow);
        }
    }
}

void Monster::DisplayViaPointSecond() {
    if (RoadList.size() < 2) return;
    // Takes back the arrows of the cell just reached. The count drops only for arrows this monster
    // still holds, so none is subtracted twice.
    for (const ViaPointInfo& arrow : ArrowsOf(*LastBlock, *RoadList[0], *RoadList[1]))
        if (std::erase(ViaPointList, arrow) > 0) CountArrow(arrow, -1);
}

void Monster::RemoveAllViaLinePoint() {
    for (const ViaPointInfo& arrow : ViaPointList) CountArrow(arrow, -1);
    ViaPointList.clear();
}

void Monster::CountArrow(const ViaPointInfo& arrow, int change) const {
    Map->DisplayRoadSystem->DisplayPointsArray2[arrow.Cell].Add(arrow.Direction, change);
}

void Monster::DisplayRoadLine(Handle<LineRenderer> lineRenderer) const {
    if (RoadList.empty()) return;
    const Vec3 here = GameObject->Position();
    const float depth = here.z + RoadLineDepthOffset;
    std::vector<Vec3>& points = lineRenderer->Points;
    points.clear();
    // Drawn from the far end back to the monster. An empty road leaves the line's points
    // untouched.
    for (auto cell = RoadList.rbegin(); cell != RoadList.rend(); ++cell)
        points.emplace_back(Vec2((*cell)->Position()), depth);
    points.emplace_back(Vec2(here), depth);
}

}  // namespace Tessimar
