// The maze generator. It tiles a coarse grid with small random shapes, turns each shape into a block of wall with a
// corridor around it, closes the result with an outer wall and cuts tunnels through that.
#pragma once

#include "world/grid/grid.h"

namespace Tessimar {

enum class MazeTile { Corridor = 0, Wall = 1, Tunnel = 3 };

class MazeMap {
public:
    // Both sizes are odd.
    MazeMap(int tileXNum, int tileYNum);

    // One maze. Now and then a pocket of it is closed off.
    Grid<MazeTile> CreateMazeMap();

    // A maze whose centre is open and leads to every corridor, through the tunnels if need be.
    static Grid<MazeTile> CreateConnected(int tileXNum, int tileYNum);

private:
    static constexpr int NoShape = -1;

    struct MapCell {
        int FromShape = NoShape;

        // The way back to the cell that last listed this one as a candidate.
        Point PreAdjacentDirection;
        std::vector<Point> AdjacentDirections;
        bool IsTurnCorner = false;
    };

    struct Shape {
        std::vector<Point> MapCells;
        bool HaveTurn = false;

        // The candidates of one step of growth. Those that make the shape turn go first.
        std::vector<Point> openMapCellList, turnMapCellList;
    };

    void CreateOneShape(Point begin);
    void CheckOneDirection(Point at, Shape& shape, Point direction);
    void AddMapCellToOpenList(Point at, Point direction, std::vector<Point>& list);
    void AddMapCell(Shape& shape, Point at);
    bool IsSameShape(Point a, Point b) const;
    Grid<MazeTile> CreateHalfTilesMap() const;
    bool CheckForDeadLock(const Grid<MazeTile>& maze) const;

    Grid<MapCell> _cellMapArray;
    int _shapeCount = 0;
};

}  // namespace Tessimar
