// A sample scene with every widget and every kind of renderer, worked by fingers, keys and a gamepad.
// Set TESSIMAR_SAMPLE_PICTURES to a folder to have its pictures written there.
#include <SDL.h>

#include <cstdlib>

#include "common/style/widgets.h"
#include "engine/device/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "engine/ui/focus.h"
#include "host/key_router.h"
#include "host/window_input.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

// Builds one scene in SetUp and gives the tests handles to its widgets. The base SetUp has to come
// first, and the closing Step runs a frame over the new objects before a test asks for their
// bounds. The tests rely on the layout: Main and Other share a row, and the list lies at the
// bottom of the panel.
class SampleScene : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Focus::SetFrame("ui_focus");
        BuildWorld();
        BuildWidgets();
        Step();
    }

    void BuildWorld() {
        Eye = GameObject::Create("Camera")->Add<Camera>();
        Eye->OrthographicSize = 2.2f;
        Eye->Background = Palette::Dusk;

        const auto at = [](float x) {
            const ObjectRef object = GameObject::Create("exhibit");
            object->SetPosition({x, 1.8f, 0});
            return object;
        };
        at(-0.8f)->Add<SpriteRenderer>("bloodBall");
        const ObjectRef role = at(-0.4f);
        role->Add<SpriteRenderer>();
        role->Add<Animator>("RolePanelUI")->Play("AngelPanel");
        at(0.1f)->Add<Particles>(ParticleStyle{.Sprite = "fx_star", .StartColor = Palette::Gold, .Rate = 30});
        at(0)->Add<LineRenderer>(0.03f, Palette::Diamond)->Points = {{0.5f, 1.6f, 0}, {0.7f, 2, 0}, {1, 1.7f, 0}};
    }

    void BuildWidgets() {
        using namespace Style;
        Sheet = AddCanvas("Canvas");
        const ObjectRef panel = AddPanel(Sheet, "Panel", {{0, -50}, {280, 500}});
        AddLabel(panel, "Words", {{0, 196}, {250, 70}}, "", Paragraph)
            ->SetContent(
                "Rich text <b>wraps</b> in <color=#FFC93C>English</color> <sprite=bloodBall> 也能在中文里"
                "自动换行，标点不会落在行首。<link=more>More</link>");
        Main = AddButton(panel, "Main", {{-62, 130}, {116, 48}}, "confirm", ButtonKind::Main);
        Other = AddButton(panel, "Other", {{62, 130}, {116, 48}}, "give_up");
        Main->OnClick.Add([this] { ++MainClicks; });
        Other->OnClick.Add([this] { ++OtherClicks; });
        Tick = AddToggle(panel, "Tick", {{-40, 76}, {160, 44}}, "confirm");
        AddIconToggle(panel, "Round", {{96, 76}, {44, 44}}, "ui_check");
        Amount = AddSlider(panel, "Amount", {{0, 30}, {240, 44}});
        Field = AddTextField(panel, "Field", {{-62, -20}, {116, 44}}, "confirm");
        Choice = AddDropdown(panel, "Choice", {{62, -20}, {116, 44}});
        Choice->SetOptions({"One", "Two"});
        AddProgressBar(panel, "Progress", {{0, -60}, {240, 14}})->SetValue(0.6f);
        List = AddScrollView(panel, "List", {{0, -155}, {250, 150}});
        // Twenty-four tiles of 50 by 50 need 60000 square units and the view has 250 by 150, or
        // 37500, so there is always something to scroll. Four across take 4 * 50 + 3 * 8 = 224
        // units, which makes six rows.
        List->Content->Add<GridLayout>(Vec2(50), Vec2(8))->FitsHeight = true;
        for (int i = 0; i < 24; ++i)
            AddIconButton(List->Content, fmt::format("Tile{}", i), {}, "ui_right")->OnClick.Add([this] {
                // The tiles share one count, so it tells that a tile was pressed but not which
                // one.
                ++TileClicks;
            });
    }

    // In screen coordinates, as the queued touches are.
    static Vec2 Middle(const ObjectRef& object) { return object->Rect()->ScreenBounds().Center(); }

    // Near the left end of the button, clear of its caption.
    static bool IsGoldAt(const Bitmap& picture, const ObjectRef& button) {
        const Bounds bounds = button->Rect()->ScreenBounds();
        const Vec2 at = glm::mix(bounds.Min, bounds.Max, Vec2(0.08f, 0.5f));
        // Screen y grows upwards while the rows of the picture run down, so y is taken from the
        // height. In a picture of 720 by 1280, the point (100, 300) is in row 980 and its bytes
        // begin at 4 * (980 * 720 + 100). The index is not checked, so the button must lie within
        // the picture.
        const auto* pixel = &picture.Pixels[4 * ((picture.Height - int(at.y)) * picture.Width + int(at.x))];
        // The limits leave room for small differences in drawing. White fails on blue, and red
        // fails on green.
        return pixel[0] > 240 && pixel[1] > 180 && pixel[2] < 60;
    }

    // A window on the sample's canvas: a shade over the whole screen, and a gold button that counts its clicks.
    Handle<Window> AddWindow(const std::string& name, int& clicks) {
        // The button is named after its window, so that a test finds it by "<name>Answer".
        // `clicks` is captured by reference and must outlive the window.
        const ObjectRef window = AddRect(Sheet, name);
        Style::AddBlocker(window, "Shade");
        Style::AddButton(window, name + "Answer", {{0, 0}, {116, 48}}, "confirm", Style::ButtonKind::Main)
            ->OnClick.Add([&clicks] { ++clicks; });
        return window->Add<Window>();
    }

    // Runs a frame after queueing, so that each phase of a touch arrives in a frame of its own.
    void Finger(int finger, TouchPhase phase, Vec2 position) {
        Input::QueueTouch(finger, phase, position);
        Step();
    }

    Handle<Camera> Eye;
    ObjectRef Sheet;
    Handle<Button> Main, Other;
    Handle<Toggle> Tick;
    Handle<Slider> Amount;
    Handle<TextField> Field;
    Handle<Dropdown> Choice;
    Handle<ScrollView> List;
    int MainClicks = 0, OtherClicks = 0, TileClicks = 0;
};

