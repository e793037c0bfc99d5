// How the identity feature's buttons and texts sit on the screen.
#include <gmock/gmock.h>

#include "identity/identity_game.h"

namespace {

using Identity = IdentityGame;
using DevProfile = DevIdentityGame;

// A box as the driver gives it, [x, y, width, height] in pixels with y downwards.
struct ScreenBox {
    double Left, Top, Right, Bottom;
    explicit ScreenBox(const nlohmann::ordered_json& box)
        : Left(box[0]), Top(box[1]), Right(Left + box[2].get<double>()), Bottom(Top + box[3].get<double>()) {}
};

// The time left stands under the status button, well clear of the panel's exit below it.
TEST_F(Identity, TheTimeLeftKeepsClearOfTheButtonsAroundIt) {
    Run(SubmitMinor() + "tap Setting\nwait 0.5\ntap NameAgeSetting\nwait 1");
    ASSERT_EQ(Object("RealNameInfoBtn/Text")["text"], "剩余时间：30分钟");
    const ScreenBox time(Object("RealNameInfoBtn/Text")["screen"]), status(Object("RealNameInfoBtn")["screen"]),
        exit(Object("SetNameButtonCancel")["screen"]);
    EXPECT_GE(time.Top - status.Bottom, 8);
    EXPECT_GE(exit.Top - time.Bottom, 24);
}

// The mark of an unverified player is a badge inside the status button's corner, not a square on its edge.
TEST_F(DevProfile, TheUnverifiedMarkSitsInsideTheStatusButton) {
    Run("until /scene == Menu\nwait 3\ntap RealNameGuideView/panel/info/btn_group/btn_confirm\nwait 1");
    ASSERT_TRUE(Object("UnverifiedMark")["active"]);
    const ScreenBox mark(Object("UnverifiedMark")["screen"]), button(Object("RealNameStatusButton")["screen"]);
    EXPECT_GE(mark.Left, button.Left + 4);
    EXPECT_LE(mark.Right, button.Right - 4);
    EXPECT_GE(mark.Top, button.Top + 4);
    EXPECT_LE(mark.Bottom, button.Bottom - 4);
}

// The testers' tabs stay over the windows, yet beside their text: over the rules for minors they still open the tools.
TEST_F(DevProfile, TheTestersTabsLeaveTheRulesReadable) {
    Run("until /scene == Menu\nwait 3");
    const ScreenBox rules(Object("RealNameGuideView/panel/info/desc/Text")["screen"]);
    for (const char* tab : {"RealNameStatusButton", "RealNameDebugButton"}) {
        SCOPED_TRACE(tab);
        const ScreenBox box(Object(tab)["screen"]);
        EXPECT_LE(box.Right, rules.Left);
        EXPECT_GT(box.Bottom - box.Top, box.Right - box.Left) << "a tab on the edge, not a square";
    }
    Run("tap RealNameDebugButton\nwait 0.5");
    EXPECT_TRUE(Object("DebugArea")["active"]);
}

// With the identity row there are seven rows in the settings tray, and opened it still ends below the logo.
TEST_F(Identity, TheSettingsTrayKeepsBelowTheLogo) {
    Run(Submit(Name, AdultNumber) + "tap Setting\nwait 1");
    ASSERT_TRUE(Object("NameAgeSetting")["active"]);
    const ScreenBox tray(Object("VerBarTray")["screen"]), logo(Object("Logo")["screen"]);
    EXPECT_GE(tray.Top, logo.Bottom);
    // Every caption still stands inside the tray.
    const auto rows = Object("VerBarTray")["children"];
    for (const auto& row : rows) {
        SCOPED_TRACE(row.get<std::string>());
        const ScreenBox caption(Object("VerBarTray/" + row.get<std::string>() + "/Text")["screen"]);
        EXPECT_LE(caption.Bottom, tray.Bottom);
    }
}

// A sheet is narrower than the screen: the open tray steps aside while one is out, rather than show cut at its right,
// and is back when it closes.
TEST_F(Identity, TheSettingsTrayStepsAsideForTheSheets) {
    Run(Submit(Name, AdultNumber) + "tap Setting\nwait 1");
    for (const auto& [opener, exit] : {std::pair{"Palette", "PaletteExit"},
                                       {"Language", "LanguageExit"},
                                       {"NameAgeSetting", "SetNameButtonCancel"}}) {
        SCOPED_TRACE(opener);
        Run(std::string("tap ") + opener + "\nwait 1");
        EXPECT_FALSE(Object("VerBar")["active"]);
        Run(std::string("tap ") + exit + "\nwait 1");
        EXPECT_TRUE(Object("VerBar")["active"]);
    }
}

}  // namespace
