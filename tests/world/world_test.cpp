// The world inside the real game: the way from level to level, wall pictures, eggs and a room's first step.
#include <gmock/gmock.h>

#include <set>

#include "core/config/config_rows.h"
#include "core/config/config_table.h"
#include "core/data_manager.h"
#include "core/save/settings_data.h"
#include "monsters/core/monster.h"
#include "platform/store/monetize_manager.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "support/fixed_room_test.h"
#include "world/cells/eggs.h"
#include "world/cells/exit.h"
#include "world/cells/runes.h"
#include "world/grid/cell_codes.h"
#include "world/grid/map.h"
#include "world/grid/stone_resource.h"
#include "world/rooms/monsters_behaviour.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

class World : public FixedRoomTest {
protected:
    // Steps until the next level stands, and the role can move in it.
    void AwaitLevel(int level) {
        Run(fmt::format("until /level == {} 5\nuntil /room != null 5\nwait 0.2", level));
        ASSERT_FALSE(Scenes::IsLoading());
    }

    // A handful of monsters away from the centre, one of them with the key; at most one side door; a fifth of the
    // balls big.
    static void ExpectMainRoomContents(const Rome& room, int level) {
        const Map& map = *room.GetMap();
        const int eggs = Game().GetLevelDifficultyConfig().dataArray[level - 1].Eggnum;
        const int count = std::min({map.MaxNumX * map.MaxNumY / 35, map.MaxNumX / 2, map.MaxNumY / 2}) - eggs;
        const auto& monsters = room.MonstersBehaviour->MonstersAliveList;
        EXPECT_EQ(std::ssize(monsters), count == 1 || count == 2 ? count : std::max(count, 3)) << level;
        EXPECT_EQ(std::ranges::count_if(monsters, [](const Handle<Monster>& m) { return m->IsKeyMonster; }), 1)
            << level;
        for (const Handle<Monster>& monster : monsters) {
            const Point offset = monster->NowPoint() - map.Centre();
            EXPECT_TRUE(std::abs(offset.X) > 2 || std::abs(offset.Y) > 2) << level;
        }
        EXPECT_LE(!!room.DoorOfZaoXingBlock + !!room.DoorOfStoreBlock + !!room.DoorOfChallengeBlock, 1) << level;
        EXPECT_EQ(map.BigBloodBlockList.size(), map.BloodBlocksList.size() / 5) << level;
    }

    static int Stars() { return MonetizeManager::GetInstance().MonetizeJsonData.StarNum; }
    static int MonstersAlive() { return static_cast<int>(Game().NowRome->MonstersBehaviour->MonstersAliveList.size()); }
};

// A whole run by its exits: the rooms come in their order and sizes, and however often the way on is asked for in a
// level, it leads one level on.
TEST_F(World, EveryLevelLeadsOnceToTheNextInItsRoomAndFloor) {
    Run("start\nset immortal on");
    std::vector<Point> sizes = Game().MapConfigList;
    ASSERT_EQ(sizes.size(), 14u);
    for (int level = 1; level <= DataManager::FinalLevel; ++level) {
        const Handle<Rome> room = Game().NowRome;
        const bool isBossLevel = level % 6 == 0 || level == DataManager::FinalLevel;
        EXPECT_EQ(room->Kind(), isBossLevel ? "BossRome" : "MainGameRome") << level;
        EXPECT_EQ(Game().FloorNum, level <= 6 ? 1 : level <= 12 ? 2 : 3) << level;
        if (!isBossLevel && level > 1) {
            ASSERT_FALSE(sizes.empty()) << level;
            EXPECT_EQ(room->GetMap()->MaxNumY, sizes.front().Y) << level;
            EXPECT_EQ(room->GetMap()->MaxNumX, sizes.front().X) << level;
            sizes.erase(sizes.begin());
        }
        EXPECT_EQ(Game().MapConfigList, sizes) << level;
        if (!isBossLevel) ExpectMainRoomContents(*room, level);
        if (level == DataManager::FinalLevel) break;

        // Within the frame that asked for it, the load is still pending.
        NextFloorEnterBehaviour::GoToNextLevel();
        NextFloorEnterBehaviour::GoToNextLevel();
        AwaitLevel(level + 1);
        EXPECT_EQ(Game().LevelNum(), level + 1);
    }
    EXPECT_TRUE(sizes.empty());
}

