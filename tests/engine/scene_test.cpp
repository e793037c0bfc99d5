/*
 * Checks the order and the lifetime of objects, scenes, routines, tasks and tweens, mostly through
 * a journal of strings that callbacks write to. The fixture owns the journal, and the witnesses
 * and lambdas of a test append to it. Comparing it whole shows a step that is missing, doubled or
 * out of place. Frames run when a test steps or waits, so whatever is set up between two steps
 * falls into the same frame. Tests of lifetime keep their handles past the end of the object and
 * ask them whether it still lives.
 */
#include <gmock/gmock.h>

#include "engine/task/task.h"
#include "support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using Journal = std::vector<std::string>;

// Writes down every step it is given, and runs `Hook` in each.
struct Witness : Component {
    Witness(Journal& journal, std::string name) : Entries(journal), Name(std::move(name)) {}

    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& step) {
        // The entry is written before the hook runs, so a step whose hook throws is still in the
        // journal.
        Entries.push_back(Name + " " + step);
        if (Hook) Hook(step);
    }

    // Refers to the fixture's journal, which must outlive the witness.
    Journal& Entries;
    std::string Name;
    std::function<void(const std::string&)> Hook;
};

struct Plain : Tracked {};

class SceneTest : public EngineTest {
protected:
    Handle<Witness> AddWitness(const std::string& name, ObjectRef parent = {}) {
        return GameObject::Create(name, parent)->Add<Witness>(Entries, name);
    }

    // Load only asks for the swap; the frame after it carries it out.
    void SwapScene() {
        Scenes::Register("Empty", [] {});
        Scenes::Load("Empty");
        Step();
    }

    Journal Entries;
};

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
    const auto witness = AddWitness("a");
    witness->Object->After(0, [&] { Entries.push_back("tween"); });
    // The journal is a parameter and not a capture: captures live in the lambda object, which is
    // gone once this statement ends, while the parameters are kept in the coroutine's frame.
    witness->StartRoutine([](Journal& entries) -> Routine {
        co_await NextFrame();
        entries.push_back("routine");
    }(Entries));
    // Asked for before the frame, yet carried out at its end, so "a destroy" comes last and the
    // other steps still run.
    witness->Object->Destroy();
    // Long enough for one fixed step and too short for two.
    Runtime::Step(0.025f);
    EXPECT_THAT(Entries,
                ElementsAre("a create", "a start", "a fixed", "a update", "routine", "tween", "a late", "a destroy"));
}

TEST_F(SceneTest, ADestroyedObjectIsReadableUntilTheFrameEndsAndItsHandlesNeverComeBack) {
    const ObjectRef parent = GameObject::Create("parent"), child = GameObject::Create("child", parent);
    parent->Destroy();
    // Destroying twice must do no more than destroying once.
    parent->Destroy();
    EXPECT_EQ(child->Name(), "child");
    Step();

    // Made straight after the others died, so that a place used again would be theirs. An old
    // handle must not come to life on a new object.
    const ObjectRef successors[] = {GameObject::Create("x"), GameObject::Create("y")};
    EXPECT_FALSE(child);
    EXPECT_EQ(parent, nullptr);
    EXPECT_NE(parent, successors[0]);
    EXPECT_THROW(child->Name(), DeadHandleError);
}

TEST_F(SceneTest, CreationWaitsForTheTemplateAndForActivationAndStartRunsOnce) {
    RegisterTemplates({{"Thing/two", [&](ObjectRef object) {
                            // The handle is captured by value because the hook outlives this call.
                            // The position is checked from the create step on, so the object must
                            // be placed before its components are created.
                            object->Add<Witness>(Entries, "first")->Hook = [=](const std::string&) {
                                EXPECT_EQ(object->Position(), Vec3(1, 2, 3));
                            };
                            // Creation waits until the template is done, so an object switched off
                            // here is not created until it is first activated.
                            AddWitness("hidden", object)->Object->SetActive(false);
                        }}});
    const ObjectRef object = Instantiate("Thing/two", {1, 2, 3});
    EXPECT_THAT(Entries, ElementsAre("first create"));
    EXPECT_EQ(GameObject::Find("Thing/two"), object);
    EXPECT_FALSE(GameObject::Find("hidden"));

    for (int round = 0; round < 2; ++round) {
        object->RequireChild("hidden")->SetActive(true);
        Step();
        object->RequireChild("hidden")->SetActive(false);
    }
    // Counted rather than compared whole, because the first witness writes its own steps in these
    // frames too.
    EXPECT_EQ(std::ranges::count(Entries, "hidden create"), 1);
    EXPECT_EQ(std::ranges::count(Entries, "hidden start"), 1);
    EXPECT_THROW(Instantiate("Thing/missing"), std::runtime_error);
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    AddWitness("thrower")->Hook = [](const std::string& step) {
        // A call through an empty handle throws.
        if (step == "update") ObjectRef()->Name();
    };
    AddWitness("next")->Object->After(0, [] { throw std::runtime_error("on purpose"); });
    Step();
    ExpectErrors(2);
    // "next update" shows that the components after the failing one still ran, and "thrower late"
    // that the failing one stays in the frame.
    EXPECT_THAT(Entries, testing::IsSupersetOf({"next update", "thrower late"}));
}

