// The rooms behind the doors of a main room, played inside the running game.
#include <algorithm>
#include <set>

#include "core/config/read_only_data_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "drive/options.h"
#include "items/item.h"
#include "items/item_tools.h"
#include "items/last_item_manager.h"
#include "monsters/bosses/new_lover_boss.h"
#include "monsters/core/monster.h"
#include "player/stats/money_system.h"
#include "support/game_test.h"
#include "world/cells/doors.h"
#include "world/cells/eggs.h"
#include "world/rooms/bricks/russia_brick_move_ctrl.h"
#include "world/rooms/main_game_rome.h"
#include "world/rooms/side/gallery_spawners.h"
#include "world/rooms/side/hazard_romes.h"
#include "world/rooms/side/seller.h"
#include "world/rooms/side/store_rome.h"
#include "world/rooms/side/zao_xing_rome.h"

namespace Tessimar {
namespace {

// With the default seed, level 1's main room is 7 x 9 with its side door in the middle of a wall.
constexpr const char* IntoChallenge =
    "teleport 4 5\nkey Right down\nuntil /room/kind != \"MainGameRome\" 5\nkey Right up";
// Row 7, column 1 is the cell just inside the door back. As in the other walks, the key is held
// until the room changes, for 5 seconds at most, and then released so that the role does not keep
// walking in the new room.
constexpr const char* OutOfChallenge =
    "teleport 7 1\nkey Left down\nuntil /room/kind == \"MainGameRome\" 5\nkey Left up";
// Up raises the row number: from row 7 of a room 9 rows high, the next cell is the top wall, where
// the store door sits at column 3.
constexpr const char* IntoStore = "teleport 7 3\nkey Up down\nuntil /room/kind == \"StoreRome\" 5\nkey Up up";
constexpr const char* OutOfStore = "teleport 1 4\nkey Down down\nuntil /room/kind == \"MainGameRome\" 5\nkey Down up";

// The helpers ask for the current room on each call, so after a walk through a door they speak of
// the new room. A handle or reference taken from them earlier still belongs to the room that was
// left.
class SideRoomTest : public GameTest {
protected:
    static Handle<Rome> Room() { return Game().NowRome; }
    static Map& Grid() { return *Room()->GetMap(); }

    // Gives one name per cell whose item is active, so the same name can appear several times,
    // which is what Count relies on. An item that is present but inactive is left out.
    static std::vector<std::string> ItemsLying() {
        std::vector<std::string> ids;
        for (const Handle<Block>& block : Grid().Blocks)
            if (block->Item && block->Item->IsActive) ids.push_back(block->Item->ItemName);
        return ids;
    }
    static int Count(const std::string& id) { return static_cast<int>(std::ranges::count(ItemsLying(), id)); }