// Before, the second call opened the win panel again, and its confirm paid the stars twice.
// A role that heads back out of the wall portal it came through is sent back, as often as it turns.
TEST_F(World, AWallPortalSendsTheRoleBackAndForth) {
    Run("start 1\nremove monsters");
    const Map& map = *Game().NowRome->GetMap();
    const auto isPortal = [&](Point cell) { return map.BlocksData[cell] == CellCode::WallPortal; };
    int row = 1;
    while (row < map.MaxNumY && !(isPortal({row, 0}) && isPortal({row, map.MaxNumX - 1}))) ++row;
    ASSERT_LT(row, map.MaxNumY) << "no tunnel across the room";

    const MoveCtrl& role = *Game().RoleSpeedSystem->MoveCtrl;
    const auto reaches = [&](Point cell) {
        for (int frame = 0; frame < 120 && role.GetNowPoint() != cell; ++frame) Step();
        return role.GetNowPoint() == cell;
    };
    const Point left(row, 0), right(row, map.MaxNumX - 1);
    Run(fmt::format("teleport {} 1\nkey Left", row));
    ASSERT_TRUE(reaches(right));
    for (const auto& [key, end] : {std::pair("Right", left), std::pair("Left", right), std::pair("Right", left)}) {
        Run(fmt::format("key {}", key));
        EXPECT_TRUE(reaches(end)) << key;
    }
}

TEST_F(World, TheFinalExitWinsOnceAndPaysOnce) {
    Run("start 2\nremove monsters\nset balls 50");
    const int stars = Stars();
    Game().SetLevelNum(DataManager::FinalLevel);
    NextFloorEnterBehaviour::GoToNextLevel();
    NextFloorEnterBehaviour::GoToNextLevel();
    Run("wait 0.6");
    NextFloorEnterBehaviour::GoToNextLevel();
    Run("expect /scene == Game\ntap ConfirmGameOver\nwait 2.5");
    EXPECT_EQ(Stars(), stars + 9);
}

// The fixed room is the tutorial's second, whose rings lead along a chain of balls. A ring goes once its ball is
// eaten, even when the role turns back from the ball's cell before reaching its centre.
TEST_F(World, ATutorialRingGoesWithItsBall) {
    StartInFixedRoom();
    Wait(1);
    const Vec2 ringed(Game().NowRome->BlockAt({5, 3})->Position());
    const auto ringsThere = [&] {
        int rings = 0;
        for (const ObjectRef& child : Game().NowRome->RomeGameObject->Children())
            rings +=
                child->Name() == "Ef/_Prefab/roadLinePoint" && glm::distance(Vec2(child->Position()), ringed) < 1e-3f;
        return rings;
    };
    ASSERT_EQ(ringsThere(), 1);
    Run("key Left\nuntil /balls == 1 2\nkey Right\nwait 1.5");
    ASSERT_EQ(Game().NowRome->GetMap()->Blocks[Point(5, 3)]->Code(), CellCode::Empty);
    EXPECT_EQ(ringsThere(), 0);
}

TEST_F(World, TheTutorialsLastExitPassesItOnceAndGoesHome) {
    Run("start 3\nremove monsters");
    Game().Settings().TutorialPassed = Game().Settings().IsGX = false;
    NextFloorEnterBehaviour::GoToNextLevel();
    NextFloorEnterBehaviour::GoToNextLevel();
    Step();
    NextFloorEnterBehaviour::GoToNextLevel();
    Run("until /scene == Home 5\nwait 0.5");
    EXPECT_TRUE(Game().Settings().TutorialPassed);
    EXPECT_TRUE(Game().Settings().IsGX);
    EXPECT_EQ(Game().LevelNum(), 1);
}

TEST_F(World, TheNextFloorButtonDuringTheClosingCircleMovesOnOnce) {
    StartInFixedRoom();
    Run("teleport 5 6");
    Game().NowRome->GetMap()->PlaceExit();
    Run("key Left\nwait 0.6");

    // The button stays hidden in a run; the developers' level jump does the same.
    GameObject::Require("NextFloorButton")->Get<Button>()->OnClick.Raise();
    Run("until /level == 3 3");
    AwaitLevel(3);
    Run("wait 2\nexpect /level == 3");
}

