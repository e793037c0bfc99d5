#include <SDL.h>
#include <stb/stb_image.h>

#include <deque>
#include <optional>
#include <set>

#include "core/data_manager.h"
#include "core/save/settings_data.h"
#include "drive/options.h"
#include "engine/ui/focus.h"
#include "host/window_input.h"
#include "player/roles/role_face.h"
#include "scenes/ui/scene_parts.h"
#include "scenes/ui/utilities.h"
#include "support/game_test.h"
#include "support/layout_fit.h"

namespace Tessimar {
namespace {

class Navigating : public GameTest {
protected:
    // Arrows must lead from the focus to every control that a finger could hit, and Enter is then pressed on one.
    void Choose(const std::string& name) {
        Wait(0.7f);
        Focus::Show();
        ASSERT_TRUE(Focus::Selected()) << "nothing has the focus on the way to " << name;
        std::set<GameObject*> reached{Focus::Selected().Get()};
        for (std::deque<ObjectRef> open{Focus::Selected()}; !open.empty(); open.pop_front()) {
            for (const Direction arrow : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
                Focus::Select(open.front());
                Focus::Move(arrow);
                if (reached.insert(Focus::Selected().Get()).second) open.push_back(Focus::Selected());
            }
        }
        for (const auto& control : FindComponents<Selectable>())
            EXPECT_TRUE(!Focus::IsReachable(*control) || reached.contains(control->Object.Get()))
                << "no arrow leads to " << Common::GetGameObjectPath(control->Object);

        const ObjectRef target = GameObject::Require(name);
        ASSERT_TRUE(reached.contains(target.Get())) << name;
        Focus::Select(target);
        Run("key Enter");
    }

    void ChooseInTurn(std::initializer_list<const char*> names) {
        for (const char* name : names) Choose(name);
    }

    // A virtual gamepad, seen by the host as a real one.
    void AttachPad() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        _input.emplace();
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        _pad = SDL_JoystickOpen(index);
        _input->Poll(Device::ScreenSize(), 1);
    }

    // Down and up, then long enough for whatever it opened to settle.
    void Press(SDL_GameControllerButton button) {
        for (const int state : {SDL_PRESSED, SDL_RELEASED}) {
            SDL_JoystickSetVirtualButton(_pad, button, state);
            _input->Poll(Device::ScreenSize(), 1);
            Step(3);
        }
        Wait(0.6f);
    }

    void OpenMenuAsVeteran() {
        Run("until /scene == Menu");
        Game().Settings().TutorialPassed = true;
    }

