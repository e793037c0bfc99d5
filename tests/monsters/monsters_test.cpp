/*
 * Puts single monsters into a cleared room of the running game and checks their walk, skills,
 * deaths and returns. EnterArena gives open floor and EnterMaze a level with balls, and one of
 * them must run before Spawn or Post, which add to the current room. Tests then force a state
 * through Fsm, or touch the monster with a tagged object, and step time until the effect shows on
 * blood, diamonds, the floor or the monster itself. Cells are written as row and column, but
 * headings as x and y, so {-1, 0} leads from cell (5, 10) towards (5, 1).
 */
#include "core/config/config_rows.h"
#include "core/save/progress_data.h"
#include "items/item.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster_kinds.h"
#include "monsters/kinds/arrested.h"
#include "monsters/kinds/cat.h"
#include "monsters/kinds/eye.h"
#include "monsters/monster_fixture.h"
#include "player/stats/money_system.h"

namespace Tessimar {
namespace {

using enum MonsterState;

class MonsterTest : public MonsterFixture {
protected:
    // Thirteen by fifteen cells of open floor inside a wall, with the role standing still in a corner.
    void EnterArena() {
        Run("start boss=frog\nremove monsters\nteleport 1 1");
        // The flag is set by hand because the tests skip the usual start of the room; the role
        // itself stays where it is.
        Room()->HaveStartMove = true;
    }

    void EnterMaze() {
        // Immortality is switched on since monsters roam here for many seconds. The arena leaves
        // it off, so that its tests can count lost hearts.
        Run("start 7\nremove monsters\nset immortal on");
        Room()->HaveStartMove = true;
    }

    static Handle<Monster> Spawn(const std::string& id, Point cell) {
        const Handle<Monster> monster = Room()->MonstersBehaviour->AddMonster(id, cell);
        monster->Active = true;
        // Puts the monster straight into its walking state, so a test need not wait for an
        // entrance.
        monster->Fsm->ChangeState(Normal);
        return monster;
    }

    // One that stays where it is put, looking that way.
    Handle<Monster> Post(const std::string& id, Point cell, Vec2 heading = {1, 0}) {
        const Handle<Monster> monster = Spawn(id, cell);
        // A stun of 1000 seconds outlasts every test here, yet it stops only the walk: a skill
        // still runs when its state is forced. The heading is set afterwards and the step lets it
        // take effect.
        monster->Stun(1000);
        monster->MoveDirection = heading;
        Step();
        return monster;
    }

    void PushSnowballRight(Handle<Monster> monster) {
        // Three hits make a full snowball. The role is then put a little to its left, so that the
        // contact pushes it to the right.
        for (int i = 0; i < 3; ++i) Touch(monster->GameObject, "snowBallBulite");
        Game().RoleGameObject->SetPosition(monster->GameObject->Position() - Vec3(0.18f, 0, 1));
        Step(3);
    }

    // Needs at least one ball on the floor. The front changes as balls are eaten, so two calls may
    // give different cells.
    static Point BallCell() { return Floor()->BloodBlocksList.front()->GetPoint(); }
    static float Darkness() {
        const ObjectRef mask = Game().CameraMastGameObject;
        // A mask scaled to zero hides nothing whatever its tint, so it counts as no darkness.
        return mask->LocalScale().x > 0 ? mask->Get<SpriteRenderer>()->Tint.a : 0;
    }

