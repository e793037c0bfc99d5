/*
 * Checks easing curves, level labels, the carousel, screen fitting, round images, navigation and
 * click events against fixed numbers. The first four tests call plain functions and objects and
 * need no engine. The SceneWidgets tests run on EngineTest, where frames pass only when a test
 * calls Step or Tap. Work that a widget puts off to a later frame therefore shows only after a
 * Step, so most of them step between acting and checking.
 */
#include "common/style/widgets.h"

#include "core/tools/my_scene_manager.h"
#include "engine/ui/focus.h"
#include "scenes/home/oval_ui.h"
#include "scenes/run/level_text_ctrl.h"
#include "scenes/templates.h"
#include "scenes/ui/circle_image.h"
#include "scenes/ui/easing.h"
#include "scenes/ui/event_components.h"
#include "scenes/ui/irregular_screen_fit_manager.h"
#include "scenes/ui/navigation.h"
#include "scenes/ui/utilities.h"
#include "support/engine_test.h"

namespace Tessimar {
namespace {

namespace Easing = OstraCloudSave::UI::Tween;

TEST(Easing, EveryStyleRunsFromItsStartToItsEnd) {
    using enum Easing::EaseStyle;
    for (int number = 0; number <= static_cast<int>(StrongEaseInOut); ++number) {
        const auto style = static_cast<Easing::EaseStyle>(number);
        const Easing::Ease& ease = Easing::EaseMethods::GetEase(style);
        // The arguments are elapsed time, start, change and duration, so a curve runs from 5 to 5
        // + 10 = 15 over 2.
        EXPECT_NEAR(ease(0, 5, 10, 2), 5, 1e-4) << number;
        // ExpoEaseIn ends a thousandth of the change short: 15 - 10 * 0.001 = 14.99.
        EXPECT_NEAR(ease(2, 5, 10, 2), style == ExpoEaseIn ? 14.99 : 15, 1e-4) << number;
    }
    // The loop above covers every style only while StrongEaseInOut is the last, number 36. A
    // number past either end must give an empty Ease, which tests as false.
    EXPECT_EQ(static_cast<int>(StrongEaseInOut), 36);
    EXPECT_FALSE(Easing::EaseMethods::GetEase(static_cast<Easing::EaseStyle>(37)));
    EXPECT_FALSE(Easing::EaseMethods::GetEase(static_cast<Easing::EaseStyle>(-1)));
}

TEST(Easing, CurvesHaveTheirKnownShapes) {
    using enum Easing::EaseStyle;
    // Values at a quarter of the way from 0 to 1. QuadEaseOut gives 1 - 0.75 * 0.75 = 0.4375,
    // CubicEaseInOut 4 * 0.25 * 0.25 * 0.25 = 0.0625. The Back curves are negative here because
    // they swing behind the start before they move forward.
    const std::pair<Easing::EaseStyle, float> atAQuarter[] = {
        {QuadEaseOut, 0.4375f},     {CubicEaseInOut, 0.0625f},  {BounceEaseOut, 0.47266f},    {BackEaseIn, -0.06414f},
        {BackEaseInOut, -0.09968f}, {ElasticEaseOut, 0.91161f}, {ElasticEaseInOut, 0.01197f}, {ExpoEaseOut, 0.82322f},
    };
    for (const auto& [style, value] : atAQuarter)
        EXPECT_NEAR(Easing::EaseMethods::EasedLerp(Easing::EaseMethods::GetEase(style), 0, 1, 0.25f), value, 1e-4)
            << static_cast<int>(style);
    // With a duration of 0 there is no fraction of time to take. The result must be the third
    // argument itself, 7, and not 2 + 7 = 9.
    EXPECT_EQ(Easing::EaseMethods::FromScalingAnimationCurve([](float t) { return t; })(1, 2, 7, 0), 7);
}

TEST(LevelLabel, NamesFloorAndStep) {
    // With 6 steps to a floor, level 11 is floor (11 - 1) / 6 + 1 = 2, step 5, and each multiple
    // of 6 is a boss. Level 18 = 6 * 3 has a label of its own, and counting goes on after it.
    const std::pair<int, const char*> labels[] = {{1, "1 - 1"},     {6, "1 - boss"}, {11, "2 - 5"},
                                                  {12, "2 - boss"}, {18, ">BOSS<"},  {19, "4 - 1"}};
    for (const auto& [level, label] : labels) EXPECT_EQ(LevelTextCtrl::GetTextFromLevenNum(level, 6, 3), label);
}

TEST(Carousel, PlacesShrinkWithDepthAndPathsCloseTheRing) {
    const OvalUi ring({0, 0, -100}, 75, 90, 8, 5);
    EXPECT_FLOAT_EQ(ring.Elements[0].Scale, 2.3f);
    EXPECT_NEAR(ring.Elements[0].Position.y, 73.3f, 0.01f);
    EXPECT_NEAR(ring.Elements[2].Position.x, 90, 0.01f);
    EXPECT_FLOAT_EQ(ring.Elements[4].AlphaScale, 0.375f);
    // Place 4, across the ring from place 0, shrinks by its alpha and by a further 0.6: 2.3 *
    // 0.375 * 0.6 = 0.5175.
    EXPECT_FLOAT_EQ(ring.Elements[4].Scale, 2.3f * 0.375f * 0.6f);
    for (const auto& place : ring.Elements) {
        ASSERT_EQ(place.ToNextElementPathPositionList.size(), 7u);
        // A path must end exactly on the neighbour's place, without tolerance, or an element would
        // jump when it arrives.
        EXPECT_EQ(place.ToNextElementPathPositionList.back(), place.NextElement->Position);
        EXPECT_EQ(place.ToFrontElementPathPositionList.back(), place.FrontElement->Position);
    }
}

using SceneWidgets = EngineTest;

TEST_F(SceneWidgets, ScreenFitFollowsShapeSceneAndDevice) {
    struct Case {
        Vec2 Screen;
        const char *Model, *Scene;
        int Width, Height;
        float Top, Bottom;
        // Of a panel on a canvas fitted to the screen, and of one off any canvas.
        float PanelScale, LoosePanelScale;
    };
    // The third case tells the two scales apart. The screen's true width is 750 * 720 / 1600 =
    // 337.5, but Home keeps a canvas 376 wide. A panel on the fitted canvas scales by 337.5 / 360,
    // a loose one by 376 / 360.
    const Case cases[] = {
        {{1080, 1920}, "Desktop", SceneName::Menu, 361, 640, 0, 0, 1, 1},
        {{1080, 2160}, "Desktop", SceneName::Menu, 376, 750, 31.25f, 0, 375.0f / 360, 376.0f / 360},
        {{720, 1600}, "Desktop", SceneName::Home, 376, 750, 30.94f, 0, 337.5f / 360, 376.0f / 360},
        {{1125, 2436}, "iPhone10,3", SceneName::Game, 347, 750, 40.64f, 31.4f, 0.962f, 347.0f / 360},
        {{1200, 1920}, "Desktop", SceneName::Game, 401, 640, 0, 0, 1, 1},
    };
    for (const Case& test : cases) {
        DeviceInfo device = Device::Info();
        device.ScreenSize = test.Screen;
        device.Model = test.Model;
        Device::Configure(device);
        // An empty builder stands for the scene, since only its name matters to the fit.
        Scenes::Register(test.Scene, [] {});
        Scenes::Load(test.Scene);
        Step(2);

        auto& screen = IrregularScreenFitManager::Instance();
        // One instance serves all the cases, because singletons are reset only after the whole
        // test. Init comes after the device and the scene are set, so that it measures the new
        // ones.
        screen.Init();
        SCOPED_TRACE(test.Screen.y);
        EXPECT_EQ(screen.UiCanvasSizeWidth, test.Width);
        EXPECT_EQ(screen.UiCanvasSizeHeight, test.Height);
        EXPECT_NEAR(screen.UpNotchUiCanvasHeight, test.Top, 0.01f);
        EXPECT_NEAR(screen.DownNotchUiCanvasHeight, test.Bottom, 0.01f);
        const ObjectRef canvas = AddCanvas("Canvas");
        screen.FitCanvases({"Canvas"});
        EXPECT_NEAR(IrregularScreenFitManager::GetPanelScale(AddRect(canvas, "Panel", {{0, 0}, {320, 440}})),
                    test.PanelScale, 0.001f);
        EXPECT_NEAR(IrregularScreenFitManager::GetPanelScale(GameObject::Create("Loose")), test.LoosePanelScale,
                    0.001f);
        // Canvases are fitted by name, so this one must not stay beside the next case's "Canvas".
        canvas->Destroy();
    }
}

TEST_F(SceneWidgets, CircleClosesOnlyWhenFullAndARingHasAHole) {
    const auto circle = AddRect(AddCanvas("Canvas"), "Circle", {{0, 0}, Vec2(100)})->Add<CircleImage>();
    // The counts fit a circle of 20 segments. An open arc draws one slice fewer than the segments
    // it reaches: 0.5 * 20 = 10 gives 9, and 0.99 * 20 = 19.8 gives 19 - 1 = 18. Only a full
    // circle draws all 20.
    for (const auto& [fill, slices] : {std::pair{0.05f, 0u}, {0.5f, 9u}, {0.99f, 18u}, {1.0f, 20u}}) {
        circle->UpdateFillCenter(fill);
        EXPECT_EQ(circle->BuildMesh().Triangles.size(), 3 * slices) << fill;
    }
    circle->fill = false;
    circle->SetSprite("white");
    // The radius is 50. The first point lies on the band, the second in the hole, and the third
    // inside the square but about 68 from the centre, so outside the circle.
    EXPECT_TRUE(circle->IsHit({47, 1}));
    EXPECT_FALSE(circle->IsHit({10, 1}));
    EXPECT_FALSE(circle->IsHit({48, 48}));
}

TEST_F(SceneWidgets, NavigationLinksTheNearestControlInEachCone) {
    const ObjectRef canvas = AddCanvas("Canvas");
    std::vector<ObjectRef> objects;
    for (const Vec2& at : {Vec2(0, 0), {120, 0}, {60, 5}, {-80, 80}, {0, -100}})
        objects.push_back(Style::AddCard(canvas, "Control", {at, Vec2(40)})->Object);
    // The fifth object gets no Button, so it must not be linked although it lies straight below
    // the first.
    for (int i = 0; i < 4; ++i) objects[i]->Add<Button>();

    UINavigationLibrary::CalculateNavigation(objects, 15);
    using Targets = decltype(Navigation::Targets);
    // The fourth slot is the right. The control at (60, 5) is about 5 degrees off the axis and
    // nearer than the one at (120, 0), so it wins.
    EXPECT_EQ(objects[0]->Get<Button>()->Navigation.Targets, (Targets{{{}, {}, {}, objects[2]->Get<Button>()}}));
    // From (-80, 80) the others are all more than 20 degrees off an axis, outside the cone of 15,
    // so nothing is linked.
    EXPECT_EQ(objects[3]->Get<Button>()->Navigation.Targets, Targets{});
}

TEST_F(SceneWidgets, SelectingFramesTheControlAFrameLater) {
    RegisterSceneTemplates();
    const ObjectRef button = Style::AddButton(AddCanvas("Canvas"), "Button", {{0, 0}, {120, 50}}, "confirm")->Object;
    const auto manager = UiNavigationManager::Inst();
    manager->Select(button, false);
    // Select only asks for the focus; it moves in a later frame.
    EXPECT_FALSE(Focus::Selected());
    Step(2);
    EXPECT_EQ(Focus::Selected(), button);
    EXPECT_EQ(Common::GetGameObjectPath(manager->heightlightInst->Parent()), "Canvas/Button");
    EXPECT_EQ(manager->heightlightInst->Rect()->Size(), Vec2(120, 50));

    manager->Select({}, false);
    Step(2);
    // The frame is kept and hidden, not destroyed, so the handle can still be read here.
    EXPECT_FALSE(manager->heightlightInst->IsActive());
}

TEST_F(SceneWidgets, ALaterRegistrationReplacesTheEarlierOne) {
    const ObjectRef pad = Style::AddBlocker(AddCanvas("Canvas"), "Pad")->Object;
    std::string heard;
    const auto events = pad->Add<ClickEventComponent>();
    events->RegisterDownAction([&] { heard += "first "; });
    events->RegisterDownAction([&] { heard += "down "; });
    events->RegisterClickAction([&] { heard += "click"; });
    Step();
    Tap(pad);
    // Down is heard when the finger lands and click when it lifts. The second down action took the
    // first one's place, so "first " is missing.
    EXPECT_EQ(heard, "down click");
}

}  // namespace
}  // namespace Tessimar
