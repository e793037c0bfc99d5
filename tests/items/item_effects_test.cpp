// Every kind of item in the running game.
#include <set>

#include "core/config/game_config_manager.h"
#include "item_fixture.h"
#include "items/components/bounce_ball.h"
#include "items/item_kinds.h"
#include "player/roles/skill.h"
#include "world/cells/doors.h"
#include "world/cells/runes.h"
#include "world/grid/cell_codes.h"

namespace Tessimar {
namespace {

// PrintTo uses the values as indexes into its names, so both lists have to keep the same order.
enum class Mishap { None, Pause, Death, Exit };

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Mishap. It makes a failure report say "Death" and not a bare number.
void PrintTo(Mishap mishap, std::ostream* out) {
    constexpr const char* Names[] = {"None", "Pause", "Death", "Exit"};
    *out << Names[static_cast<int>(mishap)];
}

class EveryItem : public ItemTest, public testing::WithParamInterface<Mishap> {};

// Each kind gets a fresh level with two monsters for it to act on. The mishaps strike at different
// moments: death comes straight after the pick-up, before the effect, while pause and exit come
// 0.9 seconds later, when the effect has begun.
TEST_P(EveryItem, IsTakenByAStepAndRunsWithoutError) {
    for (const ItemKindEntry& kind : AllItemKinds()) {
        SCOPED_TRACE(kind.Id);
        // Read before Start, so an error logged while the level is being built counts against the
        // kind too.
        const int errors = Log::ErrorCount();
        Start();
        Run("place monster fish\nplace monster spider");
        const Handle<Item> item = Lay(kind.Id);
        // Gives exactly the price, so that an item that costs diamonds is not refused.
        Game().MoneySystem->SetMoneyNum(item->UseItemCostDiamondNum);
        Teleport(item->Point);
        item->Block->Enter();
        ASSERT_FALSE(item->Block->IsHaveItem);
        if (GetParam() == Mishap::Death) Die();
        Wait(0.9f);
        if (GetParam() == Mishap::Pause) Run("key Escape\nwait 0.5\nkey Escape");
        // Used directly, without a pick-up and its delay, so that the level is left while the
        // first item may still be at work.
        if (GetParam() == Mishap::Exit) Item::CreateOneItemByName("nextLevel", RoleCell(), Room())->UseItem();
        Wait(2);
        // The item may be gone altogether by now, which is as good, so the handle is tested before
        // it is followed.
        EXPECT_FALSE(item && item->G);
        EXPECT_EQ(Log::ErrorCount(), errors);
    }
}

INSTANTIATE_TEST_SUITE_P(Items, EveryItem, testing::Values(Mishap::None, Mishap::Pause, Mishap::Death, Mishap::Exit));

TEST_F(ItemTest, EveryKindHasARowAndItsTextsAndEveryDrawTableIsStocked) {
    Start();
    const auto& rows = GameConfigManager::GetInstance().ItemConfigDataDic;
    // Together with the lookup of each id below, equal sizes also rule out a row that belongs to
    // no kind.
    EXPECT_EQ(rows.size(), AllItemKinds().size());
    for (const ItemKindEntry& kind : AllItemKinds()) {
        EXPECT_TRUE(rows.contains(kind.Id)) << kind.Id;
        for (const std::string prefix : {"item_name_", "item_info_", "item_unlockInfo_"})
            EXPECT_TRUE(Localization::HasTerm(prefix + kind.Id)) << prefix << kind.Id;
    }
    // Points at the tables themselves, so nothing is copied; a new draw table has to be added here
    // by hand.
    for (const auto* table : {&Data().MonsterItemTable, &Data().StoneItemTable, &Data().StoreItemTable,
                              &Data().ChestItemTable, &Data().FreshItemTable, &Data().GiftItemTable,
                              &Data().OneStarTable, &Data().TwoStarTable, &Data().ThreeStarTable})
        EXPECT_FALSE(table->empty());
    // Walls break in boss rooms, where these would spoil the fight.
    for (const char* id : {"fresh", "gift", "bloodJi", "sword", "hammer", "throwSword", "scissors"})
        EXPECT_EQ(rows.at(id).Ratestone, 0) << id;
}

TEST_F(ItemTest, PickUpsChangeHeartsDiamondsAndBombs) {
    struct Case {
        const char* Id;
        // Changes from the starting values, not totals. Bombs can be compared directly because
        // Start sets them to 0.
        int Hearts, Blood, Diamonds, Bombs;
    };
    // From one unit of blood in a bar that has been lengthened to hold any of them.
    const Case cases[] = {
        {"oneDiamond", 0, 0, 1, 0}, {"prismDiamond", 0, 0, 3, 0}, {"squareDiamond", 0, 0, 5, 0},
        {"crown", 0, 0, 10, 0},     {"blood", 0, 1, 0, 0},        {"bloodFull", 0, 6, 0, 0},
        {"bloodBag", 0, 5, -5, 0},  {"blackBlood", 1, 0, 0, 0},   {"strawberry", 1, 1, 0, 0},
        {"plum", 2, 2, 0, 0},       {"breakHeart", 0, 1, 0, 0},   {"oneBomb", 0, 0, 0, 1},
        {"chiZaoPill", 0, 6, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        Start();
        // With 1 unit of blood and a bar of 7, bloodFull can show its whole gain: 1 + 6 = 7. The
        // 20 diamonds pay for bloodBag, which leaves 20 - 5 = 15.
        Run("set blood 1\nset diamonds 20");
        while (Hearts() < 7) Game().HeartSystem->AddEmptyBloodBar();
        Use(c.Id);
        EXPECT_EQ(Hearts(), 7 + c.Hearts);
        EXPECT_EQ(Blood(), 1 + c.Blood);
        EXPECT_EQ(Diamonds(), 20 + c.Diamonds);
        EXPECT_EQ(Game().BoomberNum(), c.Bombs);
    }
}

TEST_F(ItemTest, BloodBagIsRefusedToThePoorAndCostsNothingExtraInAShop) {
    Start();
    // One diamond short of the bag's price of 5.
    Run("set blood 1\nset diamonds 4");
    const Handle<Item> bag = Lay("bloodBag");
    // A refusal shows the text and leaves the item in its block, where the same bag can be tried
    // again below.
    bag->GetItem();
    EXPECT_TRUE(GameObject::Find("Font/moreDiamondText"));
    Wait(UseTime);
    EXPECT_TRUE(bag->Block->IsHaveItem);

    // At no price the bag works and the 4 diamonds stay. It gives up to 5 units, which from 1
    // fills the bar of a fresh level.
    bag->UseItemCostDiamondNum = 0;
    bag->GetItem();
    Wait(UseTime);
    EXPECT_EQ(Diamonds(), 4);
    EXPECT_EQ(Blood(), Hearts());
}

TEST_F(ItemTest, GamblesHaveExactlyTheirOutcomes) {
    Start();
    while (Hearts() < 8) Game().HeartSystem->AddEmptyBloodBar();
    // Repeats one gamble from the same state and gathers the results in a set. Comparing whole
    // sets catches both a stray result and an outcome that did not turn up. If two outcomes were
    // equally likely, sixteen draws would all agree about once in 32768 runs.
    const auto outcomes = [&](const char* id, int (*measure)()) {
        std::set<int> seen;
        for (int i = 0; i < 16; ++i) {
            // Four units leave room to lose and to gain, and the bar of at least 8 hearts lets
            // fateCoin reach 8. Seven diamonds is odd on purpose for the dice: 14 is the double,
            // and 3 is the half with the remainder dropped.
            Run("set blood 4\nset diamonds 7");
            // The draw before may have taken blood and left this flag set, which would carry over
            // into the next one.
            Game().HeartSystem->isHurt = false;
            Lay(id)->GetItem();
            Wait(UseTime);
            seen.insert(measure());
        }
        return seen;
    };
    EXPECT_EQ(outcomes("dice", Diamonds), (std::set{3, 14}));
    EXPECT_EQ(outcomes("food", Blood), (std::set{3, 6}));
    EXPECT_EQ(outcomes("fateCoin", Blood), (std::set{3, 8}));
    EXPECT_EQ(outcomes("curseChest", Blood), (std::set{3, 4}));
    EXPECT_EQ(outcomes("sword", Blood), (std::set{3, 4}));
}

TEST_F(ItemTest, ItemsThatMakeItems) {
    Start();
    // A reference that follows the room's list as it changes, whereas stars below is a copy of one
    // moment. The comparison of old and new items rests on that difference.
    const auto& floor = Room()->UnUseItemList;
    Use("starFall");
    const auto stars = floor;
    EXPECT_GE(stars.size(), 5u);
    EXPECT_LE(stars.size(), 8u);

    // Each item on the floor is exchanged for another on the same cell, and the list keeps its
    // order, so index i stands for the same place in both lists.
    Use("fresh");
    ASSERT_EQ(floor.size(), stars.size());
    for (std::size_t i = 0; i < stars.size(); ++i) {
        EXPECT_FALSE(stars[i]->G);
        EXPECT_EQ(Room()->BlockAt(stars[i]->Point)->Item, floor[i]);
    }

    // Use lays the gift on this very cell, since FreeCell gives the same answer until something
    // changes. What the gift makes has to lie where the gift was, and hold the cell.
    const Point giftCell = FreeCell();
    Use("gift");
    EXPECT_TRUE(Room()->BlockAt(giftCell)->Item);
    EXPECT_FALSE(Grid().IsFree(giftCell));
}

TEST_F(ItemTest, AnEmptyTableMakesNothing) {
    Start();
    Data().GiftItemTable = Data().StoreItemTable = Data().MonsterItemTable = Data().ChestItemTable = {};
    // This call hands back its item, so the empty handle can be tested; the calls below are judged
    // by the floor, which has to be empty at the end, the used gift included.
    EXPECT_FALSE(Item::CreateOneStoreItem(FreeCell(), Room()));
    Item::CreateMonsterOutRandomItem(FreeCell(), Room());
    Item::CreateBigChestOutItem(FreeCell(), Room());
    Use("gift");
    EXPECT_TRUE(Room()->UnUseItemList.empty());
}

TEST_F(ItemTest, SecretStairsServeNeitherTheDeadNorTheLastLevel) {
    Start();
    Use("nextLevel");
    EXPECT_EQ(Game().LevelNum(), 3);

    Start();
    // Use would wait out the effect. Taking the item by hand lets the death fall between the
    // pick-up and the moment when the stairs would work.
    Lay("nextLevel")->GetItem();
    Die();
    Wait(UseTime);
    EXPECT_EQ(Game().LevelNum(), 2);

    Start();
    Game().SetLevelNum(DataManager::FinalLevel);
    Use("nextLevel");
    EXPECT_EQ(Game().LevelNum(), DataManager::FinalLevel);
}

TEST_F(ItemTest, WeaponsAndStrikesReachAMonsterBesideTheRole) {
    for (const char* id : {"bow", "flashCircle", "saw", "hammer", "throwSword", "nuclear", "star", "tank"}) {
        SCOPED_TRACE(id);
        Start();
        // The role stands on the item, under the monster; the shell leaves the tank just past its neighbour.
        const Point cell = FreeCell();
        Teleport(cell);
        const Handle<Item> item = Item::CreateOneItemByName(id, cell, Room());
        // FreeCell leaves out the role's cell, so the monster is placed elsewhere first and then
        // its object is moved next to the role.
        const Handle<Monster> monster = AddStillMonster(FreeCell());
        monster->GameObject->SetPosition(CellPosition(Room(), cell + Steps::Up, Monster::Depth));
        // Skips the pick-up, so the 1.6 seconds count from the effect itself.
        item->UseItem();
        Wait(1.6f);
        EXPECT_FALSE(monster->isAlive);
    }
}

TEST_F(ItemTest, WandAndSnowmanChangeAMonsterInsteadOfKillingIt) {
    for (const auto& [id, form] :
         {std::pair{"diamondWand", MonsterForm::Diamond}, {"snowMan", MonsterForm::SnowBall}}) {
        Start();
        const Handle<Monster> monster = AddStillMonster(FreeCell());
        Use(id);
        Wait(2.5f);
        EXPECT_TRUE(monster->isAlive) << id;
        EXPECT_EQ(monster->state, form) << id;
    }
}

TEST_F(ItemTest, AWeaponLastsItsTimeAndTheWatchAddsToIt) {
    Start();
    // Counted from the end of Use. The first bow is still there after 7.6 seconds and gone after
    // 8.0; with one watch taken the second lasts 3 seconds longer, so the looks fall at 10.6 and
    // 11.0.
    for (const float life : {7.8f, 10.8f}) {
        Use("bow");
        Wait(life - 0.2f);
        EXPECT_TRUE(Made("bow"));
        Wait(0.4f);
        EXPECT_FALSE(Made("bow"));
        Use("watch");
    }
    // The watch has been used twice by now, once at the end of each turn of the loop, and the
    // shield's 12.2 to 12.5 seconds are measured in that state.
    Use("shield");
    Wait(12.2f);
    EXPECT_TRUE(Carried().IsHaveShield);
    Wait(0.3f);
    EXPECT_FALSE(Carried().IsHaveShield);

    // A new item that takes the shield's place has to clear the flag as well as the object, or the
    // role would stay shielded with nothing to show for it.
    Use("shield");
    Use("tank");
    EXPECT_FALSE(Made("shield"));
    EXPECT_FALSE(Carried().IsHaveShield);
}

TEST_F(ItemTest, TheGunHoldsTheRoleUntilItIsSpentOrReplaced) {
    Start();
    Use("shootGun");
    // The second gun replaces the first while the role is already held; the bow afterwards still
    // has to give the movement back.
    Use("shootGun");
    EXPECT_FALSE(Carried().CanMove);
    Use("bow");
    EXPECT_TRUE(Carried().CanMove);

    Use("shootGun");
    const Handle<Monster> monster = AddStillMonster(FreeCell());
    // Puts the gun right on the monster. The kill is expected between 1.5 and 2.5 seconds later,
    // so the gun's touch alone does not kill at once.
    Made("shootGun")->SetPosition(monster->GameObject->Position());
    Wait(1.5f);
    EXPECT_TRUE(monster->isAlive);
    Wait(1);
    EXPECT_FALSE(monster->isAlive);
    // Brings the time since Use to 11 seconds, by which the gun is spent and has to let the role
    // go.
    Wait(8.5f);
    EXPECT_FALSE(Made("shootGun"));
    EXPECT_TRUE(Carried().CanMove);
}

TEST_F(ItemTest, ASnowmanWardsOffFrostOnlyWhileItLastsAndLeavesTheHatAlone) {
    Start();
    Use("snowMan");
    EXPECT_FALSE(Carried().CanFrozen);
    NextLevel();
    EXPECT_TRUE(Carried().CanFrozen);

    // The hat also stops freezing, and for good: when the tank replaces the snowman, clearing up
    // after the snowman must not take the hat's protection away.
    Use("snowHat");
    Use("snowMan");
    Use("tank");
    EXPECT_FALSE(Carried().CanFrozen);
}

TEST_F(ItemTest, ADeathInCannonFlightStillLandsTheRole) {
    Start();
    const Point target = FreeCell();
    const Handle<Item> cannon = Item::CreateOneItemByName("cannon", RoleCell(), Room());
    cannon->UseItem();
    // One free cell is left, so the landing place is known. It is set before the loop below, which
    // steps until the cannon has taken the movement away and the role is in flight.
    Grid().realEmptyPointsList = {target};
    while (Carried().CanMove) Step();
    // The role is in the air here. Movement, tag and cell still have to be put right on landing,
    // although the role is dead.
    Die();
    Wait(1);
    EXPECT_TRUE(Carried().CanMove);
    EXPECT_EQ(Game().RoleGameObject->Tag(), "Player");
    EXPECT_EQ(RoleCell(), target);
}

TEST_F(ItemTest, AFullRoomGetsNothingPlaced) {
    Start();
    for (const char* id : {"cannon", "scarecrow", "bounceBall", "boomber", "boomPlane"}) {
        const Handle<Item> item = Lay(id);
        // Empties the list after Lay, which needs a free cell itself, and keeps the old content to
        // put back for the next id.
        const auto freeCells = std::exchange(Grid().realEmptyPointsList, {});
        item->UseItem();
        Wait(UseTime + 1.2f);
        EXPECT_FALSE(item->G) << id;
        EXPECT_FALSE(Made("scarecrow") || Made("boomTouch") || GameObject::Find("bounceBall") ||
                     GameObject::Find("Ef/_Prefab/boomTarget"))
            << id;
        // An item that found no place must not leave the role's own cell blocked.
        EXPECT_TRUE(Grid().Blocks[RoleCell()]->IsEnterable()) << id;
        Grid().realEmptyPointsList = freeCells;
    }
}

TEST_F(ItemTest, TheBallIsDeadlyFromThePushAndBurstsOnItsTenthRebound) {
    Start();
    Grid().realEmptyPointsList = {FreeCell()};
    Use("bounceBall");
    const ObjectRef ball = GameObject::Require("bounceBall");
    Carried().IsHaveShield = true;
    // The role stands 0.15 to the right of the ball, so the touch pushes it to the left.
    Game().RoleGameObject->SetPosition(ball->Position() + Vec3(0.15f, 0, 0));
    Step(3);
    EXPECT_EQ(ball->Tag(), DeadlyTag);
    const auto ctrl = ball->Get<bounceBallCtrl>();
    std::set<int> counts;
    // Gathers every rebound count seen until the ball is gone and its handle turns empty; the 3000
    // frames stop a ball that does not burst. With counting from 0, the ten values are 0 to 9, and
    // the tenth rebound ends the flight.
    for (int frame = 0; ctrl && frame < 3000; ++frame, Step()) counts.insert(ctrl->BounceNum());
    EXPECT_FALSE(ball);
    EXPECT_GE(counts.size(), 10u);
}

// A tunnel through the outer wall is wall to the ball: it comes back, and bursts in the room in the end.
TEST_F(ItemTest, TheBallReboundsFromATunnelInTheOuterWall) {
    Start("1");
    // Point takes the row first, so this goes down column 0, the left outer wall, and starts below
    // the corner.
    int row = 1;
    while (row < Grid().MaxNumY && Grid().BlocksData[Point(row, 0)] != CellCode::WallPortal) ++row;
    ASSERT_LT(row, Grid().MaxNumY) << "no tunnel in the left wall";
    // Column 1 is the cell right beside the tunnel, so the ball lies in front of it.
    Grid().realEmptyPointsList = {Point(row, 1)};
    Use("bounceBall");
    const ObjectRef ball = GameObject::Require("bounceBall");
    Run("set immortal on");
    Game().RoleGameObject->SetPosition(ball->Position() + Vec3(0.15f, 0, 0));  // pushed toward the tunnel
    const auto ctrl = ball->Get<bounceBallCtrl>();
    // The centres of two opposite corner blocks. The ball may reach half a cell beyond them, the
    // outer face of the wall, and no farther.
    const Vec2 first(Grid().Blocks[Point(0, 0)]->Position()),
        last(Grid().Blocks[Point(Grid().MaxNumY - 1, Grid().MaxNumX - 1)]->Position());
    float leftmost = first.x, rightmost = first.x;
    for (int frame = 0; ctrl && frame < 3000; ++frame, Step()) {
        leftmost = std::min(leftmost, ball->Position().x);
        rightmost = std::max(rightmost, ball->Position().x);
    }
    EXPECT_FALSE(ball) << "still flying at " << ball->Position().x;
    EXPECT_GT(leftmost, first.x - CellPitch / 2);
    EXPECT_LT(rightmost, last.x + CellPitch / 2);
}

TEST_F(ItemTest, AMineHurtsWhoeverStepsOnIt) {
    Start();
    const Point cell = FreeCell();
    Grid().realEmptyPointsList = {cell};
    Use("boomber");
    Wait(1.1f);
    // Read once the mine has been laid and has waited, so the one unit lost can be put down to the
    // step.
    const int blood = Blood();
    Teleport(cell);
    Wait(0.5f);
    EXPECT_FALSE(Made("boomTouch"));
    EXPECT_EQ(Blood(), blood - 1);
}

TEST_F(ItemTest, NetsAndFrostWearOffAndDoNotStack) {
    Start();
    const Handle<Monster> monster = AddStillMonster(FreeCell());
    const float pace = monster->PerBlockTime;
    Use("spiderNet");
    // The second net must not slow the monster again: the time per block grows by 0.2 and not by
    // 0.4. When both have worn off, the pace has to be exactly the old one, so it must not be
    // given back twice either.
    Use("spiderNet");
    EXPECT_FLOAT_EQ(monster->PerBlockTime, pace + 0.2f);
    Use("snowFlower");
    EXPECT_TRUE(monster->IsForzenBySnowFlower);
    Wait(6);
    EXPECT_FLOAT_EQ(monster->PerBlockTime, pace);
    EXPECT_FALSE(monster->IsForzenBySnowFlower || Made("snowFlower") || Made("spiderNet"));
}

TEST_F(ItemTest, MovedEnlargedAndGildedBallsStillClearTheRoom) {
    Start();
    // A copy, because bloodMove changes the list; its size also gives the number of diamonds
    // expected at the end.
    const auto before = Grid().BloodBlocksList;
    Use("bigMirror");
    Use("diamondBag");
    Use("bloodMove");
    EXPECT_NE(Grid().BloodBlocksList, before);
    EXPECT_EQ(Grid().BigBloodBlockList.size(), before.size());
    while (!Grid().BloodBlocksList.empty()) Grid().BloodBlocksList.front()->Enter();
    EXPECT_EQ(Grid().BallNum(), 0);
    // Every ball is both enlarged and gilded here and pays two diamonds, whichever cell it was
    // moved to.
    EXPECT_EQ(Diamonds(), 2 * std::ssize(before));
}

TEST_F(ItemTest, TheMowerAndTheExtinguisherFreeTheirCells) {
    Start("14");
    // The fire is laid by the test, while the thorn comes with the level; at(0) throws if the
    // level has none.
    const Point fire = FreeCell();
    FireRuneEnterBehaviour::LayOn(Room()->BlockAt(fire))->Burn(0, 0);
    const Point thorn = Grid().ThornRuneBlocks.at(0)->GetPoint();
    Use("fireKiller");
    Use("thornKiller");
    for (const Point cell : {fire, thorn}) {
        EXPECT_TRUE(Grid().IsFree(cell));
        // Read anew for each cell. Four seconds on it without losing blood shows that the danger
        // is gone, and not just its picture.
        const int blood = Blood();
        Teleport(cell);
        Wait(4);
        EXPECT_EQ(Blood(), blood);
    }
}

TEST_F(ItemTest, AKeyOpensOnlyItsOwnDoor) {
    Start("door=store");
    const auto door = Room()->DoorOfStoreBlock;
    for (const auto& [key, fits] : {std::pair{"keyChallenge", false}, {"keyStore", true}, {"keyRandom", true}}) {
        // Locks the door again for each key, so that one opened before cannot pass for the work of
        // the next.
        door->SetIsLocked(true);
        Use(key);
        Wait(2);
        EXPECT_EQ(door->IsLocked(), !fits) << key;
    }
}

TEST_F(ItemTest, EachBookTakesTheButtonAndCastsForItsPrice) {
    struct Case {
        const char* Id;
        // Handed to GetPriceOfSkills, so the test follows a change of price by itself.
        int PriceRow;
        const char* Shows;
    };
    Start();
    for (const Case& c : {Case{"bookBalloon", 1, "balloonFowllow"}, Case{"bookFlower", 6, "bookFlowerBuliteLU"},
                          Case{"bookFlash", 7, "Ef/_Prefab/lightning"}, Case{"bookShoe", 9, "heartPumpDisplay"},
                          Case{"bookDragon", 8, "Item/_Prefab/smallDragon"}}) {
        SCOPED_TRACE(c.Id);
        Use(c.Id);
        // The diamonds are set after the book is taken and before the cast, so 30 less the price
        // is what the tap alone may leave.
        Run("set diamonds 30\nwait 0.5\ntap FirstSkillButton");
        EXPECT_EQ(Diamonds(), 30 - Skill::GetPriceOfSkills(c.PriceRow));
        EXPECT_TRUE(GameObject::Find(c.Shows));
        // The list holds the newest book alone: each one has to push out the book of the turn
        // before.
        EXPECT_EQ(Carried().AllItemList, std::vector<std::string>{c.Id});
    }
}

TEST_F(ItemTest, TheDragonKillsTheMonsterThatTouchesTheRoleAndIsSpent) {
    Start();
    Use("bookDragon");
    Run("set diamonds 30\nwait 0.5\ntap FirstSkillButton");
    // Read before the monster is put on the role's own cell, so a touch that costs blood as well
    // as the dragon would show.
    const int blood = Blood();
    const Handle<Monster> monster = AddStillMonster(RoleCell());
    Wait(1);
    EXPECT_FALSE(monster->isAlive);
    EXPECT_EQ(Blood(), blood);
    EXPECT_FALSE(Made("smallDragon"));
    EXPECT_TRUE(Game().FirstSkill->CanCastSkill);
}

}  // namespace
}  // namespace Tessimar
