/*
 * Lays out short strings and checks the letters that come back: where lines break, what a tag
 * changes, how far a text shrinks, where its box puts it and which link lies under a point.
 * LinesOf turns a layout's letters back into strings, and WidthOf measures a sample so that a box
 * can be as wide as that sample whatever the font's metrics. The last two tests use a Text
 * component instead of a bare TextLayout; the final one draws it through a painter that only
 * records a flag for each glyph.
 */
#include <gmock/gmock.h>

#include "engine/base/utf8.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"
#include "support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using TextTest = EngineTest;

// Shrinking is off so that a narrow box forces line breaks at size 10, the size WidthOf measures
// with.
constexpr TextStyle Fixed{.Size = 10, .ShrinksToFit = false};

// A letter whose pen height differs from that of the letter before it starts a new line, so an
// empty layout gives no lines and a blank line would leave no entry.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < layout.Letters.size(); ++index) {
        const Letter& letter = layout.Letters[index];
        // The test for index 0 comes first: it keeps index - 1 from wrapping round and gives
        // lines.back() a string to add to.
        if (index == 0 || letter.Pen.y != layout.Letters[index - 1].Pen.y) lines.emplace_back();
        lines.back() += Utf8::Encode({&letter.Glyph.Character, 1});
    }
    return lines;
}

float WidthOf(std::string_view content) {
    return TextLayout(content, Fixed, {}).Extent.x;
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    // A full stop may not begin a line nor an opening bracket end one: four letters of "吃掉血球。快跑"
    // fit, yet 球 moves down to stay with 。. Digits stay together, and so does 血球 until the box is
    // too narrow for it.
    const struct {
        const char *Content, *AsWideAs;
        std::vector<std::string> Lines;
    } cases[] = {
        {"eat the blood balls", "blood balls", {"eat the", "blood balls"}},
        {"one   two", "one ", {"one", "two"}},
        {"one\ntwo", "one two three", {"one", "two"}},
        {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"mm", "i", {"m", "m"}},
        {"吃掉所有血球", "吃掉所有", {"吃掉所有", "血球"}},
        {"吃掉血球。快跑", "吃掉血球", {"吃掉血", "球。快跑"}},
        {"吃掉血（球）", "吃掉血（", {"吃掉血", "（球）"}},
        {"限额是400元", "限额是40", {"限额是", "400元"}},
        {"你登上了云端之巅！", "你登上了云端之", {"你登上了云端", "之巅！"}},
        {"吃掉所有血球", "吃掉所有血", {"吃掉所有", "血球"}},
        {"吃掉血球\n快跑吧", "吃掉", {"吃掉", "血球", "快跑", "吧"}},
        {"吃掉血球", "吃", {"吃", "掉", "血", "球"}},
    };
    // Only the width limits these boxes; their height is 0. A line keeps at least one letter even
    // where none fits, as "mm" in the width of "i" shows.
    for (const auto& [content, asWideAs, lines] : cases)
        EXPECT_EQ(LinesOf(TextLayout(content, Fixed, {{0, 0}, {WidthOf(asWideAs), 0}})), lines) << content;
}

TEST_F(TextTest, TagsStyleTheirLettersAndAnythingElseIsShown) {
    const TextLayout layout("<b>a</b><color=#FF0000>b<color=#0000ff>c</color>d</color>e<sprite=white>", Fixed, {});
    ASSERT_EQ(layout.Letters.size(), 6u);
    EXPECT_TRUE(layout.Letters[0].Glyph.IsBold);
    EXPECT_FALSE(layout.Letters[1].Glyph.IsBold);
    // Colours nest: after c, the closing tag brings back the red around it, and after d there is
    // no tint left.
    EXPECT_EQ(layout.Letters[2].Tint, Colors::Blue);
    EXPECT_EQ(layout.Letters[3].Tint, Colors::Red);
    EXPECT_EQ(layout.Letters[4].Tint, std::nullopt);
    EXPECT_EQ(layout.Letters[5].Sprite.Name(), "white");

    // A malformed opening tag is shown as typed, while the closing tag after it still vanishes.
    EXPECT_THAT(LinesOf({"1 < 2 <b>></b> <color=#zzzzzz></color><b", Fixed, {}}),
                ElementsAre("1 < 2 > <color=#zzzzzz><b"));
    EXPECT_THAT(LinesOf({"<b>name", {.IsRich = false}, {}}), ElementsAre("<b>name"));
    // The cut-off sequence E4 B8 becomes one replacement character, and so does the stray 80; the
    // z between them survives.
    EXPECT_THAT(LinesOf({"a\xE4\xB8z\x80", Fixed, {}}), ElementsAre("a\uFFFDz\uFFFD"));
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndNeverBelowSixtyPercent) {
    const auto sizeIn = [](float share) {
        return TextLayout("Settings", {.Size = 10}, {{0, 0}, {WidthOf("Settings") * share, 100}}).Size;
    };
    EXPECT_FLOAT_EQ(sizeIn(1), 10);
    // A share of 0.81 would allow 8.1, but 8 is expected: the size goes down in steps.
    EXPECT_NEAR(sizeIn(0.81f), 8, 0.01f);
    EXPECT_FLOAT_EQ(sizeIn(0.2f), 6);
}

