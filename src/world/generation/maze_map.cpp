/*
 * Generates a random maze in stages. Shapes are grown over a coarse grid, their borders become
 * corridor tiles, the result is cropped and walled in, dead ends beside the outer wall are joined
 * up, and tunnels are cut last, because they need to see the finished corridors. Growth writes
 * _cellMapArray, which the tile stage then reads. Its cells are not reset, so one MazeMap serves
 * for one maze, and CreateConnected makes a new one for each try until a flood fill reaches the
 * corridors.
 */
#include "world/generation/maze_map.h"

#include <algorithm>

#include "core/tools/my_tools.h"
#include "world/generation/rate_pool.h"

namespace Tessimar {
namespace {

using enum MazeTile;
using Maze = Grid<MazeTile>;

// Tiles to a coarse cell, along each axis.
constexpr int WallThickness = 2;

// The tile that becomes the room's cell (0, 0).
constexpr Point CropOrigin{3, 2};
constexpr int MostTunnels = 2;
// Repeats act as weights: of 13 entries, four are 2, eight are 3 and one is 4.
const std::vector<int> ShapeMaxNumRate{2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4};

Point Opposite(Point step) {
    return Point() - step;
}

// A row or a column of the maze.
struct Line {
    bool IsHorizontal;
    int Index;

