// Every window and panel that the menus or a run can show, at every screen shape the game accepts and in both
// languages: what it draws lies on the screen, each text within its panel, and a panel takes the share of the
// screen's width that it takes on an ordinary phone.
#include <fmt/format.h>

#include "common/style/palette.h"
#include "core/data_manager.h"
#include "core/save/settings_data.h"
#include "drive/options.h"
#include "engine/render/text_layout.h"
#include "platform/store/star_store_ctrl.h"
#include "scenes/ui/scene_parts.h"
#include "support/game_test.h"
#include "support/layout_fit.h"
#include "world/cells/exit.h"
#include "world/grid/point.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

struct Shape {
    Vec2 Screen;
    std::string_view Language;
};

std::string NameOf(const testing::TestParamInfo<Shape>& info) {
    return fmt::format("{:.0f}x{:.0f}_{}", info.param.Screen.x, info.param.Screen.y,
                       info.param.Language == Localization::English ? "en" : "zh");
}

std::vector<Shape> AllShapes() {
    std::vector<Shape> shapes;
    for (const Vec2& screen : LayoutFit::Shapes)
        for (const std::string_view language : {Localization::English, Localization::Chinese})
            shapes.push_back({screen, language});
    return shapes;
}

class Layout : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    void Configure(Drive::Options& options) override {
        options.Launch.Window = GetParam().Screen;
        options.Launch.Language = std::string(GetParam().Language);
    }

    // Checks what is drawn below the object, or all that is drawn, and names the step in any failure.
    void ExpectFits(const std::string& step, const char* root = nullptr) {
        const auto misfits = LayoutFit::Misfits(root ? GameObject::Require(root) : ObjectRef());
        EXPECT_TRUE(misfits.empty()) << step << ":\n" << fmt::format("{}", fmt::join(misfits, "\n"));
    }

    // On a 9:16 phone the panel takes `share` of the width; it takes the same on every shape.
    void ExpectShare(const char* panel, float share, const char* child = nullptr) {
        const ObjectRef object = GameObject::Require(panel);
        EXPECT_NEAR(LayoutFit::WidthShare(child ? object->RequireChild(child) : object), share, 0.01f) << panel;
    }
};

TEST_P(Layout, MenuTraySheetsAndQuestions) {
    Run("until /scene == Menu\nwait 0.5");
    ExpectFits("title");
    Run("tap Setting\nwait 0.6");
    ExpectFits("settings tray", "VerBar");
    Run("tap Palette\nwait 0.6");
    ExpectFits("colours sheet");
    ExpectShare("PalettePanel", 310.0f / 360, "Window");
    Run("tap PaletteExit\nwait 0.6\ntap Language\nwait 0.6");
    ExpectFits("language sheet");
    Run("tap LanguageExit\nwait 0.6\ntap PrivacyButton\nwait 0.8");
    ExpectFits("privacy panel", "PrivacyPolicyPanel");
    ExpectShare("PrivacyPolicyPanel", 316.0f / 360);
    Run("tap PrivacyAcceptButton\nwait 0.8\nkey Escape\nwait 0.8\nkey Escape\nwait 0.8");
    ExpectFits("question on leaving");
    ExpectShare("NoticeWindow", 296.0f / 360);
}

TEST_P(Layout, HomePagesGalleriesAndShop) {
    Run("until /scene == Menu");
    Game().Settings().TutorialPassed = true;
    Run("tap BeginButton\nuntil /scene == Home\nwait 0.8");
    ExpectFits("role page");
    for (const char* tab : {"ItemButton", "MonsterButton", "AchievementButton"}) {
        Run(fmt::format("tap {}\nwait 0.6", tab));
        ExpectFits(tab);
    }
    Run("tap Gallery_die20\nwait 0.8");
    ExpectFits("gallery row", "jumpInfoPanel");
    ExpectShare("jumpInfoPanel", 300.0f / 360);
    Run("tap jumpInfoClose\nwait 0.6\ntap RoleButton\nwait 0.6\ntap RoleRightButton\nwait 0.4\ntap "
        "BeginRoleButton\nwait 0.8");
    ExpectFits("unlock panel", "RealUnlockRolePanel");
    ExpectShare("RealUnlockRolePanel", 310.0f / 360);
    Game().StarStoreCtrl->OpenBuyPanel(true);
    Run("wait 0.8");
    ExpectFits("star shop", "BuyBackPanel");
    ExpectShare("BuyPanelBody", 330.0f / 360);
}

