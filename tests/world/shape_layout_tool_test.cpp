// The developer's layout tool, opened from the debug panel of the dev profile.
#include "world/rooms/side/shape_layout_tool.h"
#include "core/config/read_only_data_manager.h"
#include "core/data_manager.h"
#include "core/prelude.h"
#include "drive/options.h"
#include "support/game_test.h"

namespace Tessimar {
namespace {

// Drives the layout tool inside a running game and compares the string it writes with one the test
// builds: two characters per cell, row by row from row 0. Painting goes first through a real tap,
// which ties screen position, brush and cell together, and then through direct calls for inputs a
// brush would not give. The other test skips the panel's own tool and hands a shipped layout to a
// second component, so reading and writing are checked against each other.
class ShapeLayoutToolTest : public GameTest {
protected:
    void Configure(Drive::Options& options) override { options.Launch.Profile = "dev"; }

    Handle<forCreateZaoXingData> Open() {
        Run("start\ntap btn_confirm\nwait 0.5\ntap DebugPanelButton\ntap ShapeToolButton\nwait 1");
        return GameObject::Require("ShapeLayoutTool")->Get<forCreateZaoXingData>();
    }
};

TEST_F(ShapeLayoutToolTest, StartsAsAStoneRingAndWritesWhatIsPainted) {
    const Handle<forCreateZaoXingData> tool = Open();
    std::string ring;
    for (int y = 0; y < forCreateZaoXingData::Ynum; ++y)
        for (int x = 0; x < forCreateZaoXingData::Xnum; ++x) {
            const bool isEdge = y == 0 || y == forCreateZaoXingData::Ynum - 1 || x == 0 || x == 12;
            ring += isEdge ? "02" : "00";
        }
    EXPECT_EQ(tool->LayoutString(), ring);

    // A click on cell (7, 6) with the ball brush, as a person would do it.
    Run("tap BrickButton01");
    const Vec2 screen = Camera::Main()->WorldToScreen({6 * 0.32f, 7 * 0.32f});
    // The y is turned over because WorldToScreen and the down command count it from opposite edges
    // of the screen.
    Run(fmt::format("down {} {}\nup\nwait 0.2", screen.x, Device::ScreenSize().y - screen.y));
    EXPECT_EQ(tool->Array(7, 6).GetInfo(), "01");
    EXPECT_EQ(tool->Array(7, 6).GetSpriteRender()->Sprite.Name(), "bloodBall");
    // Cell (7, 6) is number 7 * 13 + 6 = 97, so its code starts at character 194.
    ring.replace((7 * 13 + 6) * 2, 2, "01");
    EXPECT_EQ(tool->LayoutString(), ring);

    // A code that no brush carries changes the code, not the picture.
    tool->PaintAt({6 * 0.32f, 7 * 0.32f}, "99");
    EXPECT_EQ(tool->Array(7, 6).GetInfo(), "99");
    EXPECT_EQ(tool->Array(7, 6).GetSpriteRender()->Sprite.Name(), "bloodBall");
    const std::string painted = tool->LayoutString();
    // With cells 0.32 wide, x = -1 lies about three cells left of column 0.
    tool->PaintAt({-1, 7 * 0.32f}, "22");
    EXPECT_EQ(tool->LayoutString(), painted) << "nothing outside the grid";
}

TEST_F(ShapeLayoutToolTest, LoadsALayoutAndWritesItBackUnchanged) {
    Open();
    const std::string layout = Game().ReadOnlyDataManager->ReadOnlyDataRootobject.ZaoXing.front().Info;
    const auto copy = GameObject::Create("copy")->Add<forCreateZaoXingData>();
    copy->MapDataInfo = layout;
    // MapDataInfo is set after the component is added, so it gets two frames to take the layout
    // up.
    Step(2);
    EXPECT_EQ(copy->LayoutString(), layout);
}

}  // namespace
}  // namespace Tessimar