TEST_F(SampleScene, TwoFingersWorkAtOnceAndEachStaysWithWhatItPressed) {
    Finger(1, TouchPhase::Began, Middle(Amount->Object));
    Finger(2, TouchPhase::Began, Middle(Main->Object));
    // The right edge of the screen is far past the slider's end, so the value must stop at 1. The
    // second finger is still down on Main meanwhile, and must still click it when it lifts.
    Finger(1, TouchPhase::Moved, {Device::ScreenSize().x, Middle(Other->Object).y});
    EXPECT_EQ(Amount->Value(), 1);
    Finger(2, TouchPhase::Ended, Middle(Main->Object));
    EXPECT_EQ(MainClicks, 1);

    // The slider follows its finger to where it lifts, over another button that it never pressed.
    Finger(1, TouchPhase::Ended, Middle(Other->Object));
    // Other's middle is at x = 62 and the slider is 240 wide around 0, so the finger lifts past
    // the slider's middle but short of its end.
    EXPECT_GT(Amount->Value(), 0.5f);
    EXPECT_LT(Amount->Value(), 1);
    EXPECT_EQ(OtherClicks, 0);
}

TEST_F(SampleScene, ACoverStopsFingersUnlessItIsAtScaleZero) {
    const ObjectRef cover = Style::AddBlocker(Sheet, "Cover", Colors::Clear)->Object;
    Tap(Tick->Object);
    EXPECT_FALSE(Tick->IsOn());
    // The cover stays active; at scale zero it has no area left to catch a finger. Had the first
    // tap gone through as well, this second one would switch the toggle off again.
    cover->SetLocalScale(0);
    Tap(Tick->Object);
    EXPECT_TRUE(Tick->IsOn());
}

// As the colour slider does, a canvas above the sample's covers the screen.
TEST_F(SampleScene, AWindowLiesOverHigherCanvasesAndTakesTheFingerAndTheFocus) {
    // Order 1 puts this canvas over the sample's own, which holds the window.
    Style::AddBlocker(AddCanvas("Above", 1), "Cover", Palette::Night);
    int answers = 0;
    AddWindow("Question", answers);
    const ObjectRef answer = GameObject::Require("QuestionAnswer");
    Focus::Show();
    Step();
    EXPECT_EQ(Focus::Selected(), answer);
    Focus::Submit();
    Step();
    EXPECT_EQ(answers, 1);
    Tap(answer);
    EXPECT_EQ(answers, 2);
    // The cover is in another colour, so gold here shows that the window is also drawn over it,
    // not just reached first.
    EXPECT_TRUE(IsGoldAt(OpenDisplay()->Capture(), answer));

    // Switched off, it leaves the cover on top again.
    answer->Parent()->SetActive(false);
    Tap(Main->Object);
    EXPECT_EQ(MainClicks, 0);
}

TEST_F(SampleScene, AWindowThatComesUnaskedWaitsBeneathTheOpenOnes) {
    int questionAnswers = 0, limitAnswers = 0;
    const auto question = AddWindow("Question", questionAnswers);
    const auto limit = AddWindow("Limit", limitAnswers);
    const ObjectRef questionAnswer = GameObject::Require("QuestionAnswer");
    const ObjectRef limitAnswer = GameObject::Require("LimitAnswer");
    // Limit was added last and would lie on top. Both answers sit in the middle of the same
    // canvas, so the count that rises tells which window is uppermost.
    limit->OpenUnasked();
    Tap(questionAnswer);
    EXPECT_EQ(questionAnswers, 1);

    // A closed window keeps its place, but an unasked one no longer waits for it. One that opens again is on top.
    question->Close();
    limit->OpenUnasked();
    Tap(limitAnswer);
    EXPECT_EQ(limitAnswers, 1);
    question->Open();
    Tap(questionAnswer);
    EXPECT_EQ(questionAnswers, 2);
}