TEST_P(Layout, RunPanels) {
    Run("start 2\nremove monsters\ntap PauseButton\nwait 0.8");
    ExpectFits("pause panel", "PauseUI");
    ExpectShare("PauseWindow", 320.0f / 360);
    Run("tap CtrlSettingButton\nwait 0.8");
    ExpectFits("control arranging", "CtrlSettingPanel");
    Run("tap ExitAndSaveCtrlSetting\nwait 0.8\ntap Play\nwait 0.8\nset balls 100\nwait 1");
    ExpectFits("level-up choice", "PassivePropPanel");
    ExpectShare("PassivePropPanel", 316.0f / 360);
}

TEST_P(Layout, FirstRunControlChoice) {
    Run("until /scene == Menu\ntap BeginButton\nuntil /scene == Home\nwait 7\ntap TutorialButton\nwait 6\n"
        "tap TutorialButton\nuntil /scene == Game\nwait 1.5");
    ExpectFits("control choice", "FirstCtrlSet");
    ExpectShare("FirstCtrlSet", 310.0f / 360);
}

// With this seed the main room of level 1 has the challenge door at (4, 6).
TEST_P(Layout, FallingBlocksPad) {
    Run("start door=brick\nset immortal on\nteleport 4 5\nkey Right down\nuntil /room/kind == \"BrickRome\" 5\n"
        "key Right up\nteleport 2 6\nkey Up\nwait 1.5");
    ExpectFits("falling-blocks pad", "Ui/BrickCtrl");
}

class DevLayout : public Layout {
protected:
    void Configure(Drive::Options& options) override {
        Layout::Configure(options);
        options.Launch.Profile = "dev";
    }
};

TEST_P(DevLayout, DebugPanel) {
    Run("start 2\ntap btn_confirm\nwait 0.5\nremove monsters\ntap DebugPanelButton\nwait 0.5");
    ExpectFits("debug panel", "DebugPanel/DebugPanel");
    ExpectShare("DebugPanel/DebugPanel", 300.0f / 360);
}

// The level-skip button of development builds lies wholly clear of the pause window, never across its rim.
TEST_P(DevLayout, LevelSkipButtonKeepsOffThePauseWindowsRim) {
    Run("start 2\ntap btn_confirm\nwait 0.5\nremove monsters\ntap PauseButton\nwait 0.8");
    const Bounds skip = LayoutFit::ScreenBoxOf(GameObject::Require("JumpLevel"));
    const Bounds window = LayoutFit::ScreenBoxOf(GameObject::Require("PauseWindow"));
    const bool isApart = skip.Min.y >= window.Max.y || skip.Max.y <= window.Min.y || skip.Min.x >= window.Max.x ||
                         skip.Max.x <= window.Min.x;
    EXPECT_TRUE(isApart || window.Contains(skip)) << "the button spans " << skip.Min.y << " to " << skip.Max.y
                                                  << ", the window " << window.Min.y << " to " << window.Max.y;
    EXPECT_GE(skip.Min.y, 0.0f);
    EXPECT_LE(skip.Max.y, Device::ScreenSize().y);
}

// The identity tabs of development builds stand in the margin beside the run's windows, over none of their rims.
TEST_P(DevLayout, TheIdentityTabsKeepBesideTheWindows) {
    const auto expectBeside = [&](const std::string& step) {
        for (const char* tab : {"RealNameStatusButton", "RealNameDebugButton"}) {
            const auto under = LayoutFit::PanelsUnder(GameObject::Require(tab));
            EXPECT_TRUE(under.empty()) << step << ":\n" << fmt::format("{}", fmt::join(under, "\n"));
        }
    };
    Run("start 2\ntap btn_confirm\nwait 0.5\nremove monsters\ntap PauseButton\nwait 0.8");
    expectBeside("pause panel");
    Run("tap Play\nwait 0.8\nset balls 100\nwait 1");
    expectBeside("level-up choice");
    Run("start 2\nremove monsters\nset balls 50\nset stars 49\nset blood 1\nhurt\nwait 1.5");
    expectBeside("revive page");
    Run("tap RelifeByStarButton\nwait 2.2");
    expectBeside("star shop");
}

INSTANTIATE_TEST_SUITE_P(EveryShape, DevLayout, testing::ValuesIn(AllShapes()), NameOf);

// The identity sheet of the title's tray, once an adult has been verified.
class ChinaLayout : public Layout {
protected:
    void Configure(Drive::Options& options) override {
        Layout::Configure(options);
        options.Launch.Profile = "china";
        options.Clock = "2026-03-04T10:00:00";
    }
};