    static int ArrowCount() {
        int count = 0;
        for (const DispLayRoadPoint& cell : Floor()->DisplayRoadSystem->DisplayPointsArray2)
            for (const Point side : Steps::Sides) count += cell.Count(side);
        return count;
    }
};

TEST_F(MonsterTest, TheTableSuitsTheKinds) {
    const auto& rows = Game().GetMonsterConfig().dataArray;
    ASSERT_EQ(rows.size(), MonsterKinds().size());
    for (const MonsterKind* kind : MonsterKinds()) {
        // Row is an index into the table, and at() throws if it lies outside. Together with the
        // equal sizes and the matching ids this catches a row added, dropped or moved without its
        // kind.
        const MonsterConfigData& row = rows.at(kind->Row);
        SCOPED_TRACE(kind->Id);
        EXPECT_EQ(row.Id, kind->Id);
        EXPECT_TRUE(row.Sleeptime > 0 || row.Id == "plant") << "it would never wake after a freeze";
        EXPECT_GT(row.Freshtargetsteptime, 0);
        EXPECT_LT(row.Speed, 1) << "the role could not outrun it";
        EXPECT_NE(row.MONSTERMOVETYPE, MonsterMoveType::Static);
        EXPECT_TRUE(Sprite::Find("Arrest_" + row.Id));
    }
}

// Runs its test once for each entry of MonsterKinds, so a new kind is covered as soon as it is
// listed there.
class EveryKind : public MonsterTest, public testing::WithParamInterface<const MonsterKind*> {};

TEST_P(EveryKind, WalksWakesAfterAFreezeDiesAndHatchesAsAGhost) {
    // The maze is needed for its balls: a monster that dies on a bare floor leaves no egg and
    // could not hatch.
    EnterMaze();
    const Handle<Monster> monster = Spawn(GetParam()->Id, BallCell());
    const Point start = monster->NowPoint();
    Room()->FreeseRome();
    Wait(3);
    EXPECT_EQ(monster->NowPoint(), start);
    Room()->RestoreRome();
    ASSERT_TRUE(Until(15, [&] { return monster->NowPoint() != start; }));
    Wait(8);

    const int kills = Game().KillMonsterNum;
    monster->Die();
    // The second call hits an egg and must change nothing. The pair is repeated on the hatched
    // ghost, so four calls in all may add one kill.
    monster->Die();
    EXPECT_FALSE(monster->isAlive);
    EXPECT_TRUE(monster->IsEggState);
    EXPECT_TRUE(monster->ViaPointList.empty());
    ASSERT_TRUE(Until(8.2f, [&] { return monster->isAlive; }));
    const Point nest = monster->NowPoint();
    ASSERT_TRUE(Until(15, [&] { return monster->NowPoint() != nest; }));

    monster->Die();
    monster->Die();
    EXPECT_EQ(Game().KillMonsterNum, kills + 1) << "only the first death counts";
}

// The kind's id becomes part of the test's name, so ids must be unique and hold only characters
// that GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Monsters, EveryKind, testing::ValuesIn(MonsterKinds().begin(), MonsterKinds().end()),
                         [](const auto& test) { return test.param->Id; });

TEST_F(MonsterTest, AHunterFindsTheRoleGloatsAndLeavesNoArrowsBehind) {
    EnterArena();
    const int blood = Blood();
    const Handle<Monster> fish = Spawn("fish", {1, 6});
    ASSERT_TRUE(Until(2, [&] { return !fish->RoadList.empty(); }));
    // The role stands at column 1 and the fish at column 6, which leaves columns 2 to 5: four
    // cells with two arrows each.
    EXPECT_EQ(ArrowCount(), 8) << "two on each of the four cells in between";
    ASSERT_TRUE(Until(5, [&] { return Blood() < blood; }));
    EXPECT_EQ(fish->Fsm->State(), Happy);
    fish->Die();
    EXPECT_EQ(ArrowCount(), 0);
}

TEST_F(MonsterTest, DetoursNetsAndStunsReachTheWalk) {
    EnterArena();
    const Handle<Monster> fish = Spawn("fish", {1, 11});
    // Measures the straight line between start and end, which equals the path only while the fish
    // walks straight; it shares row 1 with the role for that reason.
    const auto strideOver = [&](float seconds) {
        const Vec3 before = fish->GameObject->Position();
        Wait(seconds);
        return glm::distance(before, fish->GameObject->Position());
    };
    Wait(1);
    const float usual = strideOver(1);
    // Twice the time per cell must give half the distance in the same second.
    fish->PerBlockTime = 2 * fish->RealBlockTime;
    EXPECT_NEAR(strideOver(1), usual / 2, 0.03f);
    fish->Stun(1);
    EXPECT_EQ(strideOver(0.9f), 0);

    const Point scarecrow{13, 11};
    fish->TurnRoadToPoint(scarecrow);
    // TurnRoad falls back to false once the detour is laid, and only then does the road's last
    // cell tell the new goal.
    ASSERT_TRUE(Until(2, [&] { return !fish->TurnRoad; }));
    EXPECT_EQ(fish->RoadList.back()->GetPoint(), scarecrow);
}

TEST_F(MonsterTest, KillsUnlockAKindAndTheKeyMonsterDropsTheKey) {
    EnterArena();
    int clears = 0;
    // The action fires when no living monster is left: not at the first death, since the second
    // fish still lives, but at the second. It holds a reference to the local count, so it must not
    // be called after this test.
    Room()->MonstersBehaviour->MonsterAllDieDoAction.Add([&](Point) { ++clears; });
    const Handle<Monster> first = Spawn("fish", {4, 4}), second = Spawn("fish", {10, 9});
    const auto progress = Game().Progress().JsonMonster.at(FishKind.Row);
    first->IsKeyMonster = true;
    first->Die();
    EXPECT_EQ(Room()->UnUseItemList.at(0)->ItemName, "keyRandom");
    EXPECT_FALSE(first->IsEggState) << "there is no ball to lay an egg on";
    EXPECT_EQ(progress->LockState, LockState::Lock);
    EXPECT_EQ(clears, 0);
    second->Die();
    EXPECT_EQ(progress->LockState, LockState::NoSee);
    EXPECT_EQ(clears, 1);
}

TEST_F(MonsterTest, ADiamondIsCollectedOrWearsOffAndASnowballThawsByDegrees) {
    EnterArena();
    const Handle<Monster> fish = Post("fish", {5, 5}), snail = Post("snail", {9, 9});
    // The fourth hit adds nothing, as the degree stops at 3. Ten seconds later it has thawed to 1,
    // not straight to 0.
    for (int i = 0; i < 4; ++i) Touch(fish->GameObject, "snowBallBulite");
    EXPECT_EQ(fish->ThisMonsterCtrl->SnowDegreeNum(), 3);
    Wait(10);
    EXPECT_EQ(fish->ThisMonsterCtrl->SnowDegreeNum(), 1);
    Touch(fish->GameObject, "diamondWandBulite");
    EXPECT_EQ(fish->SpriteRenderer->Sprite.Name(), "diamond");
    // Nobody picks this diamond up, so it turns back into a monster; the snail below is touched by
    // the role in time and is gone for good.
    Wait(5.1f);
    EXPECT_EQ(fish->GameObject->Tag(), "monster");
    EXPECT_EQ(fish->Fsm->State(), Normal);

    const int blood = Blood(), diamonds = Game().MoneySystem->MoneyNum();
    Touch(snail->GameObject, "diamondWandBulite");
    Teleport(snail->NowPoint());
    Step(3);
    EXPECT_FALSE(snail->isAlive) << "its shell does not save it";
    EXPECT_EQ(Blood(), blood);
    EXPECT_EQ(Game().MoneySystem->MoneyNum(), diamonds + 1);
}

TEST_F(MonsterTest, APushedSnowballCrushesWhatItMeetsAndNeverOutlivesItsRoll) {
    EnterArena();
    const int diamonds = Game().MoneySystem->MoneyNum();
    const Handle<Monster> snail = Post("snail", {2, 5}), victim = Post("fish", {2, 8});
    PushSnowballRight(snail);
    Wait(1);
    EXPECT_FALSE(victim->isAlive);
    EXPECT_FALSE(snail->isAlive);
    // A crushing pays no diamonds, neither for the victim nor for the snowball.
    EXPECT_EQ(Game().MoneySystem->MoneyNum(), diamonds);

    // Opens a gap in the wall at the end of row 12, so the ball meets nothing and only the end of
    // its roll can kill it, between 1.5 and 2 seconds after the push.
    Floor()->Blocks(12, 12)->Object->SetActive(false);
    const Handle<Monster> runaway = Post("fish", {12, 5});
    PushSnowballRight(runaway);
    Wait(1.5f);
    EXPECT_TRUE(runaway->isAlive);
    Wait(0.5f);
    EXPECT_FALSE(runaway->isAlive);
}

TEST_F(MonsterTest, TheBallChargesToTheWallUnlessItIsAlreadyThere) {
    EnterArena();
    const Handle<Monster> ball = Spawn("ball", {5, 10});
    ball->MoveDirection = {1, 0};
    ball->Fsm->ChangeState(MonsterState::Skill);
    // Heading right from column 10 it is too near the wall, so the forced skill falls straight
    // back to Normal. Turned left, it has room to run to column 1.
    EXPECT_EQ(ball->Fsm->State(), Normal);
    ball->MoveDirection = {-1, 0};
    ball->Fsm->ChangeState(MonsterState::Skill);
    EXPECT_EQ(ball->GameObject->LocalScale(), Vec3(2, 0.5f, 1));
    ASSERT_TRUE(Until(1, [&] { return ball->Fsm->State() == AfterSkill; }));
    EXPECT_EQ(ball->NowPoint(), Point(5, 1));
    // The charge changes Speed, which must be back at the table's value once it is over.
    EXPECT_EQ(ball->Speed, ball->MonsterConfigData->Speed);
}

TEST_F(MonsterTest, ThePlantIsHarmlessUntilItSpitsAndTurnsItsBackOnAWall) {
    EnterArena();
    const int blood = Blood();
    const Handle<Monster> plant = Post("plant", {1, 11});
    Teleport(plant->NowPoint());
    Step(3);
    EXPECT_EQ(Blood(), blood);
    Teleport({1, 8});
    // Begins one state before the spit, since the plant still faces the wall on its right and has
    // to turn to the role, three cells to its left.
    plant->Fsm->ChangeState(BeforeSkill);
    EXPECT_TRUE(Until(2.5f, [&] { return Blood() < blood; }));
    EXPECT_EQ(plant->MoveDirection, Vec2(-1, 0));
}

TEST_F(MonsterTest, ThrownBallsFreezeAndConfuseButTakeNoHeart) {
    EnterArena();
    const int blood = Blood();
    // The role is at (1, 1) while the thrower looks right, so the throw has to follow the role and
    // not the heading.
    Post("snow", {4, 5})->Fsm->ChangeState(MonsterState::Skill);
    EXPECT_TRUE(Until(1, [] { return Game().LastItemManager->IsFrozen(); }));
    Post("jelly", {5, 4})->Fsm->ChangeState(MonsterState::Skill);
    EXPECT_TRUE(Until(0.75f, [] { return Game().LastItemManager->isMess; }));
    EXPECT_EQ(Blood(), blood);
}

TEST_F(MonsterTest, TheDragonLightsItsNeighboursButNotTheExitCell) {
    EnterArena();
    // Marks the left neighbour as having held a big ball, for the check of its scale at the end.
    // The right neighbour (7, 6) is the exit's cell and must stay empty.
    Floor()->Blocks(7, 4)->SetIsBloodBig(true);
    Post("dragon", {7, 5})->Fsm->ChangeState(MonsterState::Skill);
    Wait(0.35f);
    for (const Point cell : {Point(7, 4), Point(6, 5), Point(8, 5)})
        EXPECT_EQ(Floor()->BlocksData[cell], CellCode::FireRune);
    EXPECT_EQ(Floor()->BlocksData(7, 6), CellCode::Empty);
    EXPECT_EQ(Floor()->Blocks(7, 4)->Object->LocalScale().x, 1) << "a fire is no larger where a big ball has lain";
}

TEST_F(MonsterTest, TheSpiderBitesOnlyOnceItHasDroppedAndComesBackStowed) {
    EnterArena();
    const int blood = Blood();
    const Handle<Monster> spider = Post("spider", {1, 1});

    // Its thread hangs from the room's top edge, all the way down: above that edge lie the counters.
    const ObjectRef thread = spider->SpiderBodyGameObject->RequireChild("monsterSpiderLine");
    const float roomTop = Room()->BlockAt({Floor()->Blocks.Rows() - 1, 0})->Position().y + CellPitch / 2;
    // The thread's position is its lower end, so its top is that height plus the drawn length
    // times the scale it inherits.
    const auto threadTop = [&] {
        const float drawn = thread->Get<SpriteRenderer>()->DrawnSize.y;
        return thread->Position().y + drawn * glm::length(thread->WorldTransform().AxisY);
    };
    ASSERT_TRUE(Until(6, [&] { return spider->Fsm->State() == MonsterState::BeforeSkill; }));
    const ObjectRef body = spider->SpiderBodyGameObject;
    for (int frame = 0; frame < 20; ++frame, Step(1)) {
        const bool isThreadDrawn = thread->IsActiveInScene() && thread->Get<SpriteRenderer>()->DrawnSize.y > 0;
        EXPECT_TRUE(!isThreadDrawn || threadTop() <= roomTop + 0.001f) << "frame " << frame;
        // The body may be above the room's edge only while it is fully transparent.
        EXPECT_TRUE(body->Position().y <= roomTop || body->Get<SpriteRenderer>()->Tint.a == 0) << "frame " << frame;
    }
    ASSERT_TRUE(Until(6, [&] { return spider->Fsm->State() == MonsterState::Skill; }));
    EXPECT_NEAR(threadTop(), roomTop, 0.001f);
    // Reaching the Skill state costs no blood yet; the bite lands within the next three steps.
    EXPECT_EQ(Blood(), blood);
    Step(3);
    EXPECT_EQ(Blood(), blood - 1);
    EXPECT_TRUE(Game().LastItemManager->isPoison);

    Teleport({5, 5});
    Touch(spider->SpiderBodyGameObject, "diamondWandBulite");
    Touch(spider->SpiderBodyGameObject, "monsterTouchDie");
    ASSERT_FALSE(spider->isAlive);
    // The spider died as a diamond, so its form and its hidden body must both be restored, or it
    // would come back in the wrong shape.
    spider->Save_0();
    EXPECT_EQ(spider->state, MonsterForm::SpiderBody);
    EXPECT_FALSE(spider->SpiderBodyGameObject->IsActive());
}

TEST_F(MonsterTest, TheSnailLosesShellAndTrailFirstAndTheAngelGivesThemBack) {
    EnterArena();
    const Handle<Monster> snail = Post("snail", {9, 9});
    Post("fatAngel", {12, 3});
    const auto hasTrail = [] { return !GameObject::FindWithTag("snailMucus").empty(); };
    EXPECT_TRUE(Until(0.2f, hasTrail));
    // The first death takes only the shell and leaves a faster snail; the trail laid so far fades
    // within the wait below. The second one kills, and the angel then revives it on the same cell,
    // trail included.
    snail->Die();
    EXPECT_TRUE(snail->isAlive);
    EXPECT_EQ(snail->Speed, 1.1f);
    Wait(5.7f);
    EXPECT_FALSE(hasTrail());

    snail->Die();
    EXPECT_TRUE(Until(9, [&] { return snail->isAlive; }));
    EXPECT_EQ(snail->NowPoint(), Point(9, 9));
    EXPECT_TRUE(Until(0.3f, hasTrail));
}

TEST_F(MonsterTest, BallsEatenByAMonsterCountForNobodyAndStolenOnesReturnToTheFloor) {
    EnterMaze();
    Run("set balls 3");
    const int balls = Floor()->BallNum();
    const Handle<Monster> eater = Spawn("eat", BallCell());
    ASSERT_TRUE(Until(8, [&] { return Floor()->BallNum() == balls - 3; }));
    EXPECT_TRUE(Floor()->IsFree(eater->NowPoint()));
    // The role's own count was set to 3 and must not rise by the three balls the monster ate.
    EXPECT_EQ(Game().AllBloodCount(), 3);
    eater->Stun(1000);

    Post("money", BallCell())->ThisMonsterCtrl->ForceStateToHappyState();
    EXPECT_EQ(Game().AllBloodCount(), 0);
    Wait(4);
    // The eater took 3 from the floor and the thief returns the role's 3, so the total is back at
    // the first count. The role may have picked some up again, hence the sum of both places.
    EXPECT_EQ(Floor()->BallNum() + Game().AllBloodCount(), balls);
}

TEST_F(MonsterTest, ABlindingEndsThoughAnotherEyeHasGlancedAtTheRole) {
    EnterArena();
    const Handle<Monster> first = Post("eye", {1, 5}, {-1, 0}), second = Post("eye", {5, 1}, {0, -1});
    first->Fsm->ChangeState(MonsterState::Skill);
    Wait(0.55f);
    EXPECT_EQ(Darkness(), 0);
    Wait(0.7f);
    EXPECT_EQ(Darkness(), 1);
    // The first eye dies with the screen already dark, and the second at 0.3 seconds, before it
    // can blind. Neither death may cancel the end of the darkness.
    first->Die();
    second->Fsm->ChangeState(MonsterState::Skill);
    Wait(0.3f);
    second->Die();
    Wait(2.4f);
    EXPECT_EQ(Darkness(), 0);
}

TEST_F(MonsterTest, BeamsBurnOnlyAtFullWidthAndEndWhenTheRoomFreezes) {
    EnterArena();
    const int blood = Blood();
    Teleport({4, 6});
    const Handle<Monster> line = Post("rush", {4, 3}), eye = Post("eye", {4, 9});
    line->Fsm->ChangeState(MonsterState::Skill);
    eye->Fsm->ChangeState(MonsterState::Skill);
    Wait(1.2f);
    // The freeze comes at 1.2 seconds, before the beam burns; unbroken, it costs a heart by 1.4,
    // as the last lines show. The second of waiting would reveal a beam that merely paused.
    Room()->FreeseRome();
    Room()->RestoreRome();
    Wait(1);
    EXPECT_FALSE(eye->EyeLaserCtrl->IsLaser());
    EXPECT_EQ(Blood(), blood);

    line->Fsm->ChangeState(MonsterState::Skill);
    Wait(1.4f);
    EXPECT_EQ(Blood(), blood - 1);
}

// Through a gap in the room's wall, an eye's beam ends at the room's edge: beyond it lie the counters.
TEST_F(MonsterTest, AnEyesBeamThroughAGapEndsAtTheRoomsEdge) {
    EnterArena();
    const int top = Floor()->Blocks.Rows() - 1;
    // Without its tag the block no longer stops the beam, which makes the gap.
    Room()->BlockAt({top, 5})->Object->SetTag("Untagged");
    const Handle<Monster> eye = Post("eye", {top - 1, 5}, {0, 1});
    eye->Fsm->ChangeState(MonsterState::Skill);
    Wait(1.2f);
    const std::vector<Vec3>& beam = eye->EyeLaserCtrl->Object->Get<LineRenderer>()->Points;
    // Must hold before back() is read, since a hidden beam may have no points.
    ASSERT_EQ(beam.size(), 2u) << "the beam shows";
    EXPECT_NEAR(beam.back().y, Room()->BlockAt({top, 5})->Position().y + CellPitch / 2, 0.01f);
}

TEST_F(MonsterTest, CatsOutliveEverythingAndTheCagedMonsterWalksOneRoad) {
    EnterArena();
    const auto cat = MakeForScene<CatMonster>(MonsterSite::At({9, 9}, Room()));
    const auto caged = MakeForScene<ArrestedMonster>(MonsterSite::At({5, 5}, Room()));
    cat->Fsm->ChangeState(Normal);
    cat->Die();
    caged->MoveToTarget();
    // The goal is read before the walk and compared after it, which also shows that the monster
    // stays there instead of choosing another road.
    const Point goal = caged->TargetPoint;
    EXPECT_TRUE(Until(4, [&] { return cat->NowPoint() != Point(9, 9); }));
    cat->Active = false;
    Wait(16);
    EXPECT_EQ(caged->NowPoint(), goal);
}

}  // namespace
}  // namespace Tessimar
