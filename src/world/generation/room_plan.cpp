/*
 * Builds a room's grid of two-character codes in one of two ways. A maze is generated first and
 * turned into balls, walls and tunnels, and the extras then take the place of balls drawn from
 * allBallList, which shrinks as they are placed. A layout is instead cut into codes cell by cell,
 * and its placeholders are settled by a separate call, with weighted draws for how many kinds they
 * share and which.
 */
#include "world/generation/room_plan.h"

#include <algorithm>

#include "core/config/config_rows.h"
#include "core/tools/my_tools.h"
#include "world/generation/maze_map.h"
#include "world/generation/rate_pool.h"
#include "world/grid/a_star_path.h"
#include "world/grid/cell_codes.h"

namespace Tessimar {
namespace {

constexpr int CodeLength = 2;
constexpr int PlaceholderCount = 4;

// What a placeholder may become and how likely each is, and the weights of one, two, three and four different ones.
const std::vector<std::string_view> Contents{CellCode::Ball, CellCode::Wall, CellCode::Diamond, CellCode::Balloon};
// Matched to Contents by index. The weights add up to 46, so a ball comes first in 26 of 46 draws;
// once balls are out, a wall comes in 12 of the remaining 20.
const std::vector<int> ContentRates{26, 12, 3, 5};
const std::vector<int> TypeRates{13, 6, 2, 3};

int WeightedIndex(const std::vector<int>& weights) {
    ProbabilityTool tool;
    tool.Init(weights);
    return tool.GetIndex();
}

// The weights total 24. A draw of 15 passes the 13 with 2 left, which falls within the 6, so index
// 1 and thus two kinds come out.
int GetMapDataTypeNum() {
    return WeightedIndex(TypeRates) + 1;
}

// `num` different contents.
std::vector<std::string_view> GetChoiceData(int num) {
    std::vector<int> rates = ContentRates;
    std::vector<std::string_view> chosen;
    while (std::ssize(chosen) < num) {
        const int index = WeightedIndex(rates);
        // A weight of 0 is never drawn while another is above 0, which keeps the kinds different.
        rates[index] = 0;
        chosen.push_back(Contents[index]);
    }
    return chosen;
}

std::string_view CodeOf(MazeTile tile) {
    if (tile == MazeTile::Wall) return CellCode::Wall;
    return tile == MazeTile::Tunnel ? CellCode::WallPortal : CellCode::Ball;
}

}  // namespace

std::string WalledLayout(std::string_view wall, int columns, int rows) {
    const Grid<char> shape(rows, columns);
    std::string layout;
    for (const Point p : shape.Points()) layout += shape.IsInterior(p) ? CellCode::Empty : wall;
    return layout;
}

RoomPlan RoomPlan::CreateMazeMap(int columns, int rows, const LevelDifficultyData& difficulty) {
    RoomPlan plan(columns, rows);
    const Grid<MazeTile> maze = MazeMap::CreateConnected(columns, rows);
    for (const Point p : maze.Points()) {
        plan.BlocksData[p] = p == maze.Centre() ? CellCode::Empty : CodeOf(maze[p]);
        if (plan.BlocksData[p] == CellCode::Ball) plan.allBallList.push_back(p);
    }

    // Iron and its switch come first because the road search passes only empty cells and balls;
    // eggs, speed-ups or thorns placed earlier would block it.
    plan.AddIronSwitchBlocks(difficulty.Ironblocknum);
    plan.Scatter(CellCode::MonsterEgg, difficulty.Eggnum, plan.allBallList);
    plan.Scatter(CellCode::SpeedUp, difficulty.Speedupnum, plan.allBallList);
    plan.Scatter(CellCode::Thorn, difficulty.Thornnum, plan.allBallList);
    return plan;
}

RoomPlan RoomPlan::CreateSpecialBlockData(std::string_view layout, int columns, int rows) {
    if (std::ssize(layout) < CodeLength * columns * rows) {
        Log::Error("a layout of {} characters is too short for {} x {} cells", layout.size(), columns, rows);
        return CreateSpecialBlockData(WalledLayout(CellCode::Wall, columns, rows), columns, rows);
    }

    RoomPlan plan(columns, rows);
    for (const Point p : plan.BlocksData.Points()) {
        // With 5 columns, the cell in row 1, column 2 starts at 2 * (1 * 5 + 2) = 14.
        const std::string_view code = layout.substr(CodeLength * (p.Y * columns + p.X), CodeLength);
        plan.BlocksData[p] = code;
        if (code == CellCode::Empty) plan.realEmptyPointsList.push_back(p);
        if (code == CellCode::Ball) plan.allBallList.push_back(p);
    }
    return plan;
}

// The iron never bars the way to its own switch, a tunnel or a door.
void RoomPlan::AddIronSwitchBlocks(int num) {
    if (num < 1) return;
    const Point switchCell = MyTools::GetOneRandomElement(allBallList);
    // The road includes both ends, so the switch cell is never a candidate for iron. With no road,
    // the iron is left out but the switch is still placed.
    if (const std::vector<Point> road = FindRoadFromCentre(switchCell); !road.empty()) {
        std::vector<Point> candidates = allBallList;
        std::erase_if(candidates, [&](Point p) { return std::ranges::count(road, p) > 0 || IsInsideAnOpening(p); });
        Scatter(CellCode::Iron, num, candidates);
    }
    // Placed after the search, since a cell that already held the switch code would not be enabled
    // and could not be reached.
    Scatter(CellCode::Switch, 1, {switchCell});
}

std::vector<Point> RoomPlan::FindRoadFromCentre(Point end) const {
    AStarPath finder(BlocksData.Rows(), BlocksData.Columns());
    for (const Point p : BlocksData.Points())
        finder.SetEnabled(p, BlocksData[p] == CellCode::Empty || BlocksData[p] == CellCode::Ball);
    return finder.FindRoad(BlocksData.Centre(), end);
}

// `p` has to be an inner cell, as reading a neighbour outside the grid throws. With 9 rows and 11
// columns the doors are at (4, 0), (4, 10) and (8, 5), row first.
bool RoomPlan::IsInsideAnOpening(Point p) const {
    const Point centre = BlocksData.Centre();
    const Point doors[] = {{centre.Y, 0}, {centre.Y, BlocksData.Columns() - 1}, {BlocksData.Rows() - 1, centre.X}};
    return std::ranges::any_of(Steps::Sides, [&](Point step) {
        return BlocksData[p + step] == CellCode::WallPortal || std::ranges::count(doors, p + step) > 0;
    });
}

// `candidates` is a copy, so a caller may pass allBallList itself although the loop erases from
// it.
void RoomPlan::Scatter(std::string_view code, int num, std::vector<Point> candidates) {
    for (const Point p : MyTools::GetListRandomElement(std::move(candidates), num)) {
        BlocksData[p] = code;
        std::erase(allBallList, p);
    }
}

void RoomPlan::CreateGrassBlockInStones() {
    std::vector<Point> walls = BlocksData.Points();
    std::erase_if(walls, [&](Point p) { return !BlocksData.IsInterior(p) || BlocksData[p] != CellCode::Wall; });
    if (walls.size() >= 2) Scatter(CellCode::Grass, 1, walls);
}

void RoomPlan::FillPlaceholders() {
    const auto contents = RandomZaoXingMapData();
    for (int slot = 0; slot < PlaceholderCount; ++slot)
        std::ranges::replace(BlocksData, "z" + std::to_string(slot), contents[slot]);
}

std::array<std::string_view, 4> RoomPlan::RandomZaoXingMapData() {
    const int typeNum = GetMapDataTypeNum();
    const std::vector<std::string_view> kinds = typeNum == PlaceholderCount ? Contents : GetChoiceData(typeNum);

    // One kind fills all slots, and the rest then take slots of their own.
    std::array<std::string_view, PlaceholderCount> slots;
    // Of three kinds, a random one ends up in two slots. Of two, the first drawn keeps two or
    // three slots and the other gets the rest.
    slots.fill(typeNum == 3 ? MyTools::GetOneRandomElement(kinds) : kinds.front());
    const auto others = typeNum == 2 ? std::vector(Random::Range(1, 3), kinds.back()) : kinds;
    std::vector<int> unused{0, 1, 2, 3};
    for (std::size_t index = 0; index < others.size(); ++index)
        slots[typeNum == PlaceholderCount ? index : MyTools::GetOneRandomElement(unused, true)] = others[index];

    // Each pass moves one slot to the end: with 1 drawn, A B C D becomes A C D B. Without this,
    // four kinds would keep the order of Contents.
    for (int pass = 0; pass < PlaceholderCount; ++pass) {
        const auto moved = slots.begin() + Random::Range(0, PlaceholderCount);
        std::rotate(moved, moved + 1, slots.end());
    }
    return slots;
}

}  // namespace Tessimar
