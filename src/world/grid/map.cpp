/*
 * Turns a layout or a generated plan into a room's blocks, then serves random cells, doors, paths
 * and wall sprites from the result. The constructor's order matters: cell codes come first, blocks
 * are made from the codes, and the wall sprites, door candidates and path grid read the finished
 * blocks. Random draws use the free-cell list, so code that occupies or empties a cell has to
 * claim or free it as well.
 */
#include "world/grid/map.h"

#include <algorithm>

#include "core/config/config_rows.h"
#include "core/config/read_only_data_manager.h"
#include "core/data_manager.h"
#include "core/save/settings_data.h"
#include "core/tools/my_tools.h"
#include "world/cells/exit.h"
#include "world/generation/room_plan.h"
#include "world/grid/stone_resource.h"
#include "world/rooms/rome.h"

namespace Tessimar {

const LevelDifficultyData& CurrentDifficulty() {
    return Game().GetLevelDifficultyConfig().dataArray.at(Game().LevelNum() - 1);
}

Map::Map(int mapMaxXNum, int mapMaxYNum, Handle<Tessimar::Rome> rome, std::string_view mapData)
    : MaxNumX(mapMaxXNum), MaxNumY(mapMaxYNum), Rome(rome), Blocks(MaxNumY, MaxNumX), AStarPath(MaxNumY, MaxNumX) {
    CreateBlockData(mapData);
    CreateBlocks();
    FreshStoneDisplay();
    DisplayRoadSystem = MakeForScene<Tessimar::DisplayRoadSystem>(MaxNumY, MaxNumX, rome->RomeGameObject);
    GetForDoorList();
    for (const Handle<Block>& block : Blocks) AStarPath.SetEnabled(block->GetPoint(), block->IsEnterable());
}

void Map::CreateBlockData(std::string_view layout) {
    RoomPlan plan = layout.empty() ? RoomPlan::CreateMazeMap(MaxNumX, MaxNumY, CurrentDifficulty())
                                   : RoomPlan::CreateSpecialBlockData(layout, MaxNumX, MaxNumY);
    if (!Tessimar::Rome::IsBossLevel() && Game().Settings().TutorialPassed) plan.CreateGrassBlockInStones();
    plan.FillPlaceholders();

    BlocksData = std::move(plan.BlocksData);
    allBallList = std::move(plan.allBallList);
    realEmptyPointsList = std::move(plan.realEmptyPointsList);
}

void Map::CreateBlocks() {
    const auto& creators = Game().ReadOnlyDataManager->BlockDictionary;
    for (const Point p : Blocks.Points()) {
        if (!creators.contains(BlocksData[p])) {
            Log::Error("a layout holds the unknown cell code \"{}\"", BlocksData[p]);
            // A bad code on the border becomes wall, so the room stays closed. Writing the
            // replacement back into BlocksData lets the lookup below find a creator.
            BlocksData[p] = Blocks.IsInterior(p) ? CellCode::Empty : CellCode::Wall;
        }
        Blocks[p] = creators.at(BlocksData[p])(SiteAt(p));
    }
}

// In each column, the first cell from the top, and from the bottom, that is closed and has open floor behind it.
void Map::GetForDoorList() {
    // Walks inward while the cell is open or the next one is closed. With rows 14 and 13 closed
    // and row 12 open, the scan from the top passes 14 and stops at 13. A column with no such pair
    // runs to the far edge and adds nothing.
    const auto scan = [this](Point p, Point inward, std::vector<Point>& candidates) {
        while (Contains(p + inward) && (Blocks[p]->IsEnterable() || !Blocks[p + inward]->IsEnterable())) p = p + inward;
        if (Contains(p + inward)) candidates.push_back(p);
    };
    for (int x = 0; x < MaxNumX; ++x) {
        scan({MaxNumY - 1, x}, Steps::Down, ForUpDoorList);
        scan({0, x}, Steps::Up, ForDownDoorList);
    }
}

Point Map::FindDownDoorPoint() {
    return MyTools::GetOneRandomElement(ForDownDoorList, true);
}

Point Map::FindUpDoorPoint() {
    return MyTools::GetOneRandomElement(ForUpDoorList, true);
}

void Map::SetBallNum(int count) {
    _ballNum = count;
    if (count <= 0 && !Rome->BackDoorBlock && !Rome->IsBossRome) PlaceExit();
}

Handle<Block> Map::PlaceExit() {
    const Handle<Block> exit = MakeForScene<NextFloorBlock>(SiteAt(Centre()));
    Block::ChangeBlock(exit);
    ClaimCell(Centre());
    return exit;
}

void Map::ClaimCell(Point p) {
    std::erase(realEmptyPointsList, p);
}

void Map::FreeCell(Point p) {
    // Without the test, a cell freed twice would stand in the list twice and be drawn more often.
    if (!IsFree(p)) realEmptyPointsList.push_back(p);
}

bool Map::IsFree(Point p) const {
    return std::ranges::find(realEmptyPointsList, p) != realEmptyPointsList.end();
}

Point Map::RandomFreeCell() const {
    return MyTools::GetOneRandomElement(realEmptyPointsList);
}

// Candidates gather ring by ring, and their number is checked after a whole ring. With `max` 1,
// none in ring 0 and three in ring 1, the draw is among those three.
Point Map::GetAroundEmptyPoint(Point beginPoint, int max) const {
    std::vector<Point> candidates;
    for (int ring = 0; ring < std::max(MaxNumX, MaxNumY); ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            for (int x = -ring; x <= ring; ++x) {
                const Point p = beginPoint + Point(y, x);
                if (std::max(std::abs(y), std::abs(x)) == ring && CheckCanPickUp(p)) candidates.push_back(p);
            }
        }
        if (std::ssize(candidates) >= max) break;
    }
    return MyTools::GetOneRandomElement(candidates);
}

bool Map::CheckCanPickUp(Point p) const {
    // Contains has to come first: the rings reach past the grid, and the later tests index Blocks.
    return Contains(p) && p.X != Centre().X && p.Y != Centre().Y && IsFree(p) && !Blocks[p]->Item &&
           !Blocks[p]->IsHaveItem;
}

std::vector<Handle<Block>> Map::FindRoad(Point from, Point to) {
    const std::vector<Point> backwards = AStarPath.FindRoad(from, to);
    std::vector<Handle<Block>> road(backwards.size());
    // The path comes back from goal to start, so writing through rbegin turns it round.
    std::ranges::transform(backwards, road.rbegin(), [this](Point p) { return Blocks[p]; });
    return road;
}

// A wall's piece depends on its eight neighbours, so after a wall falls the walls around it need
// passing in too.
void Map::FreshPartStoneDisplay(const std::vector<Handle<Block>>& stoneBlocks) {
    for (const Handle<Block>& block : stoneBlocks)
        block->GetSpriteRenderer()->Sprite = DataManager::StoneResource->GetSpriteOfStone(*this, block->GetPoint());
}

}  // namespace Tessimar