TEST_F(SampleScene, DraggingAListScrollsItWithoutClickingAndClippedTilesCatchNothing) {
    // Read before the drag, since the tile moves away with the list's content.
    const Vec2 tile = Middle(GameObject::Require("Tile5"));
    Finger(0, TouchPhase::Began, tile);
    Finger(0, TouchPhase::Moved, tile + Vec2(0, 150));
    Finger(0, TouchPhase::Ended, tile + Vec2(0, 150));
    // The position is 1 at the top of the list and falls to 0 at its end.
    EXPECT_LT(List->VerticalPosition(), 1);
    // Tile1 was in the top row and has been scrolled out of the view. The one check below covers
    // both the drag, which must not click, and this tap on a clipped tile.
    Tap(GameObject::Require("Tile1"));
    EXPECT_EQ(TileClicks, 0);
}

TEST_F(SampleScene, FieldsEditByCharacterAndADropdownChooses) {
    Field->CharacterLimit = 3;
    Tap(Field->Object);
    // The limit of 3 keeps "a张三", and the backspace then takes the whole of 三. In UTF-8 that
    // character has three bytes, so counting or deleting by bytes would give another text.
    Input::QueueText("a张三丰");
    Input::QueueKey(Key::Backspace, true);
    Step();
    EXPECT_EQ(Field->Content(), "a张");

    Tap(Choice->Object);
    EXPECT_FALSE(TextField::Editing());
    Tap(GameObject::Require("Two"));
    EXPECT_EQ(Choice->Value(), 1);
    // The options can be found by their text while the list is open, and no longer once one is
    // chosen.
    EXPECT_FALSE(GameObject::Find("Two"));
}

TEST_F(SampleScene, AGamepadMovesTheFocusFromTheMainActionIntoTheListAndPresses) {
    // Without this hint SDL drops joystick events while no window of the program has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Host::KeyRouter keys;
    Host::WindowInput window;
    // If attaching fails, the index is negative and opening it gives null, so the one check below
    // catches both failures.
    SDL_Joystick* const pad = SDL_JoystickOpen(SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0));
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    window.Poll(Device::ScreenSize(), 1);
    const auto press = [&](SDL_GameControllerButton button) {
        // Press and release go through separate frames, so the button is seen down and then up.
        // SDL hands on a virtual button's new state at its next joystick update, hence the poll
        // after it is set.
        for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
            SDL_JoystickSetVirtualButton(pad, button, state);
            window.Poll(Device::ScreenSize(), 1);
            Step();
            keys.Update();
        }
    };

    // Nothing has been selected by hand, so this press must find the focus on the main action by
    // itself.
    press(SDL_CONTROLLER_BUTTON_A);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(MainClicks, 1);
    EXPECT_EQ(OtherClicks, 1);
    // Below the buttons come the toggles, the slider, the fields and six rows of tiles, nine rows
    // in all. The surplus presses must leave the focus on the last row, with the list scrolled
    // along to its end.
    for (int i = 0; i < 12; ++i) press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(TileClicks, 1);
    EXPECT_NEAR(List->VerticalPosition(), 0, 1e-3);

    // A panel takes the focus away, and gives it back when it closes.
    const ObjectRef tile = Focus::Selected(), cover = Style::AddBlocker(Sheet, "Cover")->Object;
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(TileClicks, 1);
    cover->SetActive(false);
    Step();
    EXPECT_EQ(Focus::Selected(), tile);
    SDL_JoystickClose(pad);
}

// Runs the sample at the screen size given by the parameter, as width and height.
class SamplePicture : public SampleScene, public testing::WithParamInterface<std::pair<int, int>> {
    void Configure(Runtime::Options& options) override {
        options.Device.ScreenSize = {GetParam().first, GetParam().second};
    }
};

TEST_P(SamplePicture, IsDrawnInItsColoursAndTheFilterTurnsThem) {
    const auto display = OpenDisplay();
    const auto isGold = [&](const Bitmap& picture) { return IsGoldAt(picture, Main->Object); };
    Focus::Show();
    // At 30 particles a second, half a second gives the picture about 15 of them.
    Wait(0.5f);
    const Bitmap plain = display->Capture();
    Eye->Filter = ColorFilter{.Hue = 180};
    // No frame runs between the two captures, so the filter alone sets them apart. Half a turn of
    // the hue takes gold to blue.
    const Bitmap turned = display->Capture();
    EXPECT_TRUE(isGold(plain));
    EXPECT_FALSE(isGold(turned));

    if (const char* folder = std::getenv("TESSIMAR_SAMPLE_PICTURES")) {
        // The width in the name keeps the runs at different screen sizes from overwriting each
        // other's pictures.
        Files::Write(fmt::format("{}/sample-{}.png", folder, plain.Width), plain.EncodePng());
        Files::Write(fmt::format("{}/sample-{}-turned.png", folder, plain.Width), turned.EncodePng());
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, SamplePicture, testing::Values(std::pair(720, 1280), std::pair(1080, 2400)));

}  // namespace