    void KillAll() {
        // A death may take another monster with it.
        for (const Handle<Monster>& monster : LivingMonsters())
            if (monster && monster->isAlive) monster->Die();
        // What follows a death, such as the door unlocking, gifts or eggs, needs time before a
        // caller checks it. A monster that hatches during this wait is not killed, so a caller
        // that expects eggs has to call again.
        Wait(2);
    }
};

// The keys.

TEST_F(SideRoomTest, EachKeyOpensOnlyItsOwnClosedDoor) {
    Run("start 2\nremove monsters");
    const Handle<MainGameRome> room = Room().As<MainGameRome>();
    ASSERT_TRUE(room);
    const Map& map = Grid();
    const Point centre = map.Centre();
    // Breaks the wall at the given cell, builds a door on the same site and then swaps it into the
    // grid. The door type appears only in the result, so it cannot be deduced, and the calls below
    // have to name it through operator().
    const auto cut = [&]<class Door>(Point at) {
        Grid().Blocks[at]->BlockSelfBoomForDoor();
        const Handle<Door> door = MakeForScene<Door>(Grid().SiteAt(at));
        Block::ChangeBlock(door);
        return door;
    };
    // The room gets its doors by hand, one in the middle of the top, left and right walls, since
    // all three are needed at once to show that a key leaves the others alone.
    room->DoorOfStoreBlock = cut.operator()<DoorOfStoreBlock>({map.MaxNumY - 1, centre.X});
    room->DoorOfZaoXingBlock = cut.operator()<DoorOfZaoXingBlock>({centre.Y, 0});
    room->DoorOfChallengeBlock = cut.operator()<DoorOfChallengeBlock>({centre.Y, map.MaxNumX - 1});
    const std::pair<const char*, Handle<SideDoorBlock>> keys[] = {{"keyStore", room->DoorOfStoreBlock},
                                                                  {"keyBloodBall", room->DoorOfZaoXingBlock},
                                                                  {"keyChallenge", room->DoorOfChallengeBlock}};
    for (const auto& [key, door] : keys) {
        ASSERT_TRUE(door->Target()) << "the room behind is built with the door";
        EXPECT_TRUE(door->IsLocked()) << key;
    }
    // The order of the array matters: after each key, the doors later in it must still be shut.
    // After keyStore two doors are checked, after keyBloodBall one, and after keyChallenge none is
    // left.
    for (std::size_t index = 0; index < std::size(keys); ++index) {
        const auto& [key, door] = keys[index];
        const Handle<Item> item = Item::CreateOneItemByName(key, Grid().RandomFreeCell(), Room());
        item->IsActive = true;
        item->GetItem();
        Wait(4);
        EXPECT_FALSE(door->IsLocked()) << key;
        // The picture is checked besides the lock, so a door that unlocks without changing its
        // looks fails too.
        EXPECT_EQ(door->GetSpriteRenderer()->Sprite.Name().ends_with("Open"), true) << key;
        for (std::size_t later = index + 1; later < std::size(keys); ++later)
            EXPECT_TRUE(keys[later].second->IsLocked()) << key << " opens only its own door";
    }
}

// The rooms that lock the role in until their monsters are dead.

struct LockedRoom {
    // Used as the door option of the start command and also as the name of the test case.
    const char* door;
    // The id that every monster found on entry must have.
    const char* monster;
    // The exact number alive on entry, before any has been killed.
    int count;
};

// Combines the room helpers with a test parameter, so one test body runs for each kind of room
// that locks.
class LockedRoomTest : public SideRoomTest, public testing::WithParamInterface<LockedRoom> {};

TEST_P(LockedRoomTest, KeepsTheRoleInUntilTheLastMonsterDiesThenPaysTwoGiftsAndLetsItOut) {
    const LockedRoom& kind = GetParam();
    // The role is made immortal because it spends many seconds among living monsters, and its
    // death would end the run before the checks.
    Run(fmt::format("start door={}\nset immortal on\n{}", kind.door, IntoChallenge));
    Wait(1);
    ASSERT_TRUE(Room()->BackDoorBlock->IsLocked());
    const auto monsters = LivingMonsters();
    ASSERT_EQ(monsters.size(), static_cast<std::size_t>(kind.count));
    for (const Handle<Monster>& monster : monsters) EXPECT_EQ(monster->Id(), kind.monster);
    // Tries the locked door from the cell inside it, then moves the role away to row 1, column 6.
    Run("teleport 7 1\nkey Left\nwait 1\nexpect /room/kind != \"MainGameRome\"\nteleport 1 6");

    // The snow room opens only once its balls are eaten as well.
    const bool isSnow = std::string_view(kind.door) == "snow";
    if (isSnow) {
        // The monsters go first here, while balls are still there, which shows that their deaths
        // alone do not open the door. The loop after it takes the front ball anew each time,
        // because entering a ball takes it out of the very list being read.
        KillAll();
        EXPECT_TRUE(Room()->BackDoorBlock->IsLocked()) << "balls are left";
        while (!Grid().BloodBlocksList.empty()) Grid().BloodBlocksList.front()->Enter();
        Wait(1);
        // The snow monsters wait as eggs; hatch them and finish them.
        for (int round = 0; round < 10 && Room()->BackDoorBlock->IsLocked(); ++round) {
            // Each round leaves 3 seconds for eggs to hatch before killing what came out. The
            // limit of ten rounds makes a door that never opens fail the check below instead of
            // hanging the test.
            Wait(3);
            KillAll();
        }
    } else {
        KillAll();
    }
    EXPECT_FALSE(Room()->BackDoorBlock->IsLocked());
    // Two gifts for the whole room, whether it held four monsters or five.
    EXPECT_EQ(Count("gift"), 2);
    if (isSnow) {
        EXPECT_FALSE(Game().GameDataManager->CheckAchievementLock("christmas"));
    }
    Run(OutOfChallenge);
    // A step after the return must bring the main room's first monster to its normal state, so the
    // main room has to come back to life after the visit.
    Run("key Up\nuntil /monsters/0/state == \"Normal\" 5");
}

// The last argument names each case after its door. Such names must be unique and made of letters,
// digits or underscores, so a new row needs a door word that fits.
INSTANTIATE_TEST_SUITE_P(Rooms, LockedRoomTest,
                         testing::Values(LockedRoom{"plant", "plant", 4}, LockedRoom{"rush", "rush", 5},
                                         LockedRoom{"snow", "snow", 5}),
                         [](const auto& info) { return std::string(info.param.door); });

TEST_F(SideRoomTest, ThePlantRoomGivesASwordOnTheFirstEntryAndOneForEveryPlant) {
    Run(fmt::format("start door=plant\nset immortal on\n{}", IntoChallenge));
    Wait(1);
    EXPECT_EQ(Count("throwSword"), 1);
    // The cells of the plants must be missing from the list of empty points, or something else
    // could be laid on top of them.
    for (const Point cell : {Point(3, 3), Point(3, 6), Point(7, 3), Point(7, 6)})
        EXPECT_EQ(std::ranges::count(Grid().realEmptyPointsList, cell), 0) << "a plant stands there";
    // Only one of the four plants dies, so one sword is added to the one from the entry, and the
    // door stays locked.
    LivingMonsters().front()->Die();
    Wait(1);
    EXPECT_EQ(Count("throwSword"), 2);
    // Its door back is locked, so the role is carried out and in again.
    const Handle<Rome> plants = Room(), main = Room()->BackDoorBlock->EnterBlockBehaviour->Rome;
    // ChangeRome takes the room to leave first and the room to enter second. The wait between the
    // two calls lets the first change finish.
    Rome::ChangeRome(plants, main);
    Wait(0.5f);
    Rome::ChangeRome(main, plants);
    Wait(1);
    EXPECT_EQ(Count("throwSword"), 2) << "a later entry lays none";
}

TEST_F(SideRoomTest, TheRushRoomKeepsOneBombInSupplyOnlyWhileItIsLocked) {
    Run(fmt::format("start door=rush\nset immortal on\n{}", IntoChallenge));
    Wait(1);
    ASSERT_EQ(Count("boomber"), 1);
    // Takes the first active bomb found and returns at once, so the grid is not walked any further
    // after the pick-up. With no bomb lying there it does nothing.
    const auto take = [&] {
        for (const Handle<Block>& block : Grid().Blocks)
            if (block->Item && block->Item->IsActive && block->Item->ItemName == "boomber")
                return block->Item->GetItem();
    };
    take();
    Wait(1.5f);
    EXPECT_EQ(Count("boomber"), 1) << "the next one";
    // The door has to open before the second bomb is taken. That bomb was supplied while the room
    // was still locked, and only its replacement must fail to appear.
    KillAll();
    take();
    Wait(1.5f);
    EXPECT_EQ(Count("boomber"), 0) << "none once the door is open";
}

TEST_F(SideRoomTest, TheSnowRoomRenewsItsSnowManWithinTwoSeconds) {
    Run(fmt::format("start door=snow\nset immortal on\n{}", IntoChallenge));
    Wait(1);
    // The snow man is looked up by its fixed cell, row 1 and column 9, so the handle can be used
    // again after a new one is laid there.
    const Handle<Block> cell = Grid().Blocks[Point(1, 9)];
    ASSERT_TRUE(cell->Item);
    // Longer than the two seconds of a renewal, so one falls due while the old snow man still lies
    // there. It must not add a second.
    Wait(2.5f);
    EXPECT_EQ(Count("snowMan"), 1) << "not duplicated";
    cell->Item->GetItem();
    Wait(2.5f);
    EXPECT_EQ(Count("snowMan"), 1);
}

TEST_F(SideRoomTest, ClearingTheSnowRoomEndsItsSnowMen) {
    Run(fmt::format("start door=snow\nset immortal on\n{}", IntoChallenge));
    Wait(1);
    while (!Grid().BloodBlocksList.empty()) Grid().BloodBlocksList.front()->Enter();
    // With the balls eaten first, one round of killing is enough, unlike in the locked room test,
    // where monsters that die while balls are left turn into eggs.
    KillAll();
    ASSERT_FALSE(Room()->BackDoorBlock->IsLocked());
    // The snow man laid earlier remains after the room is cleared. Taking it and waiting 4
    // seconds, twice the renewal time, shows that no other follows.
    Grid().Blocks[Point(1, 9)]->Item->GetItem();
    Wait(4);
    EXPECT_EQ(Count("snowMan"), 0);
}

// An egg thrown while the role is away waits with its room, and hatches once the role is there, step or no step.
TEST_F(SideRoomTest, AnEggThrownWhileTheRoleIsAwayHatchesOnceTheRoleIsInItsRoom) {
    Run("start door=snow\nset immortal on");
    // The room behind the door is already built when the level starts, so its monsters can be
    // reached from the main room before any visit.
    const Handle<Rome> snow = Room()->DoorOfChallengeBlock->Target();
    const Handle<Monster> monster = snow->MonstersBehaviour->MonstersAliveList.front();
    monster->Die();
    ASSERT_TRUE(monster->IsEggState);
    // Twice the time an egg needs, so an egg whose clock ran without the role would have hatched
    // by now.
    Wait(2 * MonsterEggCtrl::EggTime);
    EXPECT_TRUE(monster->IsEggState) << "the role has not been in its room";

    Run(IntoChallenge);
    ASSERT_EQ(Room(), snow);
    // The role must not have set the room off yet, otherwise the hatching below could be owed to
    // its step.
    ASSERT_FALSE(snow->HaveStartMove) << "the role stands in the door";
    // The whole wait before hatching and the jump of the egg, with one second to spare.
    Wait(MonsterEggCtrl::EggTime + MonsterEggCtrl::EggJumpTime + 1);
    EXPECT_FALSE(monster->IsEggState);
    EXPECT_TRUE(monster->isAlive);
}

// With its balls eaten and its monsters dead, a locked room has only an egg left; the reference player goes and steps
// on it rather than wait for it, even for an egg that would never hatch by itself.
TEST_F(SideRoomTest, TheReferencePlayerStepsOnTheEggThatKeepsALockedRoomShut) {
    Run(fmt::format("start door=snow\nset immortal on\n{}", IntoChallenge));
    Wait(1);
    while (Grid().BloodBlocksList.size() > 1) Grid().BloodBlocksList.front()->Enter();
    // One ball is left on purpose. The first monster to die uses it for its egg, and the others
    // find none, so exactly that egg keeps the door shut.
    KillAll();
    const auto& dead = Room()->MonstersBehaviour->MonstersDeadList;
    const auto egg = std::ranges::find_if(dead, [](const Handle<Monster>& monster) { return monster->IsEggState; });
    ASSERT_NE(egg, dead.end()) << "the first to die lays its egg on the last ball";
    ASSERT_TRUE(Grid().BloodBlocksList.empty());
    // Stopping the tweens of the room's held objects keeps the egg from hatching by time, so only
    // a step on it can do so.
    for (const ObjectRef& held : Room()->ShouldPauseGameObjectList) held->Tweens().Pause();

    Run("autoplay 20");
    EXPECT_FALSE((*egg)->IsEggState);
}

// Walked at straight from the cell inside it, a shut door holds the role back, and the same walk passes it once open.
TEST_F(SideRoomTest, AShutChallengeDoorHoldsTheRoleBack) {
    Run("start door=rush\nset immortal on");
    const Handle<DoorOfChallengeBlock> door = Room()->DoorOfChallengeBlock;
    // The start command gives an open door, so it is locked by hand once the level stands.
    door->SetIsLocked(true);
    // Starts from the same cell as IntoChallenge and holds the key for 1.5 seconds, so the lock is
    // the only difference between the two walks.
    Run("teleport 4 5\nkey Right down\nwait 1.5\nkey Right up\nexpect /room/kind == \"MainGameRome\"");
    door->OpenThisDoor();
    Run(IntoChallenge);
    EXPECT_EQ(Room(), door->Target());
}

// The brick room.

class BrickRoomTest : public SideRoomTest {
protected:
    // Set by Play and empty until then, so a test has to call Play before using it.
    Handle<russiaBrickMoveCtrl> Game_;

