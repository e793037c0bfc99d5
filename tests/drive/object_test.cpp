// What "object" answers, and which object a counted name such as "Sock#2" picks.
#include <nlohmann/json.hpp>

#include "engine/render/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/game_test.h"

namespace {

using namespace Engine;
using Json = nlohmann::json;

// Sends the "object" command and checks either its JSON answer or the text of its failure. The
// tests build a small tree, or start a run, and then pick objects by name, path and count.
class DescribingObjects : public GameTest {
protected:
    Json Describe(const std::string& name) { return Json::parse(Run("object \"" + name + "\"")); }

    // A command that succeeds gives "no failure", so a name accepted by mistake fails the
    // substring check with a readable reason.
    std::string FailureOf(const std::string& name) {
        try {
            Run("object \"" + name + "\"");
        } catch (const std::runtime_error& failure) {
            return failure.what();
        }
        return "no failure";
    }

    // Objects that share a name are told apart by x, so each Sock needs an x of its own.
    static ObjectRef Make(const std::string& name, float x, ObjectRef parent = {}) {
        const ObjectRef object = GameObject::Create(name, parent);
        object->SetPosition({x, 0, 0});
        return object;
    }
};

TEST_F(DescribingObjects, CountsEveryObjectOfANameOrPathInTheOrderOfTheTree) {
    const ObjectRef drawer = Make("Drawer", 0);
    Make("Sock", 1, drawer);
    // Inactive, yet still counted: this one has to answer as Sock#2.
    Make("Sock", 2, drawer)->SetActive(false);
    Make("Sock", 3, Make("Pouch", 0, drawer));
    Make("Sock", 4, Make("Drawer", 10));

    const std::pair<const char*, float> cases[] = {
        {"Sock", 1},          {"Sock#1", 1},       {"Sock#2", 2},
        {"Sock#3", 3},        {"Sock#4", 4},       {"Drawer/Sock#2", 2},
        {"Drawer/Sock#3", 4}, {"Pouch/Sock#1", 3}, {"Drawer/Pouch/Sock#1", 3},
        {"Drawer#2", 10},
    };
    // Counting goes down the tree, so the Sock in the Pouch comes third, before the one in the
    // second Drawer. A path matches direct parents only: Drawer/Sock passes over the Pouch's Sock,
    // which makes the Sock at 4 its third.
    for (const auto& [name, x] : cases) EXPECT_EQ(Describe(name)["position"][0], x) << name;

    // The failure text is matched as it comes, without parsing, so its quotes are still escaped.
    EXPECT_THAT(FailureOf("Sock#5"), testing::HasSubstr("there are only 4 \\\"Sock\\\""));
    // This count does not fit in 32 bits and must get the same answer as any other that is too
    // high.
    EXPECT_THAT(FailureOf("Sock#99999999999"), testing::HasSubstr("there are only 4"));
    EXPECT_THAT(FailureOf("Pouch/Sock#2"), testing::HasSubstr("there is only 1 \\\"Pouch/Sock\\\""));
    EXPECT_THAT(FailureOf("Sock#0"), testing::HasSubstr("counts from #1"));
    EXPECT_THAT(FailureOf("Shoe#1"), testing::HasSubstr("there is no object \\\"Shoe\\\""));
    // A count is understood at the end of a path, not in the middle of it.
    EXPECT_THAT(FailureOf("Drawer#2/Sock"), testing::HasSubstr("there is no object"));
}

TEST_F(DescribingObjects, AnswersTheColourPlacementSizeAndFillOfInterfaceObjects) {
    const ObjectRef canvas = AddCanvas("Board");
    const ObjectRef gauge = AddRect(canvas, "Gauge", Place{{10, -20}, {200, 48}, Anchor::Top});
    gauge->Add<Image>(Sprite(), Color{0.2f, 0.4f, 0.6f, 0.5f})->FillAmount = 0.25f;
    AddRect(gauge, "Inset", Place::Fill(8));
    AddRect(gauge, "Caption", Place{{0, 30}, {120, 20}})
        ->Add<Text>(TextStyle{.Tint = {1, 0.5f, 0, 0.75f}}, "Full")
        ->Tint = {1, 0.5f, 0, 0.75f};
    AddRect(gauge, "Glow")->Add<Image>(Sprite(), Color{2, 1, -1, 1});
    Make("Lamp", 0)->Add<SpriteRenderer>(Sprite(), Color{0, 0, 1, 0.5f});

    const Json gaugeAnswer = Describe("Gauge");
    // 0.2f widened to double does not equal 0.2, so this holds only if the answer gives the short
    // decimal.
    EXPECT_EQ(gaugeAnswer["color"], Json({0.2, 0.4, 0.6, 0.5}));
    EXPECT_EQ(gaugeAnswer["anchored"], Json({10, -20}));
    EXPECT_EQ(gaugeAnswer["size"], Json({200, 48}));
    EXPECT_EQ(gaugeAnswer["fill"], 0.25);

    // A stretched rectangle answers the size it has, not what it adds to its parent's.
    const Json inset = Describe("Gauge/Inset");
    // Fill(8) leaves a margin of 8 on every side: 200 - 16 is 184, and 48 - 16 is 32.
    EXPECT_EQ(inset["size"], Json({184, 32}));
    EXPECT_EQ(inset["anchored"], Json({0, 0}));
    EXPECT_TRUE(inset["color"].is_null());
    EXPECT_TRUE(inset["fill"].is_null());

    EXPECT_EQ(Describe("Caption")["color"], Json({1, 0.5, 0, 0.75}));
    // Channels are limited to the range 0 to 1, so 2 becomes 1 and -1 becomes 0.
    EXPECT_EQ(Describe("Glow")["color"], Json({1, 1, 0, 1})) << "as drawn";

    const Json lamp = Describe("Lamp");
    EXPECT_EQ(lamp["color"], Json({0, 0, 1, 0.5}));
    for (const char* field : {"anchored", "size", "fill"}) EXPECT_TRUE(lamp[field].is_null()) << field;
}

// The hearts of a run are three objects of one name, the rightmost first.
TEST_F(DescribingObjects, TellsTheHeartsOfARunApart) {
    Run("start 2");
    EXPECT_EQ(Describe("Ui/heartUI#1")["sprite"], "Heart3");
    Run("hurt\nwait 1");
    // The heart counted first changes, and the second keeps its sprite.
    EXPECT_EQ(Describe("Ui/heartUI#1")["sprite"], "Heart0");
    EXPECT_EQ(Describe("Canvas/Ui/heartUI#2")["sprite"], "Heart3");
    EXPECT_LT(Describe("Ui/heartUI#3")["screen"][0], Describe("Ui/heartUI#2")["screen"][0]);
    EXPECT_THAT(FailureOf("Ui/heartUI#4"), testing::HasSubstr("there are only 3"));
}

}  // namespace