// Restored before the role's first step (after a level-up choice, say), a boss room starts its boss after a delay. The
// first step must still count.
TEST_F(World, ABossRoomStartedByItsDelayStillHearsOfTheFirstStepOnce) {
    Run("start boss=snake\nset immortal on");
    const Handle<Rome> room = Game().NowRome;
    room->RestoreRome();
    for (int frame = 0; frame < 600 && !room->HaveStartMove; ++frame) Step();
    ASSERT_TRUE(room->HaveStartMove);
    ASSERT_FALSE(room->RoleMoved);

    int told = 0;
    room->AfterRoleMovedDo.Add([&] { ++told; });
    Run("key Left\nwait 0.5\nkey Right\nwait 0.5\nkey Up\nwait 0.5");
    EXPECT_TRUE(room->RoleMoved);
    EXPECT_EQ(told, 1);
}

// Eggs laid before the first step wait for it, then each hatches one monster 3 to 5 s later.
TEST_F(World, EggCellsHatchOneMonsterEachSoonAfterTheFirstStep) {
    StartInFixedRoom();
    Run("set immortal on");
    const Handle<Rome> room = Game().NowRome;
    for (const Point p : {Point(6, 1), Point(6, 3), Point(9, 4)}) {
        room->GetMap()->ClaimCell(p);
        Block::ChangeBlock(MakeForScene<MonsterEggBlock>(room->GetMap()->SiteAt(p)));
    }
    Wait(6);
    EXPECT_EQ(MonstersAlive(), 0);

    Run("key Right");
    Wait(2.8f);
    EXPECT_EQ(MonstersAlive(), 0);
    Wait(2.4f);
    EXPECT_EQ(MonstersAlive(), 3);
    Run("key Left\nwait 3\nkey Right\nwait 6");
    EXPECT_EQ(MonstersAlive(), 3);
}

TEST_F(World, SteppingOnAnEggHatchesItASecondLater) {
    StartInFixedRoom();
    Run("set immortal on");
    const Handle<Rome> room = Game().NowRome;
    room->GetMap()->ClaimCell({5, 5});
    Block::ChangeBlock(MakeForScene<MonsterEggBlock>(room->GetMap()->SiteAt({5, 5})));
    Run("key Right");
    Wait(0.9f);
    EXPECT_EQ(MonstersAlive(), 0);
    Wait(1);
    ASSERT_EQ(MonstersAlive(), 1);
    EXPECT_TRUE(room->GetMap()->IsFree({5, 5}));
}

// A thief's ball may land on a cell that became a fire rune while the ball was in the air. The ball puts the rune
// out: fire spreading from the next rune passes it by, and the cell stays a ball that does not burn.
TEST_F(World, ABallThatLandsOnAFireRunePutsItOut) {
    StartInFixedRoom();
    const Handle<Rome> room = Game().NowRome;
    Map& map = *room->GetMap();
    const Handle<Block> landing = room->BlockAt({5, 5});
    FireRuneEnterBehaviour::LayOn(landing);
    landing->ToBloodBlock(Instantiate("Block/blood", landing->Position(), room->RomeGameObject));
    EXPECT_FALSE(landing->FireRuneEnterBehaviour);
    EXPECT_EQ(std::ranges::count(map.FireRuneBlocks, landing), 0);

    FireRuneEnterBehaviour::LayOn(room->BlockAt({5, 6}))->Burn(-1, 0);
    Wait(0.5f);
    EXPECT_NE(landing->Object->Tag(), CellTag::Fire);
    EXPECT_EQ(map.BlocksData[Point(5, 5)], CellCode::Ball);
    EXPECT_EQ(std::ranges::count(map.BloodBlocksList, landing), 1);
}

// The eight neighbours of a wall, one bit each: up, down, left, right, up-left, up-right, down-left, down-right.
constexpr Point Around[] = {Steps::Up, Steps::Down, Steps::Left, Steps::Right, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}};

// Which two sides each diagonal lies between.
constexpr int DiagonalSides[4][2] = {{0, 2}, {0, 3}, {1, 2}, {1, 3}};