    void TearDown() override {
        _input.reset();
        GameTest::TearDown();
    }

private:
    std::optional<Host::WindowInput> _input;
    SDL_Joystick* _pad = nullptr;
};

TEST_F(Navigating, TheMenuAndTheHomeSceneNeedOnlyArrowsAndEnter) {
    OpenMenuAsVeteran();
    ChooseInTurn({"Setting", "Language", "LanguageExit", "Palette", "C3Color", "PaletteExit", "PrivacyButton",
                  "PrivacyAcceptButton", "BeginButton"});
    ChooseInTurn({"RoleRightButton", "BeginRoleButton", "CloseUnlockRolePanel", "RoleLeftButton", "ItemButton",
                  "Ui/ItemImage", "jumpInfoClose", "MonsterButton", "AchievementButton", "RoleButton",
                  "BeginRoleButton"});
    Run("until /scene == Game 1\nexpect /role/id == Angel");
    EXPECT_EQ(Game().Settings().NowColorIndex, 3);
}

// The story takes a tap anywhere, but the focus frames its prompt alone; Enter and a tap beside the prompt each go on.
// While the text types out there is no prompt yet, and so nothing to frame.
TEST_F(Navigating, TheStoryFramesItsPromptAndGoesOnByKeyOrTap) {
    Run("until /scene == Menu\ntap BeginButton\nuntil /scene == Home\nkey Tab");
    EXPECT_FALSE(Focus::Selected());
    Run("wait 7");
    ASSERT_EQ(Focus::Selected(), GameObject::Require("TutorialButton"));
    const Vec2 frame = Focus::Selected()->Rect()->ScreenBounds().Size(), screen = Device::ScreenSize();
    EXPECT_LT(frame.y, screen.y / 8);

    Run("key Enter\nwait 6");
    Input::QueueTouch(0, TouchPhase::Began, screen / 2.0f);
    Step();
    Input::QueueTouch(0, TouchPhase::Ended, screen / 2.0f);
    Run("until /scene == Game");
}

TEST_F(Navigating, SoDoThePanelsOfARun) {
    Run("start 2\nremove monsters\nset balls 50\nkey Escape");
    ChooseInTurn({"music", "CtrlSettingButton", "ExitAndSaveCtrlSetting", "Play"});
    Run("until /time_scale == 1 1\nset blood 1\nhurt\nwait 1");
    ChooseInTurn({"GiveUpButton", "ConfirmGameOver", "DieReStartButton"});
    Run("until /scene == Home 1\nexpect /stars == 1");
    EXPECT_EQ(Game().Settings().Music, 0);
}

TEST_F(Navigating, AGamepadStartsSteersPausesAndLeavesARun) {
    ASSERT_NO_FATAL_FAILURE(AttachPad());

    OpenMenuAsVeteran();
    Press(SDL_CONTROLLER_BUTTON_A);
    Press(SDL_CONTROLLER_BUTTON_A);
    Run("expect /scene == Game\nremove monsters\nwait 2");
    for (const auto arrow : {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_UP,
                             SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_DOWN})
        Press(arrow);
    Run("expect /balls > 0");
    Press(SDL_CONTROLLER_BUTTON_START);
    Run("expect /time_scale == 0");
    EXPECT_TRUE(Focus::IsShown());
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Press(SDL_CONTROLLER_BUTTON_A);
    Run("expect /scene == Home");
}

TEST_F(Navigating, SoDoTheStarShopAndTheHostsPaySheetAndAd) {
    OpenMenuAsVeteran();
    ChooseInTurn({"BeginButton", "OpenBuyPanel", "BuyStar1Button", "WeChatButton", "HostPayButton"});
    Run("wait 1\nexpect /stars == 500");
    ChooseInTurn({"BuyReliveCardButton", "WeChatButton", "HostCancelButton", "CloseBuyPanelButton"});
    Run("wait 1\nexpect /stars == 500\nexpect /scene == Home");
    ChooseInTurn({"RoleRightButton", "BeginRoleButton", "FreeToUseButton", "HostAdCloseButton"});
    Run("wait 1");
    EXPECT_TRUE(Game().NowRoleFace->IsOnTrial);
}

// The galleries and their info panel, with the pad alone: across the icons, into the panel and out again.
TEST_F(Navigating, AGamepadBrowsesTheGalleriesAndTheirInfoPanel) {
    ASSERT_NO_FATAL_FAILURE(AttachPad());
    const auto selected = [] { return Focus::Selected().Get(); };

    OpenMenuAsVeteran();
    Run("tap BeginButton\nuntil /scene == Home\nwait 0.5");
    for (const auto& [page, icons] : {std::pair{"ItemButton", "ItemContent"},
                                      {"MonsterButton", "MonsterContent"},
                                      {"AchievementButton", "AchievementContent"}}) {
        SCOPED_TRACE(page);
        Run(std::string("tap ") + page + "\nwait 0.6");
        Focus::Select(GameObject::Require(icons)->Children().front());
        GameObject* const first = selected();
        Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        ASSERT_TRUE(selected());
        EXPECT_NE(selected(), first);
        EXPECT_EQ(selected()->Name(), "Ui/ItemImage");
        Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        EXPECT_EQ(selected(), first);
        EXPECT_TRUE(Focus::IsShown());

        Press(SDL_CONTROLLER_BUTTON_A);
        EXPECT_TRUE(GameObject::Require("jumpInfoPanel")->IsActiveInScene());
        EXPECT_EQ(selected(), GameObject::Require("jumpInfoClose").Get());
        Press(SDL_CONTROLLER_BUTTON_A);
        EXPECT_EQ(selected(), first) << "the focus goes back to the icon";
    }
    EXPECT_NE(Run("state").find(R"("scene":"Home")"), std::string::npos) << "nothing left the scene";
}

// The control that an arrow leads to from another, or "nothing".
std::string After(const char* from, Direction arrow) {
    Focus::Select(GameObject::Require(from));
    Focus::Move(arrow);
    return Focus::Selected() ? Focus::Selected()->Name() : "nothing";
}

// A wide control above a row does not stand beside the row's buttons: across the row the arrows stay in it.
TEST_F(Navigating, SidewaysArrowsStayInTheirRow) {
    Run("start 2\ntap PauseButton\nwait 0.8");
    Focus::Show();
    EXPECT_EQ(After("Back", Direction::Right), "Main");
    EXPECT_EQ(After("Main", Direction::Left), "Back");
    EXPECT_EQ(After("Back", Direction::Up), "Play");
    EXPECT_EQ(After("Play", Direction::Down), "Back");
}

// A sideways arrow with nothing beside the focused control leaves the focus there, rather than taking it to a row
// above or below: on the pause panel and on the first-run choice of controls.
TEST_F(Navigating, ASidewaysArrowWithNothingBesideDoesNothing) {
    struct Move {
        const char* From;
        Direction Arrow;
        const char* To;
    };
    const auto expectMoves = [](std::initializer_list<Move> moves) {
        Focus::Show();
        for (const Move& move : moves)
            EXPECT_EQ(After(move.From, move.Arrow), move.To) << move.From << " " << static_cast<int>(move.Arrow);
    };
    Run("autoplay 120 1\nwait 1.5");
    expectMoves({{"ConfirmButton", Direction::Right, "ConfirmButton"},
                 {"ConfirmButton", Direction::Left, "ConfirmButton"},
                 {"CtrlButton1", Direction::Right, "CtrlButton2"},
                 {"ConfirmButton", Direction::Up, "CtrlButton1"}});
    Run("tap ConfirmButton\nwait 1.5\nremove monsters\ntap PauseButton\nwait 0.8");
    expectMoves({{"Play", Direction::Right, "Play"},
                 {"Play", Direction::Left, "Play"},
                 {"Back", Direction::Right, "Main"},
                 {"Main", Direction::Left, "Back"},
                 {"Back", Direction::Up, "Play"},
                 {"Play", Direction::Down, "Back"}});
}

// The story's prompt blinks, and the focus frame round it blinks with it instead of glowing round nothing.
TEST_F(Navigating, TheFocusFrameFadesWithTheStorysPrompt) {
    Run("until /scene == Menu\nkey Enter\nuntil /scene == Home\nwait 7");
    const auto button = Named<Button>("TutorialButton");
    const auto prompt = Named<Text>("TutorialButtonText");
    ASSERT_EQ(Focus::Selected(), button->Object);

    // The brightest pixel of the band where the frame's left side runs, against the page's own colour there.
    const auto frameGlow = [&] {
        const std::string path = ::testing::TempDir() + "/focus_frame.png";
        Run("shot " + path);
        int width = 0, height = 0, channels = 0;
        std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(path.c_str(), &width, &height, &channels, 3),
                                                               stbi_image_free);
        const Bounds box = button->Object->Rect()->ScreenBounds();
        const float unit = Device::ScreenSize().y / InterfaceHeight;
        const int row = height - static_cast<int>(box.Center().y);
        const auto brightness = [&](int x) {
            const unsigned char* p = pixels.get() + (row * width + x) * 3;
            return static_cast<int>(std::max({p[0], p[1], p[2]}));
        };
        int glow = 0;
        for (int x = static_cast<int>(box.Min.x - 7 * unit); x < static_cast<int>(box.Min.x - 2 * unit); ++x)
            glow = std::max(glow, brightness(x));
        return glow - brightness(static_cast<int>(box.Min.x - 12 * unit));
    };
    std::optional<int> faint, full;
    for (int frame = 0; frame < 200 && !(faint && full); ++frame) {
        Step();
        if (prompt->Tint.a < 0.65f && !faint) faint = frameGlow();
        if (prompt->Tint.a > 0.95f && !full) full = frameGlow();
    }
    ASSERT_TRUE(faint && full) << "the prompt blinks";
    EXPECT_GT(*full, 60) << "the frame shows round the prompt";
    EXPECT_LT(*faint, *full * 0.7f) << "and fades with it";
}

