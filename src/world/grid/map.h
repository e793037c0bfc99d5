// A room's grid: its cells, their codes, the lists from which the game draws cells by role, and paths across it.
// No single operation keeps all lists in step: whoever changes a cell updates the lists that the change concerns.
#pragma once

#include "world/grid/a_star_path.h"
#include "world/grid/block.h"
#include "world/grid/display_road_system.h"
#include "world/grid/grid.h"

namespace Tessimar {

class IronBlock;
struct LevelDifficultyData;

class Map : public Tracked {
public:
    // The size of the largest room.
    static constexpr int xNum = 13, yNum = 15;

    // Levels to a floor, and floors to a run.
    static constexpr int SmallLevelNum = 6, BigLevelNum = 3;

    // Builds the cells under the room's object, from a layout string, or as a maze when `mapData` is empty.
    Map(int mapMaxXNum, int mapMaxYNum, Handle<Tessimar::Rome> rome, std::string_view mapData);

    const int MaxNumX, MaxNumY;
    const Handle<Tessimar::Rome> Rome;
    Grid<Handle<Block>> Blocks;
    Grid<std::string> BlocksData;

    std::vector<Handle<Block>> StoneBlocks, FireRuneBlocks, ThornRuneBlocks;
    std::vector<Handle<Block>> BloodBlocksList, BigBloodBlockList;
    std::vector<Handle<Block>> EnterableBlockList, DisEnterableBlockList;
    std::vector<Handle<IronBlock>> IronSwitchBlockList;

    // Cells that hold a ball; monsters that roam head for them.
    std::vector<Point> allBallList;

    // The free cells: plain floor with nothing on it.
    std::vector<Point> realEmptyPointsList;
    std::vector<Point> ForUpDoorList, ForDownDoorList;

    Handle<Tessimar::DisplayRoadSystem> DisplayRoadSystem;
    Tessimar::AStarPath AStarPath;

    Point Centre() const { return Blocks.Centre(); }
    bool Contains(Point p) const { return Blocks.Contains(p); }
    CellSite SiteAt(Point p) { return {p, Rome, this}; }

    // Running out of balls places the exit, unless this is a side room or a boss room.
    int BallNum() const { return _ballNum; }
    void SetBallNum(int count);

    // Swaps a new exit into the centre cell.
    Handle<Block> PlaceExit();

    // Take a cell out of the free-cell list, and put it back.
    void ClaimCell(Point p);
    void FreeCell(Point p);
    bool IsFree(Point p) const;

    // Stays in the list. (0, 0) when there is none.
    Point RandomFreeCell() const;

    // A random one of the `max` or so free cells nearest to `beginPoint`, never in the centre row or column, and
    // still in the list; (0, 0) when there is none.
    Point GetAroundEmptyPoint(Point beginPoint, int max = 1) const;
    bool CheckCanPickUp(Point p) const;

    // The cells from `from` to `to`, both included; empty when there is no way, or when they are the same.
    std::vector<Handle<Block>> FindRoad(Point from, Point to);

    void FreshStoneDisplay() { FreshPartStoneDisplay(StoneBlocks); }
    void FreshPartStoneDisplay(const std::vector<Handle<Block>>& stoneBlocks);

    // Takes a random door candidate out of its list; (0, 0) when none is left.
    Point FindDownDoorPoint();
    Point FindUpDoorPoint();

private:
    void CreateBlockData(std::string_view layout);
    void CreateBlocks();
    void GetForDoorList();

    int _ballNum = 0;
};

// The difficulty table's row for the level being played.
const LevelDifficultyData& CurrentDifficulty();

}  // namespace Tessimar