    // Standing on the start cell, with the bottom row one brick short of full in the column the first piece drops to.
    void Play() {
        // The step Up from row 2 brings the role onto the start cell at row 3, which starts the
        // game, and the second of waiting lets the game begin.
        Run(fmt::format("start door=brick\nset immortal on\n{}\nteleport 2 6\nkey Up\nwait 1", IntoChallenge));
        Game_ = GameObject::Find("RussiaBrick/BigBrick")->Get<russiaBrickMoveCtrl>();
        ASSERT_TRUE(Game_->IsPlaying());
        BrickBoard& board = Game_->Board;
        // The comparison gives 1 for a filled cell and 0 for an open one, so column 4 is the only
        // hole in the bottom row.
        for (int x = 0; x < BrickBoard::Columns; ++x) board.Cells(0, x) = x != 4;
        // Row 0, column 1 lies in the row that the first landing will clear.
        board.BloodPoint = {0, 1};
    }
};

TEST_F(BrickRoomTest, ScoringDuringFastFallSpeedsUpTheNormalFallAndLeavesTheFastOneAlone) {
    Play();
    Run("key Down down");
    Step(2);
    EXPECT_FLOAT_EQ(Game_->PerBrickTime(), 0.05f);
    // Stops at the first point, or after 600 frames. The check that follows tells a point from a
    // timeout.
    for (int frame = 0; frame < 600 && Game_->ScoreNum() == 0; ++frame) Step();
    ASSERT_EQ(Game_->ScoreNum(), 1);
    EXPECT_FLOAT_EQ(Game_->PerBrickTime(), 0.05f) << "still held";
    Run("key Down up");
    Step(2);
    // One point takes 0.04 off the normal time of 0.3, leaving 0.26 seconds per brick. That shows
    // only after the key is released, since the fast time of 0.05 hides it while held.
    EXPECT_FLOAT_EQ(Game_->PerBrickTime(), 0.3f - 0.04f);
}

TEST_F(BrickRoomTest, TheArrowsPressThePadAndExitPaysOnceHoweverOftenItIsPressed) {
    Play();
    const BrickBoard& board = Game_->Board;
    Run("key Up");
    EXPECT_EQ(board.Piece.BrickTypeIndex, 1) << "Up turns the piece";
    const int column = board.Box.X;
    Run("key Left");
    EXPECT_EQ(board.Box.X, column - 1);
    Run("key Right");
    EXPECT_EQ(board.Box.X, column);
    // This step to the left is not taken back, so the piece comes down beside the hole and the
    // bottom row stays unfilled.
    Run("key Left");
    Run("key Up");
    EXPECT_EQ(board.Piece.BrickTypeIndex, 0);
    Run("key Down down");
    Wait(1.7f);
    Run("key Down up");
    ASSERT_EQ(Game_->ScoreNum(), 0) << "the piece fell one column off the hole";
    // Column 3 is already filled in row 0, so the piece comes to rest on row 1 above it.
    EXPECT_EQ(board.Cells(1, 3), 1);

    // Score a point by hand through a landing that clears the bottom row.
    Game_->Board.Piece = {};
    // The box and its shadow are set together because both belong to the falling piece. Moving
    // only one would leave them in different places.
    Game_->Board.Box = Game_->Board.ShadowBox = {1, 3};
    for (int x = 0; x < BrickBoard::Columns; ++x) Game_->Board.Cells(0, x) = x != 4;
    // The piece that landed beside the hole is still on the board, so every row above the bottom
    // one is emptied to give the next piece a clear way down.
    for (int row = 1; row < BrickBoard::Rows; ++row)
        for (int x = 0; x < BrickBoard::Columns; ++x) Game_->Board.Cells(row, x) = 0;
    for (int frame = 0; frame < 600 && Game_->ScoreNum() == 0; ++frame) Step();
    ASSERT_EQ(Game_->ScoreNum(), 1);

    // Counted just before the exit, so an item laid in the room shows up as one empty cell fewer.
    const std::size_t free = Grid().realEmptyPointsList.size();
    Run("key X");
    EXPECT_FALSE(Game_->IsPlaying());
    // The end is asked for three times: by the key, by this direct call, and by the key again a
    // few frames later. Only the first may pay.
    Game_->GameOver();
    Step(3);
    Run("key X");
    Wait(1);
    EXPECT_EQ(Grid().realEmptyPointsList.size(), free - 1) << "one item for one point";
    EXPECT_TRUE(std::ranges::all_of(board.Cells, [](char cell) { return cell == 1; })) << "the board fills up";
    Run("key Down\nwait 1\nexpect /role/y < 3");
    // Steps off and back onto the start cell as Play did, which would start a second game if the
    // room allowed one.
    Run("teleport 2 6\nkey Up\nwait 1");
    EXPECT_FALSE(Game_->IsPlaying()) << "played once";
}

// A room without monsters never sets them off, and a pause of it, as the level-up cards make, holds the piece only
// while it lasts.
TEST_F(BrickRoomTest, APauseHoldsTheFallingPieceOnlyWhileItLasts) {
    Play();
    // The pause has to work in a room that was never set off, so this is made sure of before
    // pausing.
    ASSERT_FALSE(Room()->HaveStartMove);
    const auto box = [&] { return Game_->Board.Box; };
    Room()->FreeseRome();
    // Read after the pause, so a move made before it does not count.
    const Point held = box();
    Wait(1);
    EXPECT_EQ(box(), held);
    Room()->RestoreRome();
    Wait(1);
    EXPECT_NE(box(), held);
}

// The store.

class StoreTest : public SideRoomTest {
protected:
    // This seed's present is not the item that ends the level.
    void Configure(Drive::Options& options) override { options.Seed = 2; }

