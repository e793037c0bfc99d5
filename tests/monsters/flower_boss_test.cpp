/*
 * Plays fights against the flower boss in the running game and checks its buds, tentacles, dash
 * and death. Meet starts the level and hands back the boss, which sows nothing by itself until
 * StartMove, so a test that needs a few buds can call CreateBallFlowers alone. A bud sits in
 * FlowerBallBlockList until it is taken or opens; on opening its block moves to FlowerBlockList.
 * IsRushing is static, so it belongs to no single flower and can outlive the one that set it.
 */
#include <algorithm>

#include "core/save/game_data_manager.h"
#include "monsters/bosses/flower.h"
#include "monsters/monster_fixture.h"

namespace Tessimar {
namespace {

// At FirstBatches three batches of 16 have been sown: the first two are older than BudTime and
// open, while the third still consists of buds that can be taken.
constexpr float DyingTime = 3.3f, FirstBatches = 39.2f, BudTime = 18;

class FlowerBossTest : public MonsterFixture {
protected:
    // Immortality keeps the long waits from ending in the role's death; a test that measures lost
    // blood has to pass false.
    Handle<FlowerBoss> Meet(bool isImmortal = true) {
        Run(isImmortal ? "start boss=flower\nset immortal on" : "start boss=flower");
        return Room()->MonstersBehaviour->BossMonster.As<FlowerBoss>();
    }

    static int FlowerBookCount() { return Game().GameDataManager->GetJsonItemByName("bookFlower")->UnlockTimes; }

    // A taken bud leaves the list, so the front is read afresh on each turn. The check for an
    // empty list also covers a request for more buds than there are.
    static void TakeBuds(Handle<FlowerBoss> flower, int n) {
        for (int i = 0; i < n && !flower->FlowerBallBlockList.empty(); ++i)
            flower->FlowerBallBlockList.front()->Enter();
    }

    static bool IsPartShown(Handle<FlowerBoss> flower) {
        return std::ranges::any_of(flower->PartFlowerGameObjectList(),
                                   [](ObjectRef part) { return part->IsActiveInScene(); });
    }

    // The free cell nearest to the root of the first tentacle, at its middle.
    static Point CellOnRoot(Handle<FlowerBoss> flower) {
        const auto& root = flower->PartFlowerGameObjectList().front()->GetInChildren<LineRenderer>()->Points;
        // The middle is the point at half the count, the third of five. The tentacle's line must
        // already have points, and a free cell must exist, or there is nothing to pick.
        const Vec2 middle(root[root.size() / 2]);
        const auto& cells = Floor()->realEmptyPointsList;
        return *std::ranges::min_element(cells, {},
                                         [&](Point cell) { return glm::distance(Vec2(PlaceOf(cell)), middle); });
    }