TEST_F(TextTest, AlignsInItsBoxAndAroundAPoint) {
    const Bounds box{{10, 20}, {110, 70}};
    const TextLayout corner("Hi", {.Size = 10, .Horizontal = Align::Right, .Vertical = VerticalAlign::Bottom}, box);
    const Bounds last = corner.BoundsOf(corner.Letters.back(), TextStyle().LineSpacing);
    EXPECT_NEAR(last.Max.x, box.Max.x, 0.01f);
    // Y grows upwards, so the bottom edge is Min.y.
    EXPECT_NEAR(last.Min.y, box.Min.y, 0.01f);

    const TextLayout centred("H", Fixed, {});
    EXPECT_NEAR(glm::length(centred.BoundsOf(centred.Letters[0], 1).Center()), 0, 0.01f);
}

TEST_F(TextTest, LinksAreFoundUnderTheFingerAndFollowTheContent) {
    const ObjectRef label = AddRect(AddCanvas("Canvas"), "Label", {{0, 0}, {200, 40}});
    const auto text = label->Add<Text>(TextStyle(), "<link=terms>WWWW</link>WW<link=\"privacy\">WWWW</link>");
    Step();
    const auto linkAt = [&](float x) { return text->LinkAt(InterfaceToScreen({x, 0})); };
    // Ten equal letters centred on 0 put the first four left of the middle, the two unlinked ones
    // across it and the last four to the right.
    EXPECT_EQ(linkAt(-40), "terms");
    EXPECT_EQ(linkAt(0), std::nullopt);
    EXPECT_EQ(linkAt(40), "privacy");

    text->SetContent("WWWWWWWWWW");
    // No Step comes between, so the lookup must already answer from the new content.
    EXPECT_EQ(linkAt(40), std::nullopt);
}

// Notes whether the letters it is asked to draw are changing size.
class ResizeRecorder final : public Painter {
public:
    int Frame = 0;
    float Pixels = 1;
    std::vector<bool> AreResizing;

    void BeginInterface(bool /*isFiltered*/) override {}
    void Paint(Renderer& /*renderer*/, float /*opacity*/) override {}
    void SetExtraTransform(const Affine& /*transform*/) override {}
    void PushClip(const Bounds& /*bounds*/) override {}
    void PopClip() override {}
    void DrawSprite(Sprite /*sprite*/, const Bounds& /*bounds*/, Color /*tint*/) override {}
    void DrawMesh(Sprite /*sprite*/, const Mesh& /*mesh*/, Color /*tint*/) override {}
    void DrawTiled(Sprite /*sprite*/, const Bounds& /*bounds*/, Vec2 /*tile*/, Color /*tint*/) override {}
    void DrawSliced(Sprite /*sprite*/, const Bounds& /*bounds*/, float /*unitsPerArtUnit*/, Color /*tint*/) override {}
    void DrawGlyph(const Glyph& /*glyph*/, Vec2 /*pen*/, float /*size*/, Color /*tint*/, bool isResizing) override {
        AreResizing.push_back(isResizing);
    }
    void UseWorldSpace() override {}
    float PixelsPerUnit() const override { return Pixels; }
    int FrameNumber() const override { return Frame; }
};

// A text whose size changed since the frame painted before is resizing, however many steps of the game went unpainted
// between the two; at rest, or painted again after a frame without it, it is not.
TEST_F(TextTest, IsResizingOnlyWhileItsSizeChangesFromOnePaintedFrameToTheNext) {
    const auto text = GameObject::Create("Label")->Add<Text>(Fixed, "Hi");
    ResizeRecorder painter;
    const auto paint = [&](int frame, float pixelsPerUnit) {
        Step(10);
        painter.Frame = frame;
        painter.Pixels = pixelsPerUnit;
        painter.AreResizing.clear();
        text->Draw(painter);
        // Checks that both glyphs of "Hi" were drawn, since all_of is true for an empty list.
        EXPECT_EQ(painter.AreResizing.size(), 2);
        return std::ranges::all_of(painter.AreResizing, std::identity());
    };
    EXPECT_FALSE(paint(1, 1));
    EXPECT_TRUE(paint(2, 1.5f));
    EXPECT_TRUE(paint(3, 2));
    EXPECT_FALSE(paint(4, 2));
    // Frame 5 was not painted, so the change from 2 to 3 doesn't count as resizing.
    EXPECT_FALSE(paint(6, 3));
}

}  // namespace
