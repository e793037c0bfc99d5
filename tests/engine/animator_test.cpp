/*
 * Plays small animation controllers on a sprite and checks the pose, frame and state that result
 * after a known time. The fixture puts a picture and an animator on one object: the animator
 * writes to the picture's Pose and Sprite, and the object's own scale stays untouched. Further
 * tests walk through the defined controllers to check their data, and the last one samples curves
 * directly.
 */
#include "engine/render/animation.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Definitions outlive a single test, so the controller is defined only when it is not
        // there yet.
        if (!Animator::HasController("Test/Blob"))
            Animations::Define(R"({"Test/Blob": {"default": "idle", "states": {
            "idle": {"length": 1, "scale": [[0, 1, 1], [0.5, 2, 1], [1, 1, 1]]},
            "flash": {"length": 0.5, "frames": ["white", "fx_dot"], "next": "idle"},
            "fade": {"length": 1, "loop": false, "alpha": [[0, 1], [1, 0]]}}}})");
        object = GameObject::Create("Blob");
        picture = object->Add<SpriteRenderer>("fx_ring");
        animator = object->Add<Animator>("Test/Blob");
    }

    ObjectRef object;
    Handle<SpriteRenderer> picture;
    Handle<Animator> animator;
};

TEST_F(AnimatorTest, TheDefaultStateLoopsAndPosesOnlyThePicture) {
    // One and a half rounds of the one-second loop end on its middle key, where x is 2.
    Wait(1.5f);
    EXPECT_NEAR(picture->Pose.Scale.x, 2, 0.02f);
    EXPECT_EQ(picture->Sprite.Name(), "fx_ring");
    EXPECT_EQ(object->LocalScale(), Vec3(1));

    animator->SetEnabled(false);
    Step();
    EXPECT_EQ(picture->Pose.Scale, Vec2(1));
}

TEST_F(AnimatorTest, FramesShareTheLengthAndTheNextStateFollows) {
    animator->Play("flash");
    // Two frames share 0.5 seconds, 0.25 each: white at 0.2, fx_dot at 0.4, and idle has taken
    // over by 0.6.
    Wait(0.2f);
    EXPECT_EQ(picture->Sprite.Name(), "white");
    Wait(0.2f);
    EXPECT_EQ(picture->Sprite.Name(), "fx_dot");
    Wait(0.2f);
    EXPECT_EQ(animator->State(), "idle");

    object->SetActive(false);
    // White is the first frame of "flash", so activation starts again from the state last played
    // and not from idle, which followed it.
    object->SetActive(true);
    Step();
    EXPECT_EQ(picture->Sprite.Name(), "white");
}

TEST_F(AnimatorTest, PlayLetsARunningStateGoOnAndReplaysAFinishedOne) {
    animator->Speed = 2;
    animator->Play("fade");
    Wait(0.25f);
    // At double speed, 0.25 seconds bring the fade to its middle. This Play must not restart it:
    // alpha goes on to just below 0.5, where a restart would show nearly 1.
    animator->Play("fade");
    Step();
    EXPECT_NEAR(picture->Pose.Alpha, 0.47f, 0.05f);
    Wait(1);
    EXPECT_EQ(picture->Pose.Alpha, 0);

    // The fade has ended, so Play begins it anew. With time stopped it stays at alpha 1, until
    // IsUnscaled lets 0.25 seconds at double speed take it half way.
    animator->Play("fade");
    Time::SetScale(0);
    Wait(0.25f);
    EXPECT_EQ(picture->Pose.Alpha, 1);
    animator->IsUnscaled = true;
    Wait(0.25f);
    EXPECT_NEAR(picture->Pose.Alpha, 0.5f, 0.05f);
}

TEST_F(AnimatorTest, WhatIsMissingOrMalformedIsAnError) {
    animator->Play("dance");
    EXPECT_EQ(animator->State(), "idle");
    Animations::Define(R"({"Test/Astray": {"states": {"a": {"length": 1, "next": "b"}}},
                           "Test/Instant": {"states": {"a": {"length": 0}}}})");
    animator->SetController("Test/Astray");
    Step();
    ExpectErrors(4);
}

TEST_F(AnimatorTest, EveryFrameOfEveryControllerIsASprite) {
    for (const auto& [path, controller] : Animations::All())
        for (const auto& [name, state] : controller.States)
            for (const std::string& frame : state.Frames) EXPECT_TRUE(Sprite::Find(frame)) << path << ": " << frame;
}

// Creatures breathe, bob or blink while nothing happens to them: their resting state is never a still picture.
TEST_F(AnimatorTest, EveryCreatureMovesInItsDefaultState) {
    int creatures = 0;
    for (const auto& [path, controller] : Animations::All()) {
        if (!std::ranges::any_of(
                std::initializer_list<std::string_view>{"Monster/", "Girl/", "RoleFace/", "Rescue/", "Store/Seller"},
                [&](std::string_view prefix) { return path.starts_with(prefix); }))
            continue;
        ++creatures;
        // The pointer is used below, so a default state that is not found has to end the test
        // here.
        const AnimationState* state = controller.Find(controller.Default);
        ASSERT_TRUE(state) << path;
        const Pose rest = state->PoseAt(0);
        bool moves = state->Frames.size() > 1;
        // Progress 1 is left out because a loop usually ends in the pose it began with.
        for (const float progress : {0.2f, 0.4f, 0.6f, 0.8f}) {
            const Pose pose = state->PoseAt(progress);
            moves = moves || pose.Scale != rest.Scale || pose.Offset != rest.Offset || pose.Rotation != rest.Rotation ||
                    pose.Alpha != rest.Alpha;
        }
        EXPECT_TRUE(moves) << path << " stands still in " << controller.Default;
    }
    // Without this, prefixes that match no controller would let the test pass with nothing
    // checked.
    EXPECT_GT(creatures, 30);
}

TEST(CurveTest, SpinsEvenlyAndNeverOvershoots) {
    // Both halves climb at the same rate, so a quarter of the way to 180 is 45. Easing in at the
    // first key would give less.
    EXPECT_NEAR(Curve({{0, 0}, {0.5f, 180}, {1, 360}}).At(0.125f), 45, 0.01f);

    const Curve jump({{0, 0}, {0.1f, 0.9f}, {0.8f, 1}, {1, 0}});
    // Being within 0.5 of 0.5 means staying between 0 and 1, the lowest and highest keys, even
    // after the steep rise to 0.9.
    for (float time = 0; time <= 1; time += 0.01f) EXPECT_NEAR(jump.At(time), 0.5f, 0.5001f) << time;
}

}  // namespace