    // With blood at 1 a single hurt kills, provided immortality is off. The last command waits up
    // to three seconds for the revived role to have blood again.
    void DieAndRevive() { Run("set stars 50\nset blood 1\nhurt\nwait 2\ntap RelifeByStarButton\nuntil /blood > 0 3"); }
};

TEST_F(FlowerBossTest, SitsInTheMiddleAndSowsThreeBatchesWhileItsTentaclesCircle) {
    const auto flower = Meet();
    EXPECT_EQ(flower->NowPoint(), Floor()->Centre());
    EXPECT_EQ(Vec2(flower->GameObject->Position()), Vec2(PlaceOf(Floor()->Centre())));
    EXPECT_EQ(flower->SequencePositionList().front(), Room()->GetBlockPositionByPoint({12, 6}) - Vec3(0, 0, 2.5f));
    EXPECT_EQ(flower->SequencePositionList()[3], Room()->GetBlockPositionByPoint({2, 2}) - Vec3(0, 0, 2.5f));

    Room()->MonstersBehaviour->StartMove();
    Wait(3);
    const ObjectRef first = flower->PartFlowerGameObjectList().front();
    EXPECT_LT(glm::distance(first->Position(), flower->SequencePositionList().front()), 0.03f);
    Wait(0.2f);
    EXPECT_EQ(flower->FlowerBallBlockList.size(), 16u);
    Wait(FirstBatches - 3.2f);
    // Three batches of 16 make 48, wherever each block now stands; 32 of them have opened and 16
    // are still buds.
    EXPECT_EQ(flower->FlowerBallBlockList.size() + flower->FlowerBlockList.size(), 48u);
    EXPECT_EQ(flower->FlowerBlockList.size(), 32u) << "the first two batches have opened";
}

TEST_F(FlowerBossTest, ABudCountsUntilItOpensAndThenBlocksItsCellUntilTheDashClearsIt) {
    const auto flower = Meet();
    flower->CreateBallFlowers(2);
    const Handle<Block> taken = flower->FlowerBallBlockList[0], opened = flower->FlowerBallBlockList[1];
    EXPECT_FALSE(Floor()->IsFree(taken->GetPoint()));
    // The first bud is taken at 17 seconds, just before it would open; the wait of 1.1 below
    // carries the other past 18.
    Wait(BudTime - 1);
    taken->Enter();
    EXPECT_EQ(flower->AllFlowerBallNum(), 44);
    EXPECT_EQ(flower->DisplayBloodNum(), 44);
    EXPECT_TRUE(Floor()->IsFree(taken->GetPoint()));
    EXPECT_FALSE(taken->Object->IsActive());

    Wait(1.1f);
    EXPECT_TRUE(flower->FlowerBallBlockList.empty());
    EXPECT_EQ(flower->FlowerBlockList, std::vector{opened});
    EXPECT_FALSE(opened->IsEnterable());
    opened->Enter();
    EXPECT_EQ(flower->AllFlowerBallNum(), 44) << "an opened flower is no ball";

    // The tag alone plays the part of the dashing boss, so no real dash has to be awaited.
    Touch(opened->Object, "flowerBoss");
    EXPECT_TRUE(flower->FlowerBlockList.empty());
    EXPECT_TRUE(opened->IsEnterable());
    EXPECT_TRUE(Floor()->IsFree(opened->GetPoint()));
    EXPECT_FALSE(opened->Object->IsActive());
}

TEST_F(FlowerBossTest, ABatchTakesWhatIsFreeWhenThatIsLess) {
    const auto flower = Meet();
    const std::size_t free = Floor()->realEmptyPointsList.size();
    flower->CreateBallFlowers(1000);
    EXPECT_EQ(flower->FlowerBallBlockList.size(), free);
    EXPECT_TRUE(Floor()->realEmptyPointsList.empty());
    // With no cell left a further batch adds nothing, and must neither fail nor reuse a taken
    // cell.
    flower->CreateBallFlowers(16);
    EXPECT_EQ(flower->FlowerBallBlockList.size(), free);
}

TEST_F(FlowerBossTest, TheRootsSting) {
    const auto flower = Meet(false);
    const int blood = Blood();

    // The roots and stings pass by the corners.
    Teleport({1, 1});
    Room()->MonstersBehaviour->StartMove();
    Wait(8);
    ASSERT_EQ(Blood(), blood);
    Teleport(CellOnRoot(flower));
    Step(2);
    EXPECT_EQ(Blood(), blood - 1);
}

// The last bud after another death must not bring a second exit, drop or count.
TEST_F(FlowerBossTest, DiesOnceEvenWhenItsLastBudIsTakenWhileItDies) {
    const auto flower = Meet();
    const int books = FlowerBookCount();
    Room()->MonstersBehaviour->StartMove();
    Wait(FirstBatches);
    // The third batch offers up to 16 buds against a count of 3, so the count reaches zero 1.5
    // seconds into the death. The full DyingTime afterwards would let a second death run to its
    // end and show up in the counts below.
    flower->SetAllFlowerBallNum(3);
    flower->Die();
    Wait(1.5f);
    TakeBuds(flower, 16);
    EXPECT_EQ(flower->AllFlowerBallNum(), 0);
    Wait(DyingTime);
    EXPECT_TRUE(HasExit());
    EXPECT_EQ(Room()->MonstersBehaviour->MonstersDeadList.size(), 1u);
    EXPECT_EQ(Game().KillMonsterNum, 1);
    EXPECT_EQ(FlowerBookCount(), books + 1);
    EXPECT_TRUE(flower->FlowerBlockList.empty());
    EXPECT_TRUE(flower->FlowerBallBlockList.empty());
}

TEST_F(FlowerBossTest, FallsToTheFortyFifthBud) {
    const auto flower = Meet();
    Room()->MonstersBehaviour->StartMove();
    // Two batches give only 32 of the 45 buds needed, so the fall has to wait for 13 of the third;
    // hence the limit just past FirstBatches. One bud is taken per step.
    ASSERT_TRUE(Until(FirstBatches + 1, [&] {
        TakeBuds(flower, 1);
        return flower->IsDying();
    }));
    EXPECT_EQ(flower->DisplayBloodNum(), 0);
    Wait(DyingTime);
    EXPECT_TRUE(HasExit());
    EXPECT_FALSE(IsPartShown(flower));
}

// A weapon can end it once its body is out; its root must not go on stinging, nor the next flower start rushing.
TEST_F(FlowerBossTest, AWeaponEndsItMidDashAndTakesEveryTentacleAlong) {
    const auto flower = Meet();
    Room()->MonstersBehaviour->StartMove();
    ASSERT_TRUE(Until(70, [] { return FlowerBoss::IsRushing; }));
    Touch(flower->GameObject, "monsterTouchDie");
    ASSERT_TRUE(flower->IsDying());
    const Vec3 where = flower->GameObject->Position();
    Wait(DyingTime);
    EXPECT_EQ(flower->GameObject->Position(), where) << "no dash after the death";
    EXPECT_FALSE(IsPartShown(flower));
    EXPECT_FALSE(FlowerBoss::IsRushing);
    EXPECT_TRUE(HasExit());

    // The flag is raised by hand, as if a fight had been left in the middle of a dash; meeting a
    // new flower must lower it.
    FlowerBoss::IsRushing = true;
    Meet();
    EXPECT_FALSE(FlowerBoss::IsRushing);
}

// After a pause and a revive the fight goes on, whichever phase it was in, until the flower can be beaten.
TEST_F(FlowerBossTest, StaysWinnableAfterAPauseAndADeathInEachPhase) {
    for (const bool inRush : {false, true}) {
        const auto flower = Meet();
        Room()->MonstersBehaviour->StartMove();
        if (inRush)
            ASSERT_TRUE(Until(70, [] { return FlowerBoss::IsRushing; }));
        else
            Wait(10);
        // Immortality goes off only after the pause, for the hurt in DieAndRevive to kill, and
        // comes back on for the long rest of the fight.
        Run("key Escape\nwait 1\nkey Escape\nwait 0.5\nset immortal off");
        DieAndRevive();
        Run("set immortal on");
        ASSERT_TRUE(Until(150, [&] {
            TakeBuds(flower, 1);
            return flower->IsDying();
        })) << (inRush ? "died in a dash" : "died while the tentacles circled");
        Wait(DyingTime);
        EXPECT_TRUE(HasExit());
    }
}

}  // namespace
}  // namespace Tessimar