TEST_P(ChinaLayout, IdentitySheet) {
    Run("until /scene == Menu\nwait 3\ntap RealNameGuideView/panel/info/btn_group/btn_confirm\nwait 1\n"
        "tap VerifyRealNameView/panel/content/name/InputField\ntype 王小红\n"
        "tap VerifyRealNameView/panel/content/id/InputField\ntype 110101199001010012\n"
        "tap VerifyRealNameView/panel/content/btn_group/btn_confirm\nwait 2\n"
        "tap Setting\nwait 0.6\ntap NameAgeSetting\nwait 0.8");
    ExpectFits("identity sheet", "SetNameAndAgePanel");
    ExpectShare("SetNameAndAgePanel", 310.0f / 360, "Window");
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ChinaLayout, testing::ValuesIn(AllShapes()), NameOf);

TEST_P(Layout, DeathCountAndWinPanels) {
    Run("start 2\nremove monsters\nset balls 50\nset stars 120\nset blood 1\nhurt\nwait 1.5");
    ExpectFits("revive page", "ReLife");
    ExpectShare("ReviveWindow", 0.9f);
    Run("tap RelifeByStarButton\nuntil /blood > 0 3\nwait 4\nset blood 1\nhurt\nwait 2");
    ExpectFits("game over", "GameOverPanel");
    ExpectShare("GameOverPanel", 300.0f / 360);
    Run("tap ConfirmGameOver\nwait 1.5");
    ExpectFits("count page", "Count");
    ExpectShare("CountWindow", 0.9f);
}

TEST_P(Layout, StarShopInARunAndTheWin) {
    Run("start 2\nremove monsters\nset balls 50\nset stars 49\nset blood 1\nhurt\nwait 1.5");
    Run("tap RelifeByStarButton\nwait 2.2");
    ExpectFits("star shop in a run", "BuyBackPanel");
    ExpectShare("BuyPanelBody", 330.0f / 360);

    Run("wait 1\nset blood 3\nwait 3");
    Game().SetLevelNum(DataManager::FinalLevel);
    Game().IsKilledFinalBoss = true;
    NextFloorEnterBehaviour::GoToNextLevel();
    Run("wait 1");
    ExpectFits("win", "GameOverPanel");
    ExpectShare("GameOverPanel", 300.0f / 360);
}

// Whether a piece of the boss intro is drawn over the screen point, in pixels, as its clips leave it.
bool IsUnderTheBossIntro(Vec2 point) {
    for (const auto& image : FindComponents<Image>()) {
        ObjectRef object = image->Object;
        if (!object->Name().starts_with("Ui/BeginBoss/") || !image->IsLive()) continue;
        float alpha = image->Tint.a;
        Bounds shown = LayoutFit::ScreenBoxOf(object);
        for (ObjectRef above = object; above; above = above->Parent()) {
            if (const auto group = above->Get<CanvasGroup>()) alpha *= group->Alpha;
            if (above->Get<Clip>()) shown = shown.Intersection(LayoutFit::ScreenBoxOf(above));
        }
        if (alpha > 0.05f && shown.HasArea() && shown.Contains(point)) return true;
    }
    return false;
}

// The intro plays while the role can move: the role's row, and the rows on either side, stay in sight all through.
TEST_P(Layout, TheBossIntroLeavesTheRoleInSight) {
    Run("start boss=snake\nwait 0.3");
    for (int frame = 0; frame < 80; ++frame) {
        const Vec2 role(Game().RoleGameObject->Position());
        for (const float rows : {-1.0f, 0.0f, 1.0f}) {
            const Vec2 point = Camera::Main()->WorldToScreen(role + Vec2(0, rows * CellPitch));
            EXPECT_FALSE(IsUnderTheBossIntro(point)) << "frame " << frame << ", row " << rows;
        }
        if (frame == 20) Run("key Left down");
        Step();
    }
    Run("key Left up");
}

