/*
 * Exercises the state machine, the object pool, panel animation, ticker chains, level thresholds
 * and direction helpers. Tests on CoreTools act on engine objects and let time pass with Step or
 * Wait before they look, while the remaining ones call their functions directly. Pet turns state
 * handlers into a written diary, so one string comparison checks both which handlers ran and in
 * what order.
 */
#include <gmock/gmock.h>

#include "core/level_data.h"
#include "core/object_pool.h"
#include "core/tools/my_tools.h"
#include "core/tools/state_machine.h"
#include "core/tools/ticker_system.h"
#include "core/tools/vector_tool.h"
#include "support/engine_test.h"

using namespace Tessimar;
using testing::ElementsAre;

namespace {

enum class Mood { Calm, Waking, Dozing, Angry };

// Waking takes a second to enter, and Dozing a second to leave.
struct Pet : Component {
    void OnCreate() override {
        Fsm = StateMachine<Mood>::Initialize(this);
        Fsm->On(Mood::Calm)
            .Enter(&Pet::Calm_Enter)
            .Exit(&Pet::Calm_Exit)
            .Finally(&Pet::Any_Finally)
            .Update(&Pet::Calm_Update);
        Fsm->On(Mood::Waking).Enter(&Pet::Slowly);
        Fsm->On(Mood::Dozing).Exit(&Pet::Slowly).Finally(&Pet::Any_Finally);
        // Writes the number of the new mood: Calm 0, Waking 1, Dozing 2, Angry 3. It comes after
        // the Enter handler has ended, so a slow entry writes "slow" before its number.
        Fsm->Changed.Add([this](Mood mood) { Diary += std::to_string(static_cast<int>(mood)) + " "; });
    }

    void Calm_Enter() { Diary += "enter "; }
    void Calm_Exit() { Diary += "exit "; }
    void Calm_Update() { ++Updates; }
    void Any_Finally() { Diary += "finally "; }

    Routine Slowly() {
        co_await Seconds(1);
        Diary += "slow ";
    }

    Handle<StateMachine<Mood>> Fsm;
    std::string Diary;
    int Updates = 0;
};

using CoreTools = EngineTest;

}  // namespace

TEST_F(CoreTools, AStateChangeRunsItsHandlersInOrder) {
    const Handle<Pet> pet = GameObject::Create("pet")->Add<Pet>();
    pet->Fsm->ChangeState(Mood::Calm);
    pet->Fsm->ChangeState(Mood::Calm);
    Step(2);
    pet->SetEnabled(false);
    Step(2);
    // Being disabled holds Updates at 2, but a requested change still runs exit and finally.
    pet->Fsm->ChangeState(Mood::Angry);
    EXPECT_EQ(pet->Diary, "enter 0 exit finally 3 ");
    EXPECT_EQ(pet->Updates, 2);
}

TEST_F(CoreTools, TimedStateChangesRetargetQueueAndOverwrite) {
    struct Case {
        std::vector<Mood> Changes;
        StateTransition LastTransition;
        const char* Diary;
    };
    for (const Case& test : {
             // Dozing is entered at once, and the request for Calm starts its one-second exit.
             // Angry arrives meanwhile and replaces Calm as the target, so "enter 0" never
             // appears. In the second case Waking is still entering: it finishes, and only the
             // latest request follows. Overwrite does not wait for Slowly: Dozing's exit is
             // skipped though its finally runs, and Waking is abandoned before it can write 1.
             Case{{Mood::Dozing, Mood::Calm, Mood::Angry}, StateTransition::Safe, "2 slow finally 3 "},
             Case{{Mood::Waking, Mood::Calm, Mood::Angry}, StateTransition::Safe, "slow 1 3 "},
             Case{{Mood::Dozing, Mood::Waking}, StateTransition::Overwrite, "2 finally slow 1 "},
             Case{{Mood::Waking, Mood::Angry}, StateTransition::Overwrite, "3 "},
         }) {
        const Handle<Pet> pet = GameObject::Create("pet")->Add<Pet>();
        // The last change is recognised by its address, so mood has to stay a reference into
        // Changes.
        for (const Mood& mood : test.Changes)
            pet->Fsm->ChangeState(mood, &mood == &test.Changes.back() ? test.LastTransition : StateTransition::Safe);
        Wait(3);
        EXPECT_EQ(pet->Diary, test.Diary);
        EXPECT_FALSE(pet->Fsm->IsInTransition());
    }
}

