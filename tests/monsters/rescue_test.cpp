/*
 * Plays the rescue on level 19 and checks what it costs and what it leaves behind. The role steps
 * on three small circles, which arms the big one; that one pulls the role in and sends its balls,
 * then its hearts, to the sleeping girl until a hundred have arrived. Then she wakes, is freed as
 * a monster of her own, and a door opens at the centre. Meet starts the level and TakeSeat goes
 * through the circles in the order they need; tests that skip this call the single steps by hand.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/audio_manager.h"
#include "core/save/game_data_manager.h"
#include "core/tools/my_tools.h"
#include "items/last_item_manager.h"
#include "monsters/bosses/frog.h"
#include "monsters/bosses/new_lover_boss.h"
#include "monsters/monster_fixture.h"
#include "player/roles/role_face.h"

namespace Tessimar {
namespace {

using testing::HasSubstr;

// The pull, and the charge before the first ball.
constexpr float PullAndCharge = LoverBossBigCircleCtrl::PullTime + LoverBossBigCircleCtrl::ChargeTime + 0.1f;
// A hundred balls make the run's level rise, and the game waits for a card to be chosen.
constexpr const char* TakeLevelUp =
    "wait 0.5\ntap PassivePropPanelItem0\ntap PassivePropPanelItem0\nexpect /time_scale == 1";

// From the hundredth ball to the freeing.
constexpr float SaveTime = 13.6f;

// Finds the lover and moves the role by teleport, so that no test depends on walking or on the
// road being free.
class RescueTest : public MonsterFixture {
protected:
    // The commands run after the level has started, so they change the run that is being played.
    // The lover is looked for among the dead too, because it isn't alive when the friend was freed
    // before. Without one the handle is empty.
    Handle<NewLoverBoss> Meet(const std::string& commands = "") {
        Run("start 19" + (commands.empty() ? "" : "\n" + commands));
        for (const Handle<Monster>& monster : Room()->MonstersBehaviour->MonstersAliveList)
            if (const auto lover = monster.As<NewLoverBoss>()) return lover;
        for (const Handle<Monster>& monster : Room()->MonstersBehaviour->MonstersDeadList)
            if (const auto lover = monster.As<NewLoverBoss>()) return lover;
        return {};
    }

    // The cell whose centre lies nearest, measured without depth. Circles and the role need not
    // sit exactly on a cell, so positions are compared through this.
    static Point CellAt(Vec3 position) {
        Point nearest;
        float best = 1e9f;
        for (const Handle<Block>& block : Floor()->Blocks) {
            const float distance = glm::distance(Vec2(block->Position()), Vec2(position));
            if (distance < best) best = distance, nearest = block->GetPoint();
        }
        return nearest;
    }

    void StepOn(const ObjectRef& circle) {
        Teleport(CellAt(circle->Position()));
        // A teleport only places the role; the steps give the circle time to notice it.
        Step(3);
    }

    void StepOnSmallCircles(const NewLoverBoss& lover) {
        for (const ObjectRef& circle : lover.SmallCircleGameObjects) StepOn(circle);
    }

    // Into the big circle, and on until the blood starts to fly.
    void TakeSeat(const NewLoverBoss& lover) {
        StepOnSmallCircles(lover);
        StepOn(lover.BigCircleGameObject);
        Wait(PullAndCharge);
    }

    // The role is held by taking its movement away in LastItemManager, so this flag stands for
    // both being pulled and sitting.
    static bool CanMove() { return Game().LastItemManager->CanMove; }

    static bool RoleIsHeld() { return !CanMove(); }

    // The freed girl is a monster separate from the lover, so her being in the living list is the
    // sign of the freeing.
    static bool IsGirlFree() {
        for (const Handle<Monster>& monster : Room()->MonstersBehaviour->MonstersAliveList)
            if (monster.As<GirlMonster>()) return true;
        return false;
    }
};

TEST_F(RescueTest, TheBigCircleWaitsForTheThreeSmallOnesAndEachCountsOnce) {
    const auto lover = Meet();
    ASSERT_TRUE(lover && lover->IsGfLocked());
    // The lover is in the room's monster lists but isn't entered as its boss.
    EXPECT_EQ(Room()->MonstersBehaviour->BossMonster, nullptr);
    EXPECT_EQ(AudioManager::GetInstance().MusicNameNowPlaying(), "BGM_SaveGirl1");

    StepOn(lover->BigCircleGameObject);
    EXPECT_TRUE(CanMove()) << "entered before the small circles";

    StepOn(lover->SmallCircleGameObjects[0]);
    StepOn(lover->SmallCircleGameObjects[1]);
    // The first circle again: of three, two are lit, so 1 stays open rather than 0.
    StepOn(lover->SmallCircleGameObjects[0]);
    EXPECT_EQ(lover->SmallCircleActiveNum(), 1);
    StepOn(lover->SmallCircleGameObjects[2]);
    EXPECT_EQ(lover->SmallCircleActiveNum(), 0);

    // The role has been on other cells since its early visit, so this is a new entry, and now it
    // counts.
    StepOn(lover->BigCircleGameObject);
    EXPECT_TRUE(RoleIsHeld());
    Wait(PullAndCharge);
    EXPECT_EQ(CellAt(Game().RoleGameObject->Position()), CellAt(lover->BigCircleGameObject->Position()));
    EXPECT_TRUE(lover->SendBloodCtrl->IsActive);
    // With its collider off the big circle can't catch the role a second time.
    EXPECT_FALSE(lover->BigCircleGameObject->Get<BoxCollider>()->Enabled());
}

TEST_F(RescueTest, TheSmallCirclesShowTheTrophiesOfTheRunsBossesInTheirOrder) {
    const auto lover = Meet();
    // The bosses of levels 6 and 12, and the empty entry of a room without one. The third circle finds none left.
    const auto frog = MakeForScene<PopBoss>(MonsterSite::At({1, 1}, Room()));
    Game().BossList = {frog, {}};
    // Each circle takes one entry off the front of the list: the frog, then the empty one, then
    // nothing. That leaves the list empty with only one trophy made.
    StepOnSmallCircles(*lover);

    const auto trophy = [](const ObjectRef& circle) {
        for (const ObjectRef& child : circle->Children())
            if (child->Name() == "leave_item") return child->Get<SpriteRenderer>()->Sprite.Name();
        return std::string("none");
    };
    EXPECT_EQ(trophy(lover->SmallCircleGameObjects[0]), "boss_frog_leave");
    EXPECT_EQ(trophy(lover->SmallCircleGameObjects[1]), "none");
    EXPECT_EQ(trophy(lover->SmallCircleGameObjects[2]), "none");
    EXPECT_TRUE(Game().BossList.empty());
    EXPECT_EQ(lover->BossDieLeaveItems.size(), 1u);
}

// Shots leave every 0.1 s and fly for up to 0.8 s, so several balls are on their way when the count is spent.
TEST_F(RescueTest, AHundredBallsPayForTheWholeRescueWithoutAHeart) {
    // The level-up is dealt with before the seat is taken, because its card choice stops the
    // game's time.
    const auto lover = Meet("set balls 100\n" + std::string(TakeLevelUp));
    const int blood = Blood();
    TakeSeat(*lover);
    // Up to 0.8 / 0.1 = 8 balls can be in the air. Sending must therefore stop by the balls sent,
    // not by those arrived; a 101st shot would find no balls and take a heart, which the next line
    // would show.
    ASSERT_TRUE(Until(20, [&] { return lover->BloodNeedNum() <= 0; }));
    EXPECT_EQ(Blood(), blood);
    EXPECT_EQ(Game().AllBloodCount(), 0);
    EXPECT_EQ(lover->BloodNeedNum(), 0);
    EXPECT_EQ(lover->DisplayBloodNum(), 100);
    EXPECT_FALSE(lover->SendBloodCtrl->IsActive);
}

TEST_F(RescueTest, AHeartBecomesTenBallsOnlyOnceTheBallsAreSpent) {
    const auto lover = Meet("set balls 25");
    const int blood = Blood();
    TakeSeat(*lover);
    ASSERT_TRUE(Until(10, [] { return Game().AllBloodCount() == 0; }));
    EXPECT_EQ(Blood(), blood);
    // At the moment the balls reach 0 no heart is touched yet; the exchange comes with the next
    // step.
    Step();
    EXPECT_EQ(Blood(), blood - 1);
    EXPECT_EQ(Game().AllBloodCount(), 10);
    EXPECT_TRUE(Engine::GameObject::Find(MyTools::PathOfItemPrefab + "heartToBlood")) << "the heart flies";
    // 100 minus the need is what has arrived. With 19 arrived and 6 in flight the sum is 25, so no
    // ball is lost or counted twice on the way.
    EXPECT_EQ(100 - lover->BloodNeedNum() + lover->SendBloodCtrl->BallsInFlight(), 25) << "shot, arrived or not";
}

TEST_F(RescueTest, TheStaticStepTurnsOneHeartIntoTenBallsUnlessTheDeathPanelIsUp) {
    Meet("set balls 3");
    const int blood = Blood();
    NewLoverBoss::OneHeartToBlood();
    EXPECT_EQ(Blood(), blood - 1);
    EXPECT_EQ(Game().AllBloodCount(), 13);
    // Set by hand to stand for the open panel, and cleared before the checks so that a failure
    // doesn't leave it on.
    Game().IsLifeUiCenter = true;
    NewLoverBoss::OneHeartToBlood();
    Game().IsLifeUiCenter = false;
    EXPECT_EQ(Blood(), blood - 1);
    EXPECT_EQ(Game().AllBloodCount(), 13);
}

// A heart spent leaves the role with one unit, and the mask would free the girl while the role is still held.
TEST_F(RescueTest, TheScareMaskSparesTheSleepingGirlAndTheFreedOne) {
    // With no balls the first payment takes a heart at once, from 2 to 1, which is where the mask
    // acts.
    const auto lover = Meet("set balls 0\nset blood 2");
    Game().LastItemManager->AddOneItem(Game().GameDataManager->GetJsonItemByName("scareMask"), true);
    TakeSeat(*lover);
    Step(2);
    EXPECT_EQ(Blood(), 1);
    EXPECT_TRUE(lover->isAlive);
    EXPECT_FALSE(HasExit());
    EXPECT_TRUE(lover->SendBloodCtrl->IsActive);

    // Frees the girl directly, without the hundred balls, to reach the second half. The blood is
    // then set back to 2 so that the hurt lands on 1 again.
    lover->Die();
    ASSERT_TRUE(IsGirlFree());
    Run("set blood 2");
    Game().HeartSystem->ForceMinusOneHurt();
    EXPECT_TRUE(IsGirlFree());
}

TEST_F(RescueTest, TheFreedGirlWalksTheDoorOpensAndTheRunIsWonThroughIt) {
    // Fifty balls more than needed, so the role keeps some and pays no heart.
    const auto lover = Meet("set balls 150\n" + std::string(TakeLevelUp));
    TakeSeat(*lover);
    ASSERT_TRUE(Until(20, [&] { return lover->BloodNeedNum() <= 0; }));
    EXPECT_TRUE(lover->IsSaving());
    Wait(1);
    EXPECT_LE(lover->BloodNeedNum(), 0) << "late balls count on without starting the waking again";
    // SaveTime counts from the hundredth ball, and one second of it has already passed.
    Wait(SaveTime - 1);

    EXPECT_FALSE(lover->isAlive);
    EXPECT_TRUE(IsGirlFree());
    EXPECT_TRUE(CanMove());
    EXPECT_TRUE(HasExit());
    EXPECT_EQ(Floor()->Blocks[Floor()->Centre()]->GetSpriteRenderer()->Sprite.Name(), "endDoor");
    EXPECT_FALSE(Floor()->IsFree(Floor()->Centre()));
    EXPECT_EQ(Floor()->Blocks[Point(0, 0)]->GetSpriteRenderer()->Sprite.Name(), "health_single");
    EXPECT_EQ(AudioManager::GetInstance().MusicNameNowPlaying(), "BGM_SaveGirl2");
    // The lock is lifted in the role's own state and must also reach the save, which is checked in
    // the saved text.
    EXPECT_FALSE(Game().NowRoleFace->RoleAndGfState->GfLock);
    EXPECT_THAT(Run("save GD"), HasSubstr(R"("Id":"Angel","AdTimes":0,"LockState":2,"GfLock":false)"));

    // The role sits one cell from the door, which must not take it yet.
    Wait(3);
    // The door is entered by stepping on its cell, not by being near it while the role rests.
    EXPECT_FALSE(Game().HeartSystem->IsRunOver());
    Teleport(Floor()->Centre());
    ASSERT_TRUE(Until(5, [] { return Game().HeartSystem->IsRunOver(); }));
    // A run also ends by death; blood left over shows that this one was won.
    EXPECT_GT(Blood(), 0);
}

TEST_F(RescueTest, AFriendFreedBeforeWalksFromTheStartAndTheDoorIsOpen) {
    // A first run gives the role a state to unlock. It has to be done before Meet, since level 19
    // looks at the lock when it is set up.
    Run("start 1");
    Game().NowRoleFace->RoleAndGfState->GfLock = false;
    const auto lover = Meet();
    EXPECT_FALSE(lover->IsGfLocked());
    EXPECT_FALSE(lover->isAlive);
    EXPECT_TRUE(HasExit());
    EXPECT_TRUE(IsGirlFree());
    // No circles are laid out when there is nobody to wake.
    EXPECT_FALSE(Engine::GameObject::Find("Ef/_Prefab/SavePrefab/CircleSmall"));
    EXPECT_EQ(AudioManager::GetInstance().MusicNameNowPlaying(), "BGM_SaveGirl2");

    Handle<Monster> girl;
    // Takes the last of the living; the lover is counted among the dead, so the girl is left.
    for (const Handle<Monster>& monster : Room()->MonstersBehaviour->MonstersAliveList) girl = monster;
    const Vec3 start = girl->GameObject->Position();
    Room()->MonstersBehaviour->StartMove();
    Wait(2);
    EXPECT_NE(girl->GameObject->Position(), start);
    EXPECT_EQ(girl->GameObject->Tag(), "girlMonster");
}

TEST_F(RescueTest, TheCirclesDoNotOverlapEvenAtTheirLargest) {
    const auto lover = Meet();
    std::vector<ObjectRef> circles = lover->SmallCircleGameObjects;
    circles.push_back(lover->BigCircleGameObject);
    // The circles swell by a quarter as they light up.
    const auto reach = [](const ObjectRef& circle) {
        // Half the sprite's width times 1.25: a circle 2 wide reaches 1.25 from its middle.
        return 1.25f * circle->Get<SpriteRenderer>()->Sprite.WorldSize().x / 2;
    };
    // b starts after a, so each pair is compared once and no circle with itself: six pairs for
    // four circles.
    for (std::size_t a = 0; a < circles.size(); ++a)
        for (std::size_t b = a + 1; b < circles.size(); ++b)
            EXPECT_LT(reach(circles[a]) + reach(circles[b]),
                      glm::distance(Vec2(circles[a]->Position()), Vec2(circles[b]->Position())))
                << a << " and " << b;
}

}  // namespace
}  // namespace Tessimar