TEST_F(SceneTest, ASwapEndsWhatTheSceneOwnsAndSparesTheRest) {
    const ObjectRef kept = GameObject::Create("kept"), stored = GameObject::Create("stored");
    kept->KeepAcrossScenes();
    stored->StoreAcrossScenes();
    const ObjectRef ordinary = GameObject::Create("ordinary");
    // These last a second and the swap takes one frame, so a tween that is gone was ended by the
    // swap and did not run out.
    const Tween onKept = kept->After(1, {}), onStored = stored->After(1, {}), loose = Tweens::DelayedCall(1, {});
    const Handle<Plain> forScene = MakeForScene<Plain>(), forRun = MakeForRun<Plain>();
    SwapScene();
    EXPECT_TRUE(kept && stored && forRun && onKept.IsAlive());
    // Of the two objects that survive, the stored one loses its tween and the kept one does not.
    EXPECT_FALSE(ordinary || forScene || onStored.IsAlive() || loose.IsAlive());

    EndRun();
    // The end of the run alone destroys nothing; the objects made for the run go with the next
    // swap.
    EXPECT_TRUE(forRun);
    SwapScene();
    EXPECT_FALSE(forRun);
}

TEST_F(SceneTest, AHeldLoadWaitsAndThenCreatesAndStartsTheSceneInOneFrame) {
    Scenes::Register("Next", [&] {
        AddWitness("a");
        AddWitness("b");
    });
    Scenes::FirstSceneCreated().Add([&] { Entries.push_back("hook"); });
    const auto load = Scenes::Load("Next");
    // Set before the next frame, so that the load is held from the start. Its progress then stops
    // at 0.9.
    load->AllowActivation = false;
    Step(3);
    EXPECT_FLOAT_EQ(load->Progress, 0.9f);
    load->AllowActivation = true;
    Step();
    // The hook falls between the last create and the first start. No update follows in this frame.
    EXPECT_THAT(Entries, ElementsAre("a create", "b create", "hook", "a start", "b start"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementUnlessToldOtherwise) {
    const ObjectRef parent = GameObject::Create("Room/parent"), child = GameObject::Create("child");
    parent->SetPosition({1, 0, 5});
    parent->SetLocalScale(2);
    parent->SetLocalRotation(90);
    child->SetPosition({1, 4, 1});
    child->SetParent(parent);
    // From the parent, the child is at (0, 4, -4). Turned back by 90 degrees that is (4, 0, -4),
    // and the scale of 2 halves x and y to (2, 0). Depth is not scaled and stays -4.
    EXPECT_NEAR(glm::distance(child->LocalPosition(), Vec3(2, 0, -4)), 0, 1e-5);
    EXPECT_EQ(child->LocalScale(), Vec3(0.5f));

    const ObjectRef top = GameObject::Create("top");
    parent->SetParent(top, false);
    // The parent's own name contains a slash, so the path cannot simply be split at every slash.
    EXPECT_EQ(top->Child("Room/parent/child"), child);
    // The child is below `top` already, so this would close a circle.
    EXPECT_THROW(top->SetParent(child), std::logic_error);
}

Routine Count(int& count) {
    // The count goes up after each wait, so it is 2 after one second. The caller's integer must
    // outlive the routine.
    for (;; ++count) co_await Seconds(0.5f);
}

Routine CountInside(int& count) {
    // Waits on an inner routine, so that stopping the owner has to stop both.
    co_await Count(count);
}

TEST_F(SceneTest, ARoutineOutlastsDisablingButNotDeactivationAndWaitsOnScaledTime) {
    int count = 0;
    const auto owner = AddWitness("owner");
    owner->StartRoutine(CountInside(count));
    owner->SetEnabled(false);
    Wait(1);
    EXPECT_EQ(count, 2);
    Time::SetScale(0);
    Wait(1);
    Time::SetScale(1);
    owner->Object->SetActive(false);
    // Switched on again at once, with no frame between, and the routine must still be gone. The
    // last check covers the second at scale zero as well.
    owner->Object->SetActive(true);
    Wait(1);
    EXPECT_EQ(count, 2);
}

Task<int> AnswerOrTimeOut(Task<int> answer) {
    const Task<> timeOut = Delay(1);
    const Task<int> first = WhenAny(answer, timeOut);
    // The winner is its place among the arguments: 0 for the answer, 1 for the time-out.
    const int winner = co_await first;
    if (winner == 1) throw std::runtime_error("too late");
    co_return answer.Result();
}

TEST_F(SceneTest, ATaskCarriesTheFirstResultOrItsExceptionOnRealTime) {
    Time::SetScale(0);
    const Completion<int> answered, silent;
    const Task<int> inTime = AnswerOrTimeOut(answered.GetTask()), late = AnswerOrTimeOut(silent.GetTask());
    Wait(0.5f);
    EXPECT_TRUE(answered.TrySetResult(7));
    EXPECT_FALSE(answered.TrySetResult(8));
    // No frame has run since the result was set, so the waiting task goes on within TrySetResult.
    // The refused second result leaves the 7 in place.
    EXPECT_EQ(inTime.Result(), 7);
    EXPECT_FALSE(late.IsDone());
    // Brings the time to 1.1 seconds, past the time-out of 1, although the scale is zero.
    Wait(0.6f);
    EXPECT_THROW(late.Result(), std::runtime_error);
}

using TweenTest = SceneTest;

TEST_F(TweenTest, StartValuesAreReadAfterTheDelayAndOneAxisIsWrittenAlone) {
    const ObjectRef object = GameObject::Create("object");
    object->Tweens().MoveX(10, 1).Delay(0.5f);
    Wait(0.25f);
    object->SetPosition({2, 7, 0});
    Wait(0.75f);
    // The move starts at 0.5 seconds from x = 2, so at 1 second it is half done. The curve gives
    // 0.75 there, and 2 + 8 * 0.75 = 8. A start read at creation would give 7.5.
    EXPECT_NEAR(object->Position().x, 2 + 8 * 0.75f, 1e-3) << "half way on the default curve";
    EXPECT_EQ(object->Position().y, 7);
}

TEST_F(TweenTest, KillAndPauseReachOnlyWhatTheTargetHasAtThatMoment) {
    const ObjectRef object = GameObject::Create("object"), child = GameObject::Create("child", object);
    const auto note = [&](const char* entry) { return [this, entry] { Entries.push_back(entry); }; };
    object->After(0.1f, note("killed"));
    child->After(0.1f, note("child"));
    object->Add<SpriteRenderer>()->Tweens().Fade(0, 0.2f).OnComplete(note("renderer"));
    // Reaches neither the child's tween nor the renderer's, though both belong to the same object
    // tree.
    object->Tweens().Kill();
    object->After(0.1f, note("paused"));
    object->Tweens().Pause();
    object->After(0.3f, note("later"));
    // Switching the object off does not hold its tweens, so "later" still comes during the wait.
    object->SetActive(false);
    Wait(1);
    object->Tweens().Resume();
    Wait(0.1f);
    EXPECT_THAT(Entries, ElementsAre("child", "renderer", "later", "paused"));
}

TEST_F(TweenTest, InstantTweensCompleteNextFrameInOrderAndKillAllWorksInsideOne) {
    Tweens::DelayedCall(0, [&] { Entries.push_back("first"); });
    // A negative delay counts as none. The kill takes the tween below before its turn in the same
    // frame, while the one made after it runs in the next, hence two steps.
    Tweens::DelayedCall(-1, [&] {
        Tweens::KillAll();
        Tweens::DelayedCall(0, [&] { Entries.push_back("made after the kill"); });
    });
    Tweens::DelayedCall(0, [&] { Entries.push_back("killed"); });
    EXPECT_THAT(Entries, ElementsAre());
    Step(2);
    EXPECT_THAT(Entries, ElementsAre("first", "made after the kill"));
}

TEST_F(TweenTest, SequencesLoopAndOnlyUnscaledTweensRunWhileTimeStands) {
    const ObjectRef object = GameObject::Create("object");
    int passes = 0;
    Sequence(object)
        .Append(object->Tweens().MoveX(4, 0.5f).Ease(Ease::Linear))
        .Join(object->Tweens().Rotate(720, 0.5f))
        .Append(object->Tweens().MoveY(2, 0.5f).Ease(Ease::Linear))
        .Loops(2, LoopMode::BackAndForth)
        .OnLoop([&] { ++passes; })
        .Unscaled();
    const Tween scaled = object->After(0, {});
    Time::SetScale(0);
    Wait(1.25f);
    // A pass takes 1 second, since the turn runs beside the first move. At 1.25 the second pass is
    // 0.25 into its way back, so y has gone from 2 to 1 and x is still 4. The angle is kept as 720
    // and not wrapped.
    EXPECT_NEAR(glm::distance(object->Position(), Vec3(4, 1, 0)), 0, 1e-3);
    EXPECT_EQ(object->LocalRotation(), 720);
    Wait(1);
    EXPECT_NEAR(glm::length(object->Position()), 0, 1e-3);
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(scaled.IsAlive());
}

}  // namespace
