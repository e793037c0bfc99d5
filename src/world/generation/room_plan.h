// A room's cell codes before any cell exists: read from a layout, or generated as a maze with its level's extras.
//
// A layout holds two characters a cell, from the bottom row up and each row from left to right. It may hold the
// placeholders "z0" to "z3", which become balls, walls, diamonds or balloons anew for each room.
#pragma once

#include <array>
#include <string>

#include "world/grid/grid.h"

namespace Tessimar {

struct LevelDifficultyData;

class RoomPlan {
public:
    Grid<std::string> BlocksData;
    std::vector<Point> allBallList, realEmptyPointsList;

    static RoomPlan CreateMazeMap(int columns, int rows, const LevelDifficultyData& difficulty);

    // A layout that is too short is logged as an error, and gives an empty room.
    static RoomPlan CreateSpecialBlockData(std::string_view layout, int columns, int rows);

    // Turns one inner wall into grass, if there are two or more.
    void CreateGrassBlockInStones();
    void FillPlaceholders();

    // The codes for "z0" to "z3": mostly one kind of content, sometimes up to all four.
    static std::array<std::string_view, 4> RandomZaoXingMapData();

private:
    RoomPlan(int columns, int rows) : BlocksData(rows, columns) {}

    void AddIronSwitchBlocks(int num);
    std::vector<Point> FindRoadFromCentre(Point end) const;
    bool IsInsideAnOpening(Point p) const;
    void Scatter(std::string_view code, int num, std::vector<Point> candidates);
};

// The layout of empty floor inside a ring of `wall` cells.
std::string WalledLayout(std::string_view wall, int columns, int rows);

}  // namespace Tessimar