// Every neighbourhood of a wall at once: a 48 x 48 room of 3 x 3 squares, a wall in the middle of each, the square
// numbered k holding walls where k has its bits. Returns the middle wall's picture for every k.
std::vector<std::string> PicturesOfEveryNeighbourhood() {
    constexpr int Side = 48;
    Grid<std::string> codes(Side, Side, std::string(CellCode::Empty));
    for (int k = 0; k < 256; ++k) {
        const Point middle(k / 16 * 3 + 1, k % 16 * 3 + 1);
        codes[middle] = CellCode::Wall;
        for (int bit = 0; bit < 8; ++bit)
            if (k & (1 << bit)) codes[middle + Around[bit]] = CellCode::Wall;
    }
    std::string layout;
    for (const std::string& code : codes) layout += code;

    // The tutorial's grass would take one of the walls.
    const bool passed = std::exchange(Game().Settings().TutorialPassed, false);
    const Map& map = *MakeForScene<Map>(Side, Side, Game().NowRome, layout);
    Game().Settings().TutorialPassed = passed;

    std::vector<std::string> pictures;
    for (int k = 0; k < 256; ++k) {
        const Point middle(k / 16 * 3 + 1, k % 16 * 3 + 1);
        pictures.push_back(DataManager::StoneResource->GetSpriteOfStone(map, middle));
        EXPECT_EQ(map.Blocks[middle]->GetSpriteRenderer()->Sprite.Name(), pictures.back()) << k;
    }
    return pictures;
}

TEST_F(World, WallsJoinUpWithFortySevenPiecesThatOnlyTheCornersBetweenWallsChange) {
    Run("start 8\nremove monsters");
    const std::vector<std::string> pictures = PicturesOfEveryNeighbourhood();
    EXPECT_EQ(std::set(pictures.begin(), pictures.end()).size(), 47u);

    for (int k = 0; k < 256; ++k) {
        EXPECT_THAT(pictures[k], testing::MatchesRegex("l2[a-e][0-9]+_1")) << k;
        for (int diagonal = 0; diagonal < 4; ++diagonal) {
            const auto [a, b] = DiagonalSides[diagonal];
            const bool isBetweenWalls = (k & (1 << a)) && (k & (1 << b));
            const std::string flipped = pictures[k ^ (1 << (4 + diagonal))];
            EXPECT_EQ(pictures[k] != flipped, isBetweenWalls) << k << ", diagonal " << diagonal;
        }
    }

    // Up and right, with the cell between them open or a wall; all eight; the four sides alone; none; a column.
    constexpr int Up = 1, Down = 2, Left = 4, Right = 8, UpRight = 32;
    EXPECT_EQ(pictures[Up | Right], "l2c7_1");
    EXPECT_EQ(pictures[Up | Right | UpRight], "l2c3_1");
    EXPECT_EQ(pictures[255], "l2e0_1");
    EXPECT_EQ(pictures[Up | Down | Left | Right], "l2e13_1");
    EXPECT_EQ(pictures[0], "l2a1_1");
    EXPECT_EQ(pictures[Up | Down], "l2c9_1");
}

TEST_F(World, AWallThatBreaksRedrawsTheWallsAroundIt) {
    Run("start 2\nremove monsters");
    Map& map = *Game().NowRome->GetMap();
    for (const Handle<Block>& stone : std::vector(map.StoneBlocks)) {
        const Point p = stone->GetPoint();
        if (!map.Blocks.IsInterior(p) || stone->GetFreshStoneBlocks().empty()) continue;
        const std::vector<Handle<Block>> around = stone->GetFreshStoneBlocks();
        std::vector<std::string> before;
        for (const Handle<Block>& wall : around) before.push_back(wall->GetSpriteRenderer()->Sprite.Name());
        stone->BlockSelfBoom();
        int changed = 0;
        for (std::size_t i = 0; i < around.size(); ++i) {
            const std::string now = around[i]->GetSpriteRenderer()->Sprite.Name();
            EXPECT_EQ(now, DataManager::StoneResource->GetSpriteOfStone(map, around[i]->GetPoint()));
            changed += now != before[i];
        }
        EXPECT_GT(changed, 0);
        return;
    }
    FAIL() << "no inner wall with walls beside it";
}

}  // namespace
}  // namespace Tessimar
