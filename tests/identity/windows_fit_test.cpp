// Every identity window, panel and toast, at every screen shape the game takes: all it draws lies on the screen, and
// every text inside what it is drawn on.
#include <gmock/gmock.h>

#include "identity/identity_game.h"
#include "identity/views/addition_info_view.h"
#include "identity/views/visitor_confirm_view.h"
#include "support/layout_fit.h"

namespace {

using Engine::GameObject;
using Engine::ObjectRef;
using Engine::Vec2;
using testing::IsEmpty;

const std::string Form = "VerifyRealNameView/panel/content/";

using Shape = std::tuple<Vec2, const char*>;  // the screen, and the language

std::string ShapeName(const testing::TestParamInfo<Shape>& shape) {
    const auto [screen, language] = shape.param;
    std::string name = fmt::format("{:.0f}x{:.0f}_{}", screen.x, screen.y, language);
    std::erase(name, '-');
    return name;
}

const auto Shapes = testing::Combine(testing::ValuesIn(LayoutFit::Shapes), testing::Values("en", "zh-Hans"));

class ChinaFits : public IdentityGame, public testing::WithParamInterface<Shape> {
protected:
    ChinaFits() { Language = std::get<1>(GetParam()); }

    void Configure(Drive::Options& options) override {
        IdentityGame::Configure(options);
        options.Launch.Window = std::get<0>(GetParam());
    }

    // What is on screen of the identity feature now, the testers' panel included where there is one: its tabs stand
    // beside the windows, over none of their rims.
    static std::vector<std::string> Faults() {
        std::vector<std::string> faults = LayoutFit::Misfits(GameObject::Require("RealNameCanvas"));
        if (const ObjectRef tab = GameObject::Find("RealNameDebugButton")) {
            for (std::string& fault : LayoutFit::Misfits(tab->Parent())) faults.push_back(std::move(fault));
            for (const char* name : {"RealNameDebugButton", "RealNameStatusButton"})
                for (std::string& fault : LayoutFit::PanelsUnder(GameObject::Require(name)))
                    faults.push_back(std::move(fault));
        }
        return faults;
    }

    // `window` must be showing; a toast is looked at once it has slid in.
    void ExpectFits(const std::string& window) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(Object(window)["active"]);
        EXPECT_THAT(Faults(), IsEmpty());
    }
};

class DevFits : public ChinaFits {
protected:
    DevFits() { Profile = "dev"; }
};

TEST_P(ChinaFits, EveryIdentityWindowAndToast) {
    Run("until /scene == Menu\nwait 3");
    ExpectFits("RealNameGuideView");
    Run("tap RealNameGuideView/panel/info/btn_group/btn_confirm\nwait 1");
    ExpectFits("VerifyRealNameView");
    Run("tap " + Form + "idType/Dropdown\nwait 0.5");
    ExpectFits("\"Dropdown List\"");
    const auto kinds = GameObject::Require("VerifyRealNameView")
                           ->RequireChild("panel/content/idType/Dropdown")
                           ->Get<Engine::Dropdown>();
    Run("tap \"Dropdown List/" + kinds->Options().at(0) + "\"\nwait 0.5");

    Run("tap " + Form + "name/InputField\ntype " + Name + "\ntap " + Form + "id/InputField\ntype " + MinorNumber +
        "\ntap " + Form + "btn_group/btn_confirm\nwait 1");
    ExpectFits("DisAgreeBtn");  // on the warning for minors
    Run("tap DisAgreeBtn\nwait 1");
    ExpectFits("temp_message");

    OstraRealName::UI::AdditionInfoView::ShowInfo("UI");
    Wait(0.5f);
    ExpectFits("AdditionInfoView");
    Run("tap AdditionInfoView/panel/title/btn\nwait 0.5");

    Run("clock 2026-03-06T21:00:05\nwait 12");
    ExpectFits("CommonAdditionTips");
}

// The dev profile offers every kind of document, and has the testers' tabs over the windows.
TEST_P(DevFits, TheTestersPanelAndTheWindowsUnderIt) {
    Run("until /scene == Menu\nwait 3");
    ExpectFits("RealNameGuideView");
    // The tabs stand beside the rules, not over their first letters.
    const double rulesLeft = Object("RealNameGuideView/panel/info/desc/Text")["screen"][0];
    for (const char* tab : {"RealNameStatusButton", "RealNameDebugButton"}) {
        const auto box = Object(tab)["screen"];
        EXPECT_LE(box[0].get<double>() + box[2].get<double>(), rulesLeft) << tab;
    }
    Run("tap RealNameGuideView/panel/info/btn_group/btn_confirm\nwait 1\ntap RealNameDebugButton\nwait 0.5");
    ExpectFits("DebugArea");
    // The readouts keep clear of the scroll bar, and the two tabs' captions name the feature alike.
    const float barLeft = LayoutFit::ScreenBoxOf(GameObject::Require("DebugScroll")->RequireChild("Scrollbar")).Min.x;
    for (const char* readout : {"DebugServers", "DebugIdentityFile", "DebugPlayFile"})
        EXPECT_LT(LayoutFit::LettersOf(GameObject::Require(readout)).Max.x, barLeft) << readout;
    const auto firstWord = [&](const std::string& tab) {
        const std::string caption = Object(tab + "/Text")["text"];
        return caption.substr(0, caption.find(' '));
    };
    EXPECT_EQ(firstWord("RealNameStatusButton"), firstWord("RealNameDebugButton"));
    // Its own button closes the tool area, as the back key does, which the game then does not hear.
    Run("tap RealNameDebugButton\nwait 0.5");
    EXPECT_FALSE(Object("DebugArea")["active"]);
    Run("tap RealNameDebugButton\nwait 0.5\nkey Escape\nwait 0.5");
    EXPECT_FALSE(Object("DebugArea")["active"]);
    EXPECT_EQ(Ask("state")["time_scale"], 1) << "the game heard the back key, and asks whether to leave";
    Run("tap RealNameStatusButton\nwait 0.5");
    ExpectFits("AdditionInfoView");

    Run("tap AdditionInfoView/panel/info/btn_group/btn\nwait 1");
    const auto kinds = GameObject::Require("VerifyRealNameView")
                           ->RequireChild("panel/content/idType/Dropdown")
                           ->Get<Engine::Dropdown>();
    for (const int kind : {0, 1, 2}) {  // an identity card, a date of birth, abroad
        kinds->SetValue(kind);
        Wait(0.5f);
        ExpectFits("VerifyRealNameView");
    }
    Run("key Escape\nwait 0.5");
    OstraRealName::UI::VisitorConfirmView::ShowWindow();
    Wait(0.5f);
    ExpectFits("VisitorConfirmView");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ChinaFits, Shapes, ShapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, DevFits, Shapes, ShapeName);

}  // namespace
