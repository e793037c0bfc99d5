// The texts shown follow the language chosen: in English no text of the game's own holds a Chinese character, and in
// Chinese none reads as the English of a text that has a Chinese form. The tour goes through every identity window of
// each profile, a run and its panels, and then lets random touches wander the rest.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <regex>
#include <set>

#include "common/text.h"
#include "common/utf8.h"
#include "engine/device/files.h"
#include "identity/identity_game.h"
#include "identity/views/visitor_confirm_view.h"

namespace {

using Engine::GameObject;
using Engine::ObjectRef;
using testing::IsEmpty;

const std::string Form = "VerifyRealNameView/panel/content/";

// The names of the languages on their sheet are each written in its own language.
bool NamesALanguage(const ObjectRef& object) {
    for (ObjectRef above = object; above; above = above->Parent())
        if (above->Name() == "ChineseButton" || above->Name() == "EnglishButton") return true;
    return false;
}

// What the player typed stands as it was typed.
bool IsTyped(const ObjectRef& object, const Engine::Handle<Engine::Text>& text) {
    const ObjectRef parent = object->Parent();
    const auto field = parent ? parent->Get<Engine::TextField>() : Engine::Handle<Engine::TextField>();
    return field && field->Label == text;
}

struct Shown {
    std::string Path, Text;
};

void Collect(const ObjectRef& object, const std::string& path, std::vector<Shown>& shown) {
    if (!object->IsActiveInScene() || object->WorldTransform().IsCollapsed()) return;
    if (const auto group = object->Get<Engine::CanvasGroup>(); group && group->Alpha <= 0) return;
    const auto text = object->Get<Engine::Text>();
    if (text && text->IsLive() && text->Tint.a > 0 && !IsTyped(object, text) && !NamesALanguage(object))
        shown.push_back({path, text->Content()});
    for (const ObjectRef& child : object->Children()) Collect(child, path + "/" + child->Name(), shown);
}

std::vector<Shown> ShownTexts() {
    std::vector<Shown> shown;
    for (const ObjectRef& root : GameObject::Roots()) Collect(root, root->Name(), shown);
    return shown;
}

bool HasChinese(const std::string& text) {
    for (const char32_t c : Quorvane::Utf8::Decode(text))
        if ((c >= 0x3000 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
    return false;
}

// The English of every term whose Chinese differs, cut where numbers and tags go, in pieces long enough to tell.
std::set<std::string> EnglishPieces() {
    static const std::regex cuts(R"(<[^>]*>|\{\d+\}|[\r\n])");
    std::set<std::string> pieces;
    for (const std::string& path : Engine::Files::List(Engine::Device::Info().AssetFolder + "/text")) {
        const auto table = nlohmann::json::parse(Engine::Files::Read(path, Engine::Files::LargestAsset).value());
        for (const auto& [term, texts] : table.items()) {
            const std::string english = texts.at("en"), chinese = texts.at("zh-Hans");
            if (english == chinese) continue;
            for (std::sregex_token_iterator piece(english.begin(), english.end(), cuts, -1), end; piece != end;
                 ++piece) {
                const std::string text(Quorvane::Trim(piece->str()));
                if (text.size() >= 5 && std::ranges::any_of(text, [](char c) { return std::isalpha(c); }))
                    pieces.insert(text);
            }
        }
    }
    return pieces;
}

class ShownInTheLanguage : public IdentityGame,
                           public testing::WithParamInterface<std::tuple<const char*, const char*>> {
protected:
    ShownInTheLanguage() {
        Profile = std::get<0>(GetParam());
        Language = std::get<1>(GetParam());
    }

    // Steps in and checks what shows after each piece of the tour, where `shows` must be on the screen.
    void Visit(const std::string& stop, const std::string& commands = "", const std::string& shows = "") {
        SCOPED_TRACE(stop);
        if (!commands.empty()) Run(commands);
        if (!shows.empty()) {
            EXPECT_TRUE(Object(shows)["active"]) << shows;
        }
        if (pieces.empty()) pieces = EnglishPieces();
        ASSERT_GT(pieces.size(), 100u);
        for (const Shown& shown : ShownTexts()) {
            if (Language == "en") {
                EXPECT_FALSE(HasChinese(shown.Text)) << shown.Path << ": " << shown.Text;
            } else {
                for (const std::string& piece : pieces)
                    EXPECT_EQ(shown.Text.find(piece), std::string::npos) << shown.Path << ": " << shown.Text;
            }
            ++seen;
        }
    }

    void TourTheChinaIdentityFlow() {
        Visit("the guide", "", "RealNameGuideView");
        Visit("the form", "tap RealNameGuideView/panel/info/btn_group/btn_confirm\nwait 1", "VerifyRealNameView");
        Visit("its kinds", "tap " + Form + "idType/Dropdown\nwait 0.5", "\"Dropdown List\"");
        const auto kinds = GameObject::Require("VerifyRealNameView")
                               ->RequireChild("panel/content/idType/Dropdown")
                               ->Get<Engine::Dropdown>();
        Run("tap \"Dropdown List/" + kinds->Options().at(0) + "\"\nwait 0.5");
        Visit("the warning for minors",
              "tap " + Form + "name/InputField\ntype " + Name + "\ntap " + Form + "id/InputField\ntype " + MinorNumber +
                  "\ntap " + Form + "btn_group/btn_confirm\nwait 1",
              "DisAgreeBtn");
        Visit("the toast on success", "tap DisAgreeBtn\nwait 1", "temp_message");
        Visit("the time left", "wait 4\ntap Setting\nwait 0.5\ntap NameAgeSetting\nwait 1", "RealNameInfoBtn/Text");
        Visit("the status", "tap RealNameInfoBtn\nwait 1", "AdditionInfoView");
        Run("tap AdditionInfoView/panel/title/btn\nwait 0.5\ntap SetNameButtonCancel\nwait 0.5\ntap Setting\nwait 0.5");
    }

    // The limits that a verified minor meets in a run.
    void TourTheChinaLimits() {
        Visit("a run", "start 1\nwait 3");
        Visit("a reminder", "clock 2026-03-06T20:50:00\nwait 6", "temp_message");
        Visit("the clock set back", "clock 2026-03-06T20:05:00\nwait 8", "VerifyRealNameView");
        Run("tap VerifyRealNameView/panel/title/btn\nwait 0.5");
        Visit("the play limit", "clock 2026-03-06T21:00:05\nwait 12", "CommonAdditionTips");
    }

    void TourTheTestersPanel() {
        Visit("the guide and the tabs", "", "RealNameDebugButton");
        Visit("the tools",
              "tap RealNameGuideView/panel/info/btn_group/btn_confirm\nwait 1\ntap RealNameDebugButton\nwait 1",
              "DebugArea");
        Visit("the clock stopped", "tap DebugNormalTime\nwait 0.5");
        Visit("the clock running", "tap DebugContinueTime\nwait 1.5");
        Visit("the checks paused", "tap DebugPauseLogic\nwait 0.5");
        Run("tap DebugPauseLogic\nwait 0.5\ntap DebugNormalTime\nwait 0.5\ntap RealNameDebugButton\nwait 0.5");
        Visit("the status", "tap RealNameStatusButton\nwait 1", "AdditionInfoView");
        Run("tap AdditionInfoView/panel/info/btn_group/btn\nwait 1");
        const auto kinds = GameObject::Require("VerifyRealNameView")
                               ->RequireChild("panel/content/idType/Dropdown")
                               ->Get<Engine::Dropdown>();
        for (const int kind : {0, 1, 2}) {
            kinds->SetValue(kind);
            Visit("the form, kind " + std::to_string(kind), "wait 0.5", "VerifyRealNameView");
        }
        // Unverified, with nothing that refuses play, the form shows no way out but the testers' own.
        Run("tap RealNameDebugButton\nwait 0.5\ntap DebugCloseForm\nwait 0.5\ntap RealNameDebugButton\nwait 0.5");
        OstraRealName::UI::VisitorConfirmView::ShowWindow();
        Visit("the visitor's count-down", "wait 1", "VisitorConfirmView");
        Visit("the visitor's button", "wait 6");
        Run("tap VisitorConfirmView/panel/info/btn_group/btn_close\nwait 0.5");
    }

    void TourTheMenu() {
        Visit("the settings", "tap Setting\nwait 0.5");
        Visit("the languages", "tap Language\nwait 0.5", "LanguageExit");
        Run("tap LanguageExit\nwait 0.5");
        Visit("the colours", "tap Palette\nwait 0.5", "PaletteExit");
        Run("tap PaletteExit\nwait 0.5");
    }

    void TourTheGame() {
        Visit("a run", "start 2\nwait 2");
        Visit("the pause panel", "key Escape\nwait 0.5");
        Run("key Escape\nwait 0.5");
        Visit("the death panel", "set blood 1\nhurt\nwait 2", "DieMainMenuButton");
        for (int chunk = 0; chunk < 10; ++chunk) Visit("random touches " + std::to_string(chunk), "monkey 3");
    }

    std::set<std::string> pieces;  // read once the game has started
    int seen = 0;
};

TEST_P(ShownInTheLanguage, EveryScreen) {
    Run("until /scene == Menu\nwait 3");
    if (Profile == "china") TourTheChinaIdentityFlow();
    if (Profile == "dev") TourTheTestersPanel();
    TourTheMenu();
    // The play limit ends a minor's run in China, and the rest of the game is the same in every profile.
    Profile == "china" ? TourTheChinaLimits() : TourTheGame();
    EXPECT_GT(seen, 150) << "the tour saw texts";
}

INSTANTIATE_TEST_SUITE_P(ProfilesAndLanguages, ShownInTheLanguage,
                         testing::Combine(testing::Values("global", "china", "dev"), testing::Values("en", "zh-Hans")),
                         [](const auto& test) {
                             std::string name = std::string(std::get<0>(test.param)) + "_" + std::get<1>(test.param);
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