// How far apart two colours read, from 1 (alike) to 21 (black on white), by their relative luminance.
float ContrastOf(Color a, Color b) {
    const auto luminance = [](Color c) {
        const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

// The story shares a tall page out between its picture, its text and its prompt, and the blinking prompt can be read
// at its faintest.
TEST_P(Layout, TheStoryUsesThePageAndItsPromptReadsAtItsFaintest) {
    Run("until /scene == Menu\nkey Enter\nuntil /scene == Home");
    const auto button = Named<Button>("TutorialButton");
    for (int frame = 0; frame < 60 * 20 && !button->IsInteractable; ++frame) Step();
    ASSERT_TRUE(button->IsInteractable) << "the story is typed out";
    ExpectFits("story", "TutorialPanel");

    const auto prompt = Named<Text>("TutorialButtonText");
    float faintest = 1;
    for (int frame = 0; frame < 90; ++frame, Step()) faintest = std::min(faintest, prompt->Tint.a);
    const Color page = Palette::Night, tint = prompt->Tint;
    const auto over = [&](float on, float under) { return under + (on - under) * faintest; };
    const Color shown{over(tint.r, page.r), over(tint.g, page.g), over(tint.b, page.b)};
    EXPECT_GE(ContrastOf(shown, page), 4.5f) << "at alpha " << faintest;

    // Screen pixels run up: the gap above the text and the gap below it are about as high.
    const Bounds picture = LayoutFit::ScreenBoxOf(GameObject::Require("StoryPicture"));
    const Bounds story = LayoutFit::LettersOf(GameObject::Require("StoryText"));
    const Bounds tap = LayoutFit::LettersOf(prompt->Object);
    const float above = picture.Min.y - story.Max.y, below = story.Min.y - tap.Max.y;
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
    EXPECT_LT(std::abs(above - below), 0.05f * Device::ScreenSize().y)
        << above << " above the text, " << below << " below it";
}

// The title's version number reads on the night sky alone: with the number hidden, nothing that lies under its
// letters or at their rim, such as a star of the backdrop, comes near its colour.
TEST_P(Layout, NoStarOfTheTitleLiesUnderTheVersionNumber) {
    Run("until /scene == Menu\nwait 0.5");
    const auto version = Named<Text>("VersionNumber");
    const Bounds letters = LayoutFit::LettersOf(version->Object);
    const Vec2 margin(letters.Size().y / 8);
    version->SetEnabled(false);
    const Bitmap frame = Capture();
    version->SetEnabled(true);
    float faintest = 21;
    const Vec2 low = glm::max(letters.Min - margin, Vec2(0)),
               high = glm::min(letters.Max + margin, Device::ScreenSize());
    for (int y = int(low.y); y < int(high.y); ++y)
        for (int x = int(low.x); x < int(high.x); ++x) {
            const std::uint8_t* pixel = frame.At(x, frame.Height - 1 - y);
            const Color under{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
            faintest = std::min(faintest, ContrastOf(version->Tint, under));
        }
    EXPECT_GE(faintest, 3.0f) << "the letters lie from " << letters.Min.x << ", " << letters.Min.y << " to "
                              << letters.Max.x << ", " << letters.Max.y;
}

// A notice over a room keeps within the room's sides, and its letters lie on a plate on which they read even where
// the room behind it is white, as a wall of clouds is.
void ExpectReadsWithinTheRoom(const ObjectRef& notice) {
    const Bounds area = Game().NowRome->Area();
    const float left = Camera::Main()->WorldToScreen(area.Min).x, right = Camera::Main()->WorldToScreen(area.Max).x;
    const Bounds letters = LayoutFit::LettersOf(notice), box = LayoutFit::ScreenBoxOf(notice);
    EXPECT_TRUE(left <= letters.Min.x && letters.Max.x <= right)
        << "the letters run from " << letters.Min.x << " to " << letters.Max.x << ", the room from " << left << " to "
        << right;
    const auto plate = notice->Get<Image>();
    ASSERT_TRUE(plate && plate->IsLive()) << "the letters stand on nothing of their own";
    EXPECT_TRUE(box.Contains(letters));
    EXPECT_TRUE(left <= box.Min.x && box.Max.x <= right) << "the plate runs from " << box.Min.x << " to " << box.Max.x;
    const Color tint = plate->Tint;
    const Color overWhite{tint.r * tint.a + 1 - tint.a, tint.g * tint.a + 1 - tint.a, tint.b * tint.a + 1 - tint.a};
    EXPECT_GE(ContrastOf(notice->Get<Text>()->Tint, overWhite), 4.5f);
}

// The hint that each boss with a bar gives under it, once the intro is over.
TEST_P(Layout, TheBossHintsKeepWithinTheRoomAndReadOverIt) {
    for (const char* boss : {"snake", "frog", "thorn", "flower", "puppet"}) {
        SCOPED_TRACE(boss);
        Run(fmt::format("start boss={}", boss));
        ObjectRef hint;
        for (int frame = 0; frame < 60 * 5 && !hint; ++frame, Step()) hint = GameObject::Find("BossHint");
        ASSERT_TRUE(hint) << "the hint shows";
        Wait(0.5f);
        ExpectReadsWithinTheRoom(hint);
    }
}

// With neither diamonds nor bombs, the skill and the bomb each show a notice that sinks over the room's top wall: on
// the third floor, a wall of clouds.
TEST_P(Layout, TheCountersNoticesReadOverTheCloudWall) {
    Run("start 14\nset immortal on\nremove monsters\nset diamonds 0\nset bombs 0\nkey Space\nkey X");
    int shown = 0;
    for (int frame = 0; frame < 50; frame += 10, Step(10))
        for (const ObjectRef& notice : Game().DynamicCavasGameObject->Children()) {
            if (notice->Name() != "Font/moreDiamondUiText" || !notice->IsActive()) continue;
            SCOPED_TRACE(fmt::format("{}, frame {}", notice->Get<Text>()->Content(), frame));
            ++shown;
            ExpectReadsWithinTheRoom(notice);
        }
    EXPECT_EQ(shown, 10);
}

// Where a picture or text in the world shows, in screen pixels, from its own rectangle.
Bounds OnScreen(const ObjectRef& object, const Bounds& local) {
    const Bounds world = object->WorldTransform().Apply(local);
    const Vec2 a = Camera::Main()->WorldToScreen(world.Min), b = Camera::Main()->WorldToScreen(world.Max);
    return {glm::min(a, b), glm::max(a, b)};
}

// Stepping onto an item without the diamonds for it, beside the side wall of a room of clouds: the notice by the role
// keeps within the room, its letters on a plate on which they read over the white wall.
TEST_P(Layout, TheItemsNoticeReadsWithinTheRoomBesideAWall) {
    Run("start 14\nset immortal on\nremove monsters\nset diamonds 0\nteleport 5 1\nplace item bloodBag 4 1\n"
        "wait 0.5\nkey Down down");
    ObjectRef notice;
    for (int frame = 0; frame < 60 && !notice; ++frame, Step()) notice = GameObject::Find("Font/moreDiamondText");
    Run("key Down up");
    ASSERT_TRUE(notice) << "the notice shows";
    Step(5);
    const auto text = notice->Get<Text>();
    Bounds local{Vec2(1e6f), Vec2(-1e6f)};
    const TextLayout layout(text->Content(), text->Style, {});
    for (const Letter& letter : layout.Letters) {
        if (letter.IsBlank()) continue;
        const Bounds box = layout.BoundsOf(letter, 1);
        local = {glm::min(local.Min, box.Min), glm::max(local.Max, box.Max)};
    }
    const Bounds letters = OnScreen(notice, local), area = Game().NowRome->Area();
    const float left = Camera::Main()->WorldToScreen(area.Min).x, right = Camera::Main()->WorldToScreen(area.Max).x;
    EXPECT_TRUE(left <= letters.Min.x && letters.Max.x <= right)
        << "the letters run from " << letters.Min.x << " to " << letters.Max.x << ", the room from " << left << " to "
        << right;
    const auto plate = notice->Get<SpriteRenderer>();
    ASSERT_TRUE(plate && plate->IsLive()) << "the letters stand on nothing of their own";
    EXPECT_TRUE(OnScreen(notice, {-plate->DrawnSize / 2.0f, plate->DrawnSize / 2.0f}).Contains(letters));
    const Color tint = plate->Tint;
    const Color overWhite{tint.r * tint.a + 1 - tint.a, tint.g * tint.a + 1 - tint.a, tint.b * tint.a + 1 - tint.a};
    EXPECT_GE(ContrastOf(text->Tint, overWhite), 4.5f);
}

// Stepping onto an item without the diamonds for it shows the item's bar and, in the room, a notice by the role. From
// the top row of the largest room the notice would rise under the bar, which hides it: it sinks below the role instead.
TEST_P(Layout, TheRoomsNoticeKeepsClearOfTheItemBar) {
    Run("start boss=frog\nset immortal on\nremove monsters\nset diamonds 0\nteleport 13 3\n"
        "place item bloodBag 13 4\nwait 0.5\nkey Right down");
    const ObjectRef bar = GameObject::Require("ItemInfoUpPanel");
    int shown = 0;
    for (int frame = 0; frame < 60; ++frame, Step()) {
        const ObjectRef notice = GameObject::Find("Font/moreDiamondText");
        if (!notice || bar->Get<CanvasGroup>()->Alpha <= 0) continue;
        ++shown;
        const Vec2 middle = Camera::Main()->WorldToScreen(Vec2(notice->Position()));
        const float half = 0.08f * Device::ScreenSize().y / (2 * Camera::Main()->OrthographicSize);
        const Bounds box = LayoutFit::ScreenBoxOf(bar);
        EXPECT_TRUE(middle.y + half < box.Min.y || middle.y - half > box.Max.y)
            << "frame " << frame << ": the notice at " << middle.y << ", the bar from " << box.Min.y << " to "
            << box.Max.y;
    }
    Run("key Right up");
    EXPECT_GT(shown, 0) << "the notice shows";
}

class StoreRoom : public Layout {
protected:
    void Configure(Drive::Options& options) override {
        Layout::Configure(options);
        options.Seed = 3;
    }
};

// With this seed the store's door is at (8, 3) and its shelf above (3, 3).
TEST_P(StoreRoom, ShowsThePriceAndKeepsTheSkillsCountOnItsDisc) {
    Run("start door=store\nset immortal on\nset diamonds 200\nteleport 7 3\nkey Up down\n"
        "until /room/kind == \"StoreRome\" 5\nkey Up up\nwait 1\nteleport 3 3\nkey Up\nwait 1.2");
    ExpectFits("an item on the shelf", "StoreItemInfoPanel");
    const auto price = Named<Text>("StoreItemPriceText");
    EXPECT_EQ(price->Content(), "200/2");
    EXPECT_EQ(price->Tint, Palette::Diamond);
    Run("set diamonds 1\nkey Down\nwait 1\nkey Up\nwait 1.2");
    EXPECT_EQ(price->Content(), "1/2");
    EXPECT_NE(price->Tint, Palette::Diamond) << "a price out of reach shows so";

    // The largest count a badge shows stays inside the disc: within the square that the circle holds.
    const auto badge = Named<Text>("FirstSkillText");
    badge->SetContent("100");
    const Bounds disc = LayoutFit::ScreenBoxOf(GameObject::Require("FirstSkillTextBack"));
    const Vec2 half = disc.Size() / std::sqrt(8.0f);
    const Bounds inside{disc.Center() - half, disc.Center() + half};
    const Bounds letters = LayoutFit::LettersOf(badge->Object);
    EXPECT_TRUE(inside.Contains(letters))
        << letters.Min.x << " to " << letters.Max.x << " in " << inside.Min.x << " to " << inside.Max.x;
}

// Standing at a shelf without diamonds or bombs, both notices sink clear of the item's bar and of the top bar's
// counters, hearts and buttons, so that each of them can be read.
TEST_P(StoreRoom, NoticesKeepClearOfTheItemBarAndTheTopBar) {
    Run("start door=store\nset immortal on\nteleport 7 3\nkey Up down\nuntil /room/kind == \"StoreRome\" 5\n"
        "key Up up\nwait 1\nset diamonds 0\nset bombs 0\nteleport 3 3\nkey Up\nwait 1.2\nkey Space\nkey X");
    std::vector<ObjectRef> bars{GameObject::Require("StoreItemInfoPanel")};
    for (const char* name : {"DiamondImage", "DiamondNumText", "BombPng", "BombNumText", "BloodBallPng",
                             "BloodBallNumText", "PauseButton", "LevelText"})
        bars.push_back(GameObject::Require(name));
    for (const ObjectRef& heart : GameObject::Require("Canvas")->Children())
        if (heart->Name() == "Ui/heartUI") bars.push_back(heart);
    for (int frame = 0; frame < 50; ++frame, Step()) {
        std::vector<ObjectRef> notices;
        for (const ObjectRef& notice : Game().DynamicCavasGameObject->Children())
            if (notice->Name() == "Font/moreDiamondUiText" && notice->IsActive()) notices.push_back(notice);
        ASSERT_EQ(notices.size(), 2u) << "frame " << frame;
        for (const ObjectRef& notice : notices)
            for (const ObjectRef& bar : bars)
                EXPECT_FALSE(LayoutFit::LettersOf(notice).Overlap(LayoutFit::ScreenBoxOf(bar)))
                    << notice->Get<Text>()->Content() << " on " << bar->Name() << ", frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, Layout, testing::ValuesIn(AllShapes()), NameOf);
INSTANTIATE_TEST_SUITE_P(EveryShape, StoreRoom, testing::ValuesIn(AllShapes()), NameOf);

}  // namespace
}  // namespace Tessimar