    Point At(int position) const { return IsHorizontal ? Point(Index, position) : Point(position, Index); }
    int Length(const Maze& maze) const { return IsHorizontal ? maze.Columns() : maze.Rows(); }
};

Maze CropAndClose(const Maze& tiles) {
    Maze maze(tiles.Rows() - 3, tiles.Columns() - 3, Wall);
    for (const Point p : maze.Points())
        if (maze.IsInterior(p)) maze[p] = tiles[p + CropOrigin];
    return maze;
}

bool CheckIsSecondDeadEndRoad(const Maze& maze, Point p) {
    return maze[p] == Corridor &&
           std::ranges::count_if(Steps::Sides, [&](Point step) { return maze[p + step] != Wall; }) == 1;
}

void CleanDeadEndAdjacent(Maze& maze, Line line, int position) {
    MazeTile& before = maze[line.At(position - 1)];
    MazeTile& after = maze[line.At(position + 1)];
    // A dead end has a single open side, so at least one of these two tiles is wall. If both are,
    // a coin toss chooses; otherwise the walled one opens.
    const bool opensBefore = before == Wall && (after != Wall || Random::Range(0, 2) == 0);
    (opensBefore ? before : after) = Corridor;
}

// Cropping leaves dead ends along the corridor just inside the outer wall; this joins them up.
void SecondCleanDeadEndRoad(Maze& maze) {
    for (const Line line : {Line{true, 1}, {true, maze.Rows() - 2}, {false, 1}, {false, maze.Columns() - 2}}) {
        const int length = line.Length(maze);
        for (const int position : {2, 3, length - 3, length - 4}) maze[line.At(position)] = Corridor;
        for (int position = 2; position < length - 4;) {
            const bool isDeadEnd = CheckIsSecondDeadEndRoad(maze, line.At(position));
            if (isDeadEnd) CleanDeadEndAdjacent(maze, line, position);
            // Opening a tile may leave a new dead end earlier on the line, so the scan starts
            // over. Each repair uses up a wall tile, which bounds the restarts.
            position = isDeadEnd ? 2 : position + 1;
        }
    }
}

// Tunnels keep away from the corners, and from the middle of each wall, where a door may come.
void CreateTunnel(Maze& maze, bool isHorizontal, int num) {
    if (num <= 0) return;
    const int lineCount = isHorizontal ? maze.Rows() : maze.Columns();
    const int last = Line{isHorizontal, 0}.Length(maze) - 1;
    std::vector<int> chosen;
    for (int index = 2; index < lineCount - 2; ++index) {
        const Line line{isHorizontal, index};
        // With 15 lines the middle is 7, so 6 to 8 are left out; 2 to 5 and 9 to 12 qualify if
        // corridor lies just inside both ends.
        if (std::abs(index - lineCount / 2) > 1 && maze[line.At(1)] == Corridor && maze[line.At(last - 1)] == Corridor)
            chosen.push_back(index);
    }

    // One tunnel takes the middle candidate, two take the outermost, which may be the same line.
    // Without candidates a horizontal call cuts nothing, while a vertical one opens both columns
    // next to the side walls, whatever the number asked for.
    if (!chosen.empty())
        chosen = num == 1 ? std::vector{chosen[chosen.size() / 2]} : std::vector{chosen.front(), chosen.back()};
    else if (!isHorizontal)
        chosen = {1, lineCount - 2};
    for (const int index : chosen)
        for (const int end : {0, last}) maze[Line{isHorizontal, index}.At(end)] = Tunnel;
}

bool IsConnected(const Maze& maze) {
    Maze unreached = maze;
    std::vector<Point> open{maze.Centre()};
    while (!open.empty()) {
        const Point p = open.back();
        open.pop_back();
        // Reached tiles turn to Wall in the copy, so one exchange both marks a tile and recognises
        // a second visit.
        if (std::exchange(unreached[p], Wall) == Wall) continue;

        // Only a tunnel mouth lies on the edge, so only from there does a step wrap around.
        for (const Point step : Steps::Sides)
            open.emplace_back((p.Y + step.Y + maze.Rows()) % maze.Rows(),
                              (p.X + step.X + maze.Columns()) % maze.Columns());
    }
    return std::ranges::count(unreached, Corridor) == 0;
}

}  // namespace

// Width 15 gives (15 + 1) / 2 + 1 = 9 coarse columns, hence 18 tiles, and 15 again once
// CropAndClose has taken three off.
MazeMap::MazeMap(int tileXNum, int tileYNum)
    : _cellMapArray((tileYNum + 1) / WallThickness + 1, (tileXNum + 1) / WallThickness + 1) {}

Maze MazeMap::CreateConnected(int tileXNum, int tileYNum) {
    for (;;) {
        Maze maze = MazeMap(tileXNum, tileYNum).CreateMazeMap();
        // Opened before the check, since a fill that starts on a wall would stop at once.
        maze[maze.Centre()] = Corridor;
        if (IsConnected(maze)) return maze;
    }
}

Maze MazeMap::CreateMazeMap() {
    std::vector<int> rows(_cellMapArray.Rows());
    std::iota(rows.begin(), rows.end(), 0);
    RatePool<int> pool(rows);
    for (int column = 0; column < _cellMapArray.Columns(); ++column) {
        pool.InitRateData();
        while (const auto row = pool.GetOneElement())
            if (_cellMapArray(*row, column).FromShape == NoShape) CreateOneShape({*row, column});
    }

    Maze maze = CropAndClose(CreateHalfTilesMap());
    SecondCleanDeadEndRoad(maze);
    CreateTunnel(maze, true, Random::Range(0, MostTunnels + 1));
    // The upper bound is exclusive, so two tunnels are the most; a deadlock raises the least from
    // none to one.
    CreateTunnel(maze, false, Random::Range(CheckForDeadLock(maze) ? 1 : 0, MostTunnels + 1));
    return maze;
}

void MazeMap::CreateOneShape(Point begin) {
    Shape shape;
    shape.MapCells = {begin};
    _cellMapArray[begin].FromShape = _shapeCount++;
    for (const int size = MyTools::GetOneRandomElement(ShapeMaxNumRate); std::ssize(shape.MapCells) < size;) {
        shape.openMapCellList.clear();
        shape.turnMapCellList.clear();
        for (const Point cell : shape.MapCells)
            for (const Point direction : {Steps::Up, Steps::Down, Steps::Left, Steps::Right})
                CheckOneDirection(cell, shape, direction);

        const auto& candidates = shape.turnMapCellList.empty() ? shape.openMapCellList : shape.turnMapCellList;
        // With no free neighbour that qualifies, the shape stays smaller than the size drawn, down
        // to a single cell.
        if (candidates.empty()) return;
        AddMapCell(shape, MyTools::GetOneRandomElement(candidates));
    }
}

// A shape grows straight on, and may turn once; only the cell where it turned may then branch again.
void MazeMap::CheckOneDirection(Point at, Shape& shape, Point direction) {
    if (!_cellMapArray.Contains(at + direction) || _cellMapArray[at + direction].FromShape != NoShape) return;
    MapCell& cell = _cellMapArray[at];
    const auto& known = cell.AdjacentDirections;
    const std::size_t count = known.size();

    // Listing a candidate adds an entry too, so the count covers more than joined cells. In a
    // first cell with free neighbours, Up is listed and records Down; Down matches that entry and
    // is listed; Left and Right then find two entries and no turn corner, and are refused.
    if (count == 0 || (count == 1 && (known[0] == direction || known[0] == Opposite(direction)))) {
        AddMapCellToOpenList(at, direction, shape.openMapCellList);
    } else if ((count == 2 || count == 3) && cell.IsTurnCorner) {
        AddMapCellToOpenList(at, direction, shape.turnMapCellList);
    } else if ((count == 1 || count == 3) && !shape.HaveTurn) {
        AddMapCellToOpenList(at, direction, shape.turnMapCellList);
        cell.IsTurnCorner = shape.HaveTurn = true;
    }
}

void MazeMap::AddMapCellToOpenList(Point at, Point direction, std::vector<Point>& list) {
    // If two cells list the same candidate, the later one overwrites the way back, and AddMapCell
    // joins the candidate there.
    _cellMapArray[at + direction].PreAdjacentDirection = Opposite(direction);
    _cellMapArray[at].AdjacentDirections.push_back(Opposite(direction));
    list.push_back(at + direction);
}

void MazeMap::AddMapCell(Shape& shape, Point at) {
    MapCell& cell = _cellMapArray[at];
    MapCell& previous = _cellMapArray[at + cell.PreAdjacentDirection];
    shape.MapCells.push_back(at);
    cell.FromShape = previous.FromShape;
    cell.AdjacentDirections.push_back(cell.PreAdjacentDirection);
    previous.AdjacentDirections.push_back(Opposite(cell.PreAdjacentDirection));
}

bool MazeMap::IsSameShape(Point a, Point b) const {
    // A place beyond the grid never counts as the same shape, so the grid's outer borders become
    // corridor too.
    return _cellMapArray.Contains(a) && _cellMapArray.Contains(b) &&
           _cellMapArray[a].FromShape == _cellMapArray[b].FromShape;
}

// Each coarse cell is 2 x 2 tiles: its bottom row and right column become corridor where they border another shape.
Maze MazeMap::CreateHalfTilesMap() const {
    using namespace Steps;
    Maze tiles(_cellMapArray.Rows() * WallThickness, _cellMapArray.Columns() * WallThickness, Wall);
    for (const Point cell : _cellMapArray.Points()) {
        // Cell (1, 1) starts at tile (2, 2): its bottom row is (2, 2) and (2, 3), its right column
        // (2, 3) and (3, 3). The inner corner of an L around it is (4, 1), the bottom right tile
        // of cell (2, 0).
        const Point corner(cell.Y * WallThickness, cell.X * WallThickness);
        if (!IsSameShape(cell, cell + Down)) tiles[corner] = tiles[corner + Right] = Corridor;
        if (!IsSameShape(cell, cell + Right)) tiles[corner + Right] = tiles[corner + Right + Up] = Corridor;

        // The inner corner of an L, where the corridors along its two inner sides meet.
        if (IsSameShape(cell + Up, cell + Left)) tiles[corner + Up + Up + Left] = Corridor;
    }
    return tiles;
}

// Whether a long wall runs in from the left edge, so that the maze needs a tunnel from top to bottom.
bool MazeMap::CheckForDeadLock(const Maze& maze) const {
    for (int row = 1; row < _cellMapArray.Rows() - 1; ++row) {
        int length = 0;
        while (length < _cellMapArray.Columns() && maze(row, length) == Wall) ++length;
        // At width 15 the first nine tiles of a row must be wall. A tunnel mouth in column 0 ends
        // the count at zero.
        if (length == _cellMapArray.Columns()) return true;
    }
    return false;
}

}  // namespace Tessimar