    // Works only while the role is in the store, since it converts the current room.
    Handle<Seller> TheSeller() const { return Room().As<StoreRome>()->Seller; }

    // What the purchase charged; the item's own effect follows.
    int Buy(int column) {
        // The goods lie in row 5, so the role starts in row 4 below the wanted column and steps
        // towards them. The money is read only after this walk, and again right after the key,
        // before the wait lets the item act.
        Run(fmt::format("teleport 4 {}\nkey Up\nwait 0.8", column));
        const int before = Game().MoneySystem->MoneyNum();
        Run("key Space");
        const int paid = before - Game().MoneySystem->MoneyNum();
        Wait(1);
        return paid;
    }
};

TEST_F(StoreTest, ThreePurchasesInAnyOrderBringOneFreeItemThatCostsNothing) {
    Run(fmt::format("start door=store\nset immortal on\nset diamonds 200\n{}\nwait 1", IntoStore));
    const Handle<Seller> seller = TheSeller();
    ASSERT_EQ(seller->SellerItemList.size(), 3u);
    int paid = 0;
    // The order skips the middle and ends in column 4, which is also where the present is bought
    // afterwards.
    for (const int column : {3, 5, 4}) {
        // The price is read before the purchase, because the item may be gone from its cell
        // afterwards.
        const int price = Grid().Blocks[Point(5, column)]->Item->Price;
        EXPECT_EQ(Buy(column), price);
        paid += price;
    }
    EXPECT_EQ(Game().SellManMoneyNum, paid);
    ASSERT_TRUE(seller->IsFreeItem);
    ASSERT_EQ(seller->SellerItemList.size(), 4u) << "one sell-out";
    // The present is added behind the three goods, so it is the last in the list.
    const Handle<Item> free = seller->SellerItemList.back();
    EXPECT_EQ(free->Price, 0);
    EXPECT_EQ(free->UseItemCostDiamondNum, 0);
    EXPECT_EQ(seller->TextMeshList[1]->Content(), "0");
    EXPECT_FALSE(seller->CanGo);

    EXPECT_EQ(Buy(4), 0) << "the present is free";
    EXPECT_TRUE(seller->CanGo);
    EXPECT_EQ(Game().SellManMoneyNum, paid);
    EXPECT_EQ(seller->SellerItemList.size(), 4u) << "taking the present brings no second one";
    // Taking the present sets CanGo, but the seller's leaving is carried out only on the next
    // entry, which the two walks below bring about.
    EXPECT_FALSE(Room().As<StoreRome>()->isSellerManGo) << "he waits for the next visit";

    Run(OutOfStore);
    Run(IntoStore);
    EXPECT_TRUE(Room().As<StoreRome>()->isSellerManGo);
}

TEST_F(StoreTest, TheDiscountMakesEveryPriceThreeAndIsUsedUp) {
    Run("start door=store\nset immortal on\nset diamonds 200");
    const Handle<Item> discount = Item::CreateOneItemByName("discount", Grid().RandomFreeCell(), Room());
    discount->IsActive = true;
    discount->GetItem();
    Wait(1);
    ASSERT_TRUE(Game().LastItemManager->IsHaveDiscount);
    Run(IntoStore);
    Wait(1);
    // The discount is spent by entering the store and not by buying, yet the prices it set stay at
    // 3 for the whole visit.
    EXPECT_FALSE(Game().LastItemManager->IsHaveDiscount);
    for (const Handle<Item>& item : TheSeller()->SellerItemList) EXPECT_EQ(item->Price, 3);
    EXPECT_EQ(Buy(3), 3);
    EXPECT_EQ(Game().SellManMoneyNum, 3);
}

// The shape rooms.

TEST_F(SideRoomTest, ShippedShapeLayoutsAreWholeFiguresOpenAtTheDoorWhateverThePlaceholdersBecome) {
    // Codes that can be walked on and codes that block. A new code in a layout has to be added to
    // one of these sets, or the check of each cell fails.
    const std::set<std::string> open{"00", "01", "21", "22"}, walls{"02", "16", "17", "18"};
    const std::set<std::string> placeholders{"z0", "z1", "z2", "z3"};
    const auto& layouts = Game().ReadOnlyDataManager->ReadOnlyDataRootobject.ZaoXing;
    EXPECT_GE(layouts.size(), 6u);
    for (const Zaoxing& layout : layouts) {
        // 15 rows of 13 cells with two characters each make 390. The test stops here on any other
        // length, because the lookups below would read past the end of a shorter string.
        ASSERT_EQ(layout.Info.size(), 390u) << layout.Name;
        // Cell (7, 11) is number 7 * 13 + 11 = 102, so its code starts at character 204.
        const auto code = [&](Point p) { return layout.Info.substr((p.Y * 13 + p.X) * 2, 2); };
        std::vector<Point> floor;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 13; ++x) {
                const std::string c = code({y, x});
                EXPECT_TRUE(open.contains(c) || walls.contains(c) || placeholders.contains(c)) << layout.Name << c;
                // Placeholders are left out of the floor, which makes the search below treat them
                // as walls, the worst they can become.
                if (open.contains(c)) floor.emplace_back(y, x);
                const bool isEdge = y == 0 || y == 14 || x == 0 || x == 12;
                EXPECT_TRUE(!isEdge || walls.contains(c)) << layout.Name << " has a gap in its wall";
            }
        EXPECT_EQ(code({7, 11}), "00") << layout.Name << ": the cell inside the door back";
        EXPECT_NE(layout.Info.find("00"), std::string::npos);

        // Every open cell is reached from the door with each placeholder a wall.
        std::set<std::pair<int, int>> reached{{7, 11}};
        // A search outwards from the cell inside the door. A cell is noted as reached when it is
        // put on the list, so none is put there twice and the loop ends.
        for (std::vector<Point> todo{{7, 11}}; !todo.empty();) {
            const Point p = todo.back();
            todo.pop_back();
            for (const Point step : Steps::Sides) {
                const Point q = p + step;
                // The bounds come first, because the code of a cell outside the grid would be read
                // from the wrong place in the string.
                if (q.Y < 0 || q.Y >= 15 || q.X < 0 || q.X >= 13 || !open.contains(code(q))) continue;
                if (reached.insert({q.Y, q.X}).second) todo.push_back(q);
            }
        }
        for (const Point p : floor)
            EXPECT_TRUE(reached.contains({p.Y, p.X})) << layout.Name << " cuts off " << p.Y << "," << p.X;
    }
}

TEST_F(SideRoomTest, TheShapeRoomLaysItsTreasureOnceAndHoldsAtMostOneMonster) {
    Run("start door=shape\nset immortal on\nteleport 4 1\nkey Left down\nuntil /room/kind == \"ZaoXingRome\" 5\nkey "
        "Left up\nwait 1");
    // The treasure is counted from the cell codes of the room that was drawn, since layouts differ
    // in how much they hold.
    int treasure = 0;
    for (const Handle<Block>& block : Grid().Blocks)
        if (block->Code() == CellCode::Balloon || block->Code() == CellCode::Diamond) ++treasure;
    EXPECT_EQ(static_cast<int>(ItemsLying().size()), treasure);
    EXPECT_LE(LivingMonsters().size(), 1u);
    // Balloons and diamonds must not be in the room's list of unused items either, so none of them
    // is waiting to be laid later.
    EXPECT_TRUE(std::ranges::none_of(Room()->UnUseItemList, [](const Handle<Item>& item) {
        return item->ItemName == "balloon" || item->ItemName.ends_with("Diamond");
    }));
    // Leaves by the door on the right and comes back by the left door of the main room. The count
    // must equal the first one, which also shows that nothing has vanished.
    Run("teleport 7 11\nkey Right down\nuntil /room/kind == \"MainGameRome\" 5\nkey Right up\nteleport 4 1\nkey Left "
        "down\nuntil /room/kind == \"ZaoXingRome\" 5\nkey Left up\nwait 1");
    EXPECT_EQ(static_cast<int>(ItemsLying().size()), treasure) << "nothing more on a second entry";
}

// Rooms that no door leads to.

TEST_F(SideRoomTest, ThePitRoomIsBuiltWholeButTheChallengeDoorNeverDrawsIt) {
    Run("start 2\nremove monsters");
    const Handle<Rome> main = Room();
    // The room is built directly with the main room as its origin, since no door would make one.
    // Its door back must lead there and be open from the start.
    const Handle<Rome> pit = MakeForScene<KengRome>(main);
    EXPECT_TRUE(pit->IsKengThornRome);
    ASSERT_TRUE(pit->BackDoorBlock);
    EXPECT_FALSE(pit->BackDoorBlock->IsLocked());
    EXPECT_EQ(pit->BackDoorBlock->Target(), main);
    EXPECT_FALSE(pit->MapName.empty()) << "a shape layout";

    // The challenge door draws each of its six rooms, and never the pit.
    std::set<std::string> drawn;
    const Point door{Grid().Centre().Y, Grid().MaxNumX - 1};
    // Each new door draws its own room, so making sixty on the same cell gives sixty draws without
    // playing a level for each.
    for (int draw = 0; draw < 60; ++draw)
        drawn.insert(std::string(MakeForScene<DoorOfChallengeBlock>(Grid().SiteAt(door))->Target()->Kind()));
    // Comparing whole sets fails both for a room that never came up and for one that should not
    // have.
    EXPECT_EQ(drawn, (std::set<std::string>{"BrickRome", "ChristmasRome", "FireDragonRome", "GreenRome", "RushRome",
                                            "ThornRome"}));
}

TEST_F(SideRoomTest, TheBedSpawnerLaysTheSleepingFriendByTheWallAndNoBoss) {
    // No door leads to its room: try it in a boss room, which has the full size.
    Run("start 6\nremove monsters");
    const Handle<BedRomeMonster> bed = MakeForScene<BedRomeMonster>(Room());
    ASSERT_EQ(bed->MonstersAliveList.size(), 1u);
    const Handle<Monster> friendOfRole = bed->MonstersAliveList.front();
    EXPECT_TRUE(friendOfRole.As<NewLoverBoss>());
    EXPECT_EQ(Point(friendOfRole->NowY, friendOfRole->NowX), Point(6, 12));
    // The sleeper is a NewLoverBoss by type and counts among the living monsters, yet it must not
    // be entered as the room's boss.
    EXPECT_FALSE(bed->BossMonster);
}

}  // namespace
}  // namespace Tessimar