TEST_F(CoreTools, ThePoolHandsOutItsOldestLivingSpare) {
    RegisterTemplates({{"Block/empty", [](ObjectRef) {}}, {"spark", [](ObjectRef) {}}});
    ObjectPool pool({true, {{0, "Block/empty", 0, true}}});
    const ObjectRef room = GameObject::Create("room");
    std::vector<ObjectRef> cells;
    for (int count = 0; count < 3; ++count) cells.push_back(pool.GetObeject("Block/empty", Vec3(0), room));
    // Cell 1 goes back twice but must be kept once, otherwise both requests further down could
    // receive it.
    for (const int returned : {0, 1, 1, 2}) pool.InPool("Block/empty", cells[returned]);
    EXPECT_EQ(pool.GetObjectDataByName("Block/empty")->MaxCount, 3);
    EXPECT_FALSE(cells[1]->IsActive());

    cells[0]->Destroy();
    EXPECT_EQ(pool.GetObeject("Block/empty", {1, 2, 3}, room), cells[1]);
    EXPECT_TRUE(cells[1]->IsActive());
    EXPECT_EQ(cells[1]->Parent(), room);
    EXPECT_EQ(cells[1]->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(pool.GetObeject("Block/empty", Vec3(0), room), cells[2]);

    pool.AddFullBlockObjectToPool();
    EXPECT_EQ(GameObject::Require("ObjectPool")->ChildCount(), 4) << "three new spares, and the one being destroyed";
    pool.GetObeject("spark", Vec3(0), room);
    EXPECT_TRUE(pool.IsPooled("spark"));
}

TEST_F(CoreTools, APanelClosedWhileItOpensStaysClosed) {
    const ObjectRef panel = AddRect(AddCanvas("Canvas"), "panel");
    panel->SetLocalScale(0);
    VectorTool::JumpPanelOpen(panel);
    Wait(0.05f);
    // The opening is still under way here, and must not go on to enlarge the panel after the
    // close.
    VectorTool::JumpPanelClose(panel);
    Wait(1);
    EXPECT_EQ(panel->LocalScale().x, 0);

    Time::SetScale(0);
    bool isOpen = false;
    VectorTool::JumpPanelOpen(panel, {.NormalScale = 0.8f, .OnComplete = [&] { isOpen = true; }, .IsRealTime = true});
    // Game time is stopped, so the panel moves only because of IsRealTime. It swells past its
    // target of 0.8 to about 0.96, which is 1.2 times as much, before it settles.
    Wait(0.3f);
    EXPECT_NEAR(panel->LocalScale().x, 0.96f, 0.02f);
    Wait(0.2f);
    EXPECT_TRUE(isOpen);
}

TEST(Tickers, AChainFiresOneTickerACallAndDropsTheExcess) {
    std::string fired;
    TickerSystem chain({{"up", 1.5f, [&] { fired += "u"; }, "down"}, {"down", 0.5f, [&] { fired += "d"; }, "up"}});
    // The 10 seconds fire "up" once and the 8.5 left over are lost. Two quarters then fill the 0.5
    // of "down", and the last second falls short of 1.5.
    for (const float seconds : {10.0f, 0.25f, 0.25f, 1.0f}) chain.FrameTicker(seconds);
    EXPECT_EQ(fired, "ud");
}

TEST(RunLevel, RisesOneLevelACall) {
    LevelData level;
    std::vector<int> thresholds;
    // 450 is past 100, 200 and 400, yet takes three calls to climb them, and then waits at 700.
    // Reaching 700 exactly is enough, and -1 means that no threshold is left.
    for (const int balls : {99, 450, 450, 450, 450, 700, 5000}) {
        level.UpdateBloodNum(balls);
        thresholds.push_back(level.GetNowMaxBloodNumber());
    }
    EXPECT_THAT(thresholds, ElementsAre(100, 200, 400, 700, 700, -1, -1));
}

TEST(Directions, AreMeasuredClockwiseFromUp) {
    using namespace VectorTool;
    constexpr Vec2 Up{0, 1}, Right{1, 0};
    EXPECT_FLOAT_EQ(ClockwiseAngle(Up, -Right), 270);
    EXPECT_FLOAT_EQ(ClockwiseAngle(Up, Up), 360);
    EXPECT_EQ(ToEightDir({1, -0.2f}), Right);
    EXPECT_EQ(ToEightDir({0, 0}), Up);
    // Up holds until somewhere between 44 and 46 degrees, where rounding to the nearest of eight
    // directions would let go at 22.5.
    EXPECT_EQ(ToEightDirForAI(VectorClockwiseRotate(Up, ToPi(44))), Up);
    EXPECT_EQ(ToEightDirForAI(VectorClockwiseRotate(Up, ToPi(46))), EightDir[1]);
    EXPECT_NEAR(RotateTo(Up, Right, 30).x, 0.5f, 1e-5f);
    // The target is only 90 degrees away, so a turn of 120 stops there instead of passing it.
    EXPECT_NEAR(RotateTo(Up, -Right, 120).x, -1, 1e-5f);
    EXPECT_FLOAT_EQ(MyTools::GetRotateAngleVector2(Right, Up), 90);
    // The name gives y first and x second.
    EXPECT_EQ(MyTools::GetPointByStoneName("12,3"), Point(3, 12));
}
