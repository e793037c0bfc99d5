// Room generation without a game running: the maze, the extras of each level, layouts, the run's room sizes, and the
// path finder that monsters use.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <set>

#include "core/config/config_rows.h"
#include "core/config/config_table.h"
#include "core/config/shipped_data.h"
#include "support/engine_test.h"
#include "world/generation/maze_map.h"
#include "world/generation/room_plan.h"
#include "world/grid/a_star_path.h"
#include "world/grid/cell_codes.h"
#include "world/grid/heap.h"
#include "world/rooms/main_game_rome.h"

namespace Tessimar {
namespace {

using testing::ElementsAre;
using Maze = Grid<MazeTile>;

const std::vector<int> RunWidths{7, 9, 11, 13}, RunHeights{9, 11, 13, 15};

// tools/soak/mazes raises this to the full count.
int MazesPerSize() {
    const char* count = std::getenv("TESSIMAR_MAZES_PER_SIZE");
    return count ? std::atoi(count) : 1500;
}

// The cells reachable from the centre by side steps over cells that `isOpen` lets through. A tunnel mouth on one edge
// leads to the one on the opposite edge.
template <class T, class IsOpen>
Grid<char> ReachedFromCentre(const Grid<T>& grid, IsOpen isOpen, const T& tunnel) {
    Grid<char> reached(grid.Rows(), grid.Columns(), false);
    std::vector<Point> open{grid.Centre()};
    reached[grid.Centre()] = true;
    const auto visit = [&](Point p) {
        if (grid.Contains(p) && !reached[p] && isOpen(grid[p])) {
            reached[p] = true;
            open.push_back(p);
        }
    };
    while (!open.empty()) {
        const Point p = open.back();
        open.pop_back();
        for (const Point step : Steps::Sides) visit(p + step);
        if (grid[p] != tunnel) continue;
        if (p.X == 0 || p.X == grid.Columns() - 1) visit({p.Y, grid.Columns() - 1 - p.X});
        if (p.Y == 0 || p.Y == grid.Rows() - 1) visit({grid.Rows() - 1 - p.Y, p.X});
    }
    return reached;
}

bool IsOnRing(const Maze& maze, Point p) {
    return maze.Contains(p) && !maze.IsInterior(p);
}

// What every maze must be, whatever the draws. Returns the first fault, or nothing.
std::string FaultOf(const Maze& maze, int columns, int rows) {
    if (maze.Rows() != rows || maze.Columns() != columns) return "wrong size";
    const int w = columns, h = rows;
    for (const Point p : maze.Points()) {
        if (IsOnRing(maze, p)) {
            if (maze[p] == MazeTile::Corridor) return "an open cell on the outer wall";
            const bool isSide = p.X == 0 || p.X == w - 1;
            const Point partner = isSide ? Point(p.Y, w - 1 - p.X) : Point(h - 1 - p.Y, p.X);
            if (maze[p] == MazeTile::Tunnel && maze[partner] != MazeTile::Tunnel) return "a tunnel without a far end";
        } else if (p.Y % 2 == 0 && p.X % 2 == 0 && p != maze.Centre() && maze[p] != MazeTile::Wall) {
            return "an open pillar";
        }
    }
    for (const Point p : {Point(1, 2), Point(1, 3), Point(1, w - 3), Point(1, w - 4), Point(h - 2, 2), Point(h - 2, 3),
                          Point(h - 2, w - 3), Point(h - 2, w - 4), Point(2, 1), Point(3, 1), Point(h - 3, 1),
                          Point(h - 4, 1), Point(2, w - 2), Point(3, w - 2), Point(h - 3, w - 2), Point(h - 4, w - 2)})
        if (maze[p] != MazeTile::Corridor) return "a closed corner of the ring corridor";
    if (maze[maze.Centre()] != MazeTile::Corridor) return "a closed centre";

    const Grid<char> reached = ReachedFromCentre(
        maze, [](MazeTile t) { return t != MazeTile::Wall; }, MazeTile::Tunnel);
    for (const Point p : maze.Points())
        if (maze[p] == MazeTile::Corridor && !reached[p]) return "a corridor cut off from the centre";
    return {};
}

class Generation : public EngineTest {};

TEST_F(Generation, EveryMazeOfEverySizeLeadsFromTheCentreToEachOfItsCorridors) {
    const int count = MazesPerSize();
    const auto began = std::chrono::steady_clock::now();
    int pockets = 0;
    for (const int rows : RunHeights) {
        for (const int columns : RunWidths) {
            for (int round = 0; round < count; ++round) {
                const Maze maze = MazeMap::CreateConnected(columns, rows);
                const std::string fault = FaultOf(maze, columns, rows);
                ASSERT_EQ(fault, "") << columns << " x " << rows << ", maze " << round;
            }

            // The generator alone now and then closes a pocket off; the sample is large enough to meet that.
            if (columns == 7)
                for (int round = 0; round < count; ++round) {
                    Maze maze = MazeMap(columns, rows).CreateMazeMap();
                    maze[maze.Centre()] = MazeTile::Corridor;
                    pockets += FaultOf(maze, columns, rows) == "a corridor cut off from the centre";
                }
        }
    }
    EXPECT_GT(pockets, 0);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    RecordProperty("seconds", std::to_string(took.count()));
    std::cout << 16 * count << " mazes, and " << 4 * count << " unchecked ones, in " << took.count() << " s; "
              << pockets << " of those had a pocket\n";
}

TEST_F(Generation, TheCoarseGridIsCroppedToTheRoomsSize) {
    for (const auto& [columns, rows] : std::initializer_list<std::pair<int, int>>{{13, 15}, {7, 9}, {9, 11}}) {
        const Maze maze = MazeMap(columns, rows).CreateMazeMap();
        EXPECT_EQ(maze.Columns(), columns);
        EXPECT_EQ(maze.Rows(), rows);
    }
}

// Without a column far enough from the middle, a seven-wide maze cuts its vertical tunnels beside the corners.
TEST_F(Generation, SevenWideMazesTunnelOnlyBesideTheCorners) {
    for (int round = 0; round < 300; ++round) {
        const Maze maze = MazeMap(7, 11).CreateMazeMap();
        for (int x = 0; x < 7; ++x)
            for (const int y : {0, 10})
                if (maze(y, x) == MazeTile::Tunnel) {
                    ASSERT_TRUE(x == 1 || x == 5) << x;
                }
    }
}

// The cells a room's extras went to.
struct Extras {
    std::map<std::string, int> Counts;
    int Balls = 0;
};

Extras CountExtras(const RoomPlan& plan) {
    Extras extras;
    for (const std::string& code : plan.BlocksData) {
        if (code == CellCode::Ball) ++extras.Balls;
        for (const std::string_view extra :
             {CellCode::Iron, CellCode::Switch, CellCode::MonsterEgg, CellCode::SpeedUp, CellCode::Thorn})
            if (code == extra) ++extras.Counts[code];
    }
    return extras;
}

// The monsters that a main room of this size gets before its eggs.
int BaseMonsterCount(Point size) {
    return std::min({size.X * size.Y / 35, size.X / 2, size.Y / 2});
}

TEST_F(Generation, TheDifficultyTableHasARowForEveryLevelAndGentleEggs) {
    const auto& rows = ShippedData::Table<LevelDifficulty>().dataArray;
    ASSERT_EQ(rows.size(), 19u);
    for (std::size_t level = 1; level <= rows.size(); ++level) {
        const LevelDifficultyData& row = rows[level - 1];
        EXPECT_EQ(row.Levelnum, static_cast<int>(level));
        EXPECT_TRUE(level > 5 || row.Eggnum == 0) << level;
        EXPECT_TRUE(level > 11 || row.Eggnum <= 1) << level;
        EXPECT_GE(row.Skillcdtime, 0) << level;
    }
}

// A run of main rooms as the game builds them: the sizes of the schedule with the rows of their levels.
TEST_F(Generation, EachMainRoomGetsItsLevelsExtrasOnDistinctBallsAndMonstersBesideItsEggs) {
    const auto& rows = ShippedData::Table<LevelDifficulty>().dataArray;
    for (int run = 0; run < 40; ++run) {
        std::vector<Point> schedule = MainGameRomeMap::RandomMapXandY(15, RunWidths, RunHeights);
        for (int level = 1; level <= 17; ++level) {
            if (level % 6 == 0) continue;
            const Point size = schedule.front();
            schedule.erase(schedule.begin());
            const LevelDifficultyData& row = rows[level - 1];
            const RoomPlan plan = RoomPlan::CreateMazeMap(size.X, size.Y, row);
            Extras extras = CountExtras(plan);
            const std::string where = fmt::format("level {}, {} x {}", level, size.X, size.Y);

            // A switch that only a tunnel leads to gets no iron.
            const int iron = extras.Counts[std::string(CellCode::Iron)];
            EXPECT_TRUE(iron == row.Ironblocknum || iron == 0) << where << ": " << iron << " iron";
            EXPECT_EQ(extras.Counts[std::string(CellCode::Switch)], row.Ironblocknum > 0 ? 1 : 0) << where;
            EXPECT_EQ(extras.Counts[std::string(CellCode::MonsterEgg)], row.Eggnum) << where;
            EXPECT_EQ(extras.Counts[std::string(CellCode::SpeedUp)], row.Speedupnum) << where;
            EXPECT_EQ(extras.Counts[std::string(CellCode::Thorn)], row.Thornnum) << where;
            EXPECT_EQ(plan.BlocksData(0, 0), CellCode::Wall) << where << ": an extra found no ball";
            EXPECT_EQ(std::ssize(plan.allBallList), extras.Balls) << where;

            // The extras leave most of the room to the balls, and the eggs never crowd out the monsters.
            int placed = 0;
            for (const auto& [code, count] : extras.Counts) placed += count;
            EXPECT_LE(placed * 3, extras.Balls + placed) << where;
            EXPECT_GE(extras.Balls, 20) << where;
            EXPECT_GT(BaseMonsterCount(size), row.Eggnum) << where;
        }
    }
}

// The iron never walls off its own switch, nor stands just inside a tunnel or a door; with the iron lowered, every
// ball and every extra can be reached.
TEST_F(Generation, EveryBallCanBeReachedAndTheSwitchWithTheIronStillRaised) {
    LevelDifficultyData row;
    row.Ironblocknum = 4;
    row.Eggnum = 2;
    row.Speedupnum = 3;
    row.Thornnum = 6;
    for (const int rows : RunHeights) {
        for (const int columns : RunWidths) {
            for (int round = 0; round < 60; ++round) {
                const RoomPlan plan = RoomPlan::CreateMazeMap(columns, rows, row);
                const Grid<std::string>& codes = plan.BlocksData;
                const std::string where = fmt::format("{} x {}, room {}", columns, rows, round);
                const std::string tunnel(CellCode::WallPortal);

                const auto isOpen = [](const std::string& code) { return code != CellCode::Wall; };
                const Grid<char> reached = ReachedFromCentre(codes, isOpen, tunnel);
                for (const Point p : codes.Points())
                    ASSERT_TRUE(codes[p] == CellCode::Wall || codes[p] == CellCode::WallPortal || reached[p])
                        << where << ": " << codes[p] << " at " << p.Y << ", " << p.X;

                const auto isOpenWithIronUp = [](const std::string& code) {
                    return code != CellCode::Wall && code != CellCode::Iron;
                };
                const Grid<char> reachedWithIronUp = ReachedFromCentre(codes, isOpenWithIronUp, tunnel);
                for (const Point p : codes.Points())
                    ASSERT_TRUE(codes[p] != CellCode::Switch || reachedWithIronUp[p]) << where;

                // The role starts on the cleared centre; every other open cell starts with a ball or an extra.
                const Point centre = codes.Centre();
                ASSERT_EQ(codes[centre], CellCode::Empty) << where;
                ASSERT_EQ(std::ranges::count(codes, CellCode::Empty), 1) << where;
                ASSERT_EQ(std::ranges::count(plan.allBallList, centre), 0) << where;
                ASSERT_TRUE(plan.realEmptyPointsList.empty()) << where;
                for (const Point p : codes.Points()) {
                    if (codes[p] != CellCode::Iron) continue;
                    for (const Point opening :
                         {Point(centre.Y, 0), Point(centre.Y, columns - 1), Point(rows - 1, centre.X)})
                        for (const Point step : Steps::Sides) ASSERT_NE(p + step, opening) << where;
                    for (const Point step : Steps::Sides)
                        ASSERT_TRUE(!codes.Contains(p + step) || codes[p + step] != CellCode::WallPortal) << where;
                }
            }
        }
    }
}

TEST_F(Generation, ExtrasStopShortWhenTheBallsRunOut) {
    LevelDifficultyData row;
    row.Thornnum = 500;
    const RoomPlan plan = RoomPlan::CreateMazeMap(7, 9, row);
    EXPECT_TRUE(plan.allBallList.empty());
    EXPECT_EQ(std::ranges::count(plan.BlocksData, CellCode::Ball), 0);
    EXPECT_EQ(plan.BlocksData(0, 0), CellCode::Wall);
}

TEST_F(Generation, LayoutsAreReadRowByRowFromTheBottom) {
    std::string layout(2 * 7 * 9, '2');
    for (std::size_t i = 0; i < layout.size(); i += 2) layout[i] = '0';
    layout.replace(14, 2, "01");
    layout.replace(2, 2, "00");
    const RoomPlan plan = RoomPlan::CreateSpecialBlockData(layout + "0000", 7, 9);
    EXPECT_EQ(plan.BlocksData(1, 0), CellCode::Ball);
    EXPECT_EQ(plan.BlocksData(0, 1), CellCode::Empty);
    EXPECT_THAT(plan.allBallList, ElementsAre(Point(1, 0)));
    EXPECT_THAT(plan.realEmptyPointsList, ElementsAre(Point(0, 1)));
}

// A damaged layout would be read past its end: it is refused, and the room is left an empty walled square.
TEST_F(Generation, AShortLayoutIsRefusedWithAnError) {
    ExpectErrors(1);
    const RoomPlan plan = RoomPlan::CreateSpecialBlockData(std::string(2 * 13 * 15 - 1, '1'), 13, 15);
    EXPECT_EQ(plan.BlocksData.Rows(), 15);
    EXPECT_EQ(plan.BlocksData.Columns(), 13);
    EXPECT_EQ(std::ranges::count(plan.BlocksData, CellCode::Wall), 2 * 13 + 2 * (15 - 2));
    EXPECT_EQ(std::ssize(plan.realEmptyPointsList), 11 * 13);
    EXPECT_TRUE(plan.allBallList.empty());
}

TEST_F(Generation, TheRunsRoomsGrowInGroupsAndNoSizeComesTwice) {
    std::set<int> leftOut;
    for (int run = 0; run < 200; ++run) {
        const std::vector<Point> schedule = MainGameRomeMap::RandomMapXandY(15, RunWidths, RunHeights);
        ASSERT_EQ(schedule.size(), 15u);
        std::set<std::pair<int, int>> sizes;
        for (const Point size : schedule) sizes.emplace(size.Y, size.X);
        ASSERT_EQ(sizes.size(), 15u);
        for (int y : RunHeights)
            for (int x : RunWidths)
                if (!sizes.contains({y, x})) leftOut.insert(y * 100 + x);

        // A room is never smaller than one three or more places before it: shuffles stay within two or three.
        for (std::size_t i = 3; i < schedule.size(); ++i)
            ASSERT_GE(schedule[i].X * schedule[i].Y, schedule[i - 3].X * schedule[i - 3].Y) << run << ", " << i;
    }
    EXPECT_GT(leftOut.size(), 8u);
}

// Rows of a node grid, bottom first: '.' open, '#' closed.
AStarPath Finder(const std::vector<std::string>& rows) {
    AStarPath finder(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (int y = 0; y < std::ssize(rows); ++y)
        for (int x = 0; x < std::ssize(rows[y]); ++x) finder.SetEnabled({y, x}, rows[y][x] == '.');
    return finder;
}

TEST_F(Generation, PathsRunFromTheTargetBackToTheStart) {
    struct Case {
        std::vector<std::string> Rows;
        Point Start, End;
        std::vector<Point> Road;
    };
    const Case cases[] = {
        // Of two equal ways the one upward is tried first.
        {{"..", ".."}, {0, 0}, {1, 1}, {{1, 1}, {1, 0}, {0, 0}}},
        {{"...", "...", "..."}, {0, 0}, {2, 0}, {{2, 0}, {1, 0}, {0, 0}}},
        {{"..", ".."}, {0, 0}, {0, 0}, {}},
        {{".#", ".."}, {0, 0}, {0, 1}, {}},
        // A closed start is still left.
        {{"#.", ".."}, {0, 0}, {1, 1}, {{1, 1}, {1, 0}, {0, 0}}},
        {{"...", "##.", "..."}, {0, 0}, {2, 0}, {{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}},
        {{"...", "###", "..."}, {0, 0}, {2, 0}, {}},
    };
    for (const Case& c : cases) {
        AStarPath finder = Finder(c.Rows);
        EXPECT_EQ(finder.FindRoad(c.Start, c.End), c.Road)
            << c.Rows.size() << " rows to " << c.End.Y << ", " << c.End.X;
        EXPECT_EQ(finder.FindRoad(c.Start, c.End), c.Road) << "a second search";
    }
}

TEST_F(Generation, HeapsGiveTheirRootsInOrder) {
    const std::pair<HeapType, std::vector<int>> cases[] = {{HeapType::Min, {1, 3, 3, 5, 8}},
                                                           {HeapType::Max, {8, 5, 3, 3, 1}}};
    for (const auto& [type, expected] : cases) {
        Heap<int> heap(type);
        for (const int value : {5, 3, 8, 3, 1}) heap.AddT(value);
        std::vector<int> taken;
        while (const auto root = heap.GetRootElement()) taken.push_back(*root);
        EXPECT_EQ(taken, expected);
        EXPECT_FALSE(heap.GetRootElement().has_value());
        EXPECT_EQ(heap.HeapLength(), 0);
    }
}

}  // namespace
}  // namespace Tessimar