// The focus frame goes round a control's caption and scale too: it runs through none of them, in either language.
class FramingInChinese : public Navigating {
protected:
    void Configure(Drive::Options& options) override { options.Launch.Language = std::string(Localization::Chinese); }
};

TEST_F(FramingInChinese, TheFocusFrameRunsThroughNoCaptionOrScale) {
    Run("until /scene == Menu\ntap Setting\nwait 0.6");
    const auto expectInside = [](const ObjectRef& control, const Bounds& shown, const std::string& what) {
        const Bounds local = Focus::FrameBounds(control);
        const Bounds world = control->WorldTransform().Apply(local);
        const Bounds frame{InterfaceToScreen(world.Min), InterfaceToScreen(world.Max)};
        EXPECT_TRUE(frame.Contains(shown)) << what << " of " << control->Name() << ": " << shown.Min.y << " to "
                                           << shown.Max.y << " in " << frame.Min.y << " to " << frame.Max.y;
    };
    for (const char* name : {"RestoreButton", "PrivacyButton", "Palette", "Language", "Sound", "Music"}) {
        const ObjectRef button = GameObject::Require(name);
        expectInside(button, LayoutFit::LettersOf(button->RequireChild("Text")), "the caption");
    }
    Run("tap Palette\nwait 0.6");
    const ObjectRef slider = GameObject::Require("ColorSlider");
    for (const ObjectRef& child : slider->Children())
        if (child->Name() == "Hue") expectInside(slider, LayoutFit::ScreenBoxOf(child), "the hue strip");
}

// The title's tray holds the frame of each of its buttons inside its rim, however far the frame's pulse takes it.
TEST_F(FramingInChinese, TheTrayHoldsItsButtonsFrames) {
    constexpr float Rim = 3;  // the painted border of a panel, in the canvas's units
    Run("until /scene == Menu\ntap Setting\nwait 0.6");
    const ObjectRef tray = GameObject::Require("VerBarTray");
    const Bounds inside = tray->WorldTransform().Apply(tray->Rect()->LocalBounds());
    const float rim = Rim * inside.Size().x / tray->Rect()->Size().x;
    const Bounds room{inside.Min + rim, inside.Max - rim};
    for (const ObjectRef& button : tray->Children()) {
        if (!button->IsActive()) continue;
        const Bounds local = Focus::FrameBounds(button);
        const float widest = Focus::FrameMargin + Focus::FramePulse;
        const Bounds frame = button->WorldTransform().Apply(Bounds{local.Min - widest, local.Max + widest});
        EXPECT_GE(frame.Min.x, room.Min.x) << button->Name();
        EXPECT_LE(frame.Max.x, room.Max.x) << button->Name();
    }
}

}  // namespace
}  // namespace Tessimar
