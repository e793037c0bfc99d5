#include <algorithm>

#include "engine/render/display.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

// The screen is 200 x 400 pixels, and the camera shows 100 of them to a world unit.
class DrawingTest : public EngineTest {
protected:
    void Configure(Runtime::Options& options) override { options.Device.ScreenSize = {200, 400}; }

    void SetUp() override {
        EngineTest::SetUp();
        display = OpenDisplay();
        camera = GameObject::Create("Camera")->Add<Camera>();
        camera->OrthographicSize = 2;
    }

    static Handle<SpriteRenderer> AddSquare(Vec3 position, Color tint) {
        const ObjectRef object = GameObject::Create("Square");
        object->SetPosition(position);
        return object->Add<SpriteRenderer>("white", tint);
    }

    void Draw() {
        Step();
        frame = display->Capture();
    }

    // As 0xRRGGBB.
    int ColorAt(Vec2 screen) const {
        const std::uint8_t* pixel = frame.At(int(screen.x), frame.Height - 1 - int(screen.y));
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    int WorldColorAt(Vec2 world) const { return ColorAt(camera->WorldToScreen(world)); }

    std::unique_ptr<Display> display;
    Handle<Camera> camera;
    Bitmap frame;
};

TEST_F(DrawingTest, SmallerDepthIsInFrontAndTiesGoToTheLaterEnabled) {
    AddSquare({0, 1, -1}, Colors::Red);
    AddSquare({0, 1, 0}, Colors::Blue);
    const auto first = AddSquare({0, 0, 0}, Colors::Green);
    AddSquare({0, 0, 0}, Colors::Blue);
    Draw();
    EXPECT_EQ(WorldColorAt({0, 1}), 0xFF0000);
    EXPECT_EQ(WorldColorAt({0, 0}), 0x0000FF);
    EXPECT_EQ(WorldColorAt({0, -1}), 0x000000);

    first->SetEnabled(false);
    first->SetEnabled(true);
    Draw();
    EXPECT_EQ(WorldColorAt({0, 0}), 0x00FF00);
}

TEST_F(DrawingTest, TheFilterTurnsHuesButSparesAnUnfilteredCanvas) {
    camera->Filter = ColorFilter{.Hue = 120};
    camera->Background = Colors::Blue;
    AddSquare({0, 1, 0}, Colors::Red);
    const ObjectRef canvas = AddCanvas("Canvas");
    canvas->Get<Canvas>()->IsFiltered = false;
    AddRect(canvas, "Swatch", {{0, 0}, {20, 20}})->Add<Image>(Sprite(), Colors::Red);
    Draw();
    EXPECT_EQ(WorldColorAt({0, 1}), 0x00FF00);
    EXPECT_EQ(WorldColorAt({0, -1}), 0xFF0000);
    EXPECT_EQ(WorldColorAt({0, 0}), 0xFF0000);
}

TEST_F(DrawingTest, ClipsAndFillsCutImages) {
    const ObjectRef window = AddRect(AddCanvas("Canvas"), "Window", {{0, 0}, {100, 100}});
    window->Add<Clip>();
    const auto dial = AddRect(window, "Dial", {{0, 0}, {200, 200}})->Add<Image>();
    dial->Fill = Image::FillMode::Radial;
    dial->FillAmount = 0.3f;
    Draw();
    EXPECT_EQ(ColorAt(InterfaceToScreen({40, 40})), 0xFFFFFF);
    EXPECT_EQ(ColorAt(InterfaceToScreen({60, 40})), 0);
    EXPECT_EQ(ColorAt(InterfaceToScreen({40, -40})), 0);
    EXPECT_EQ(ColorAt(InterfaceToScreen({-40, 40})), 0);
}

TEST_F(DrawingTest, TilesMeetWithoutSeamsAndShareOneDrawCallWithText) {
    for (int y = -8; y <= 8; ++y)
        for (int x = -4; x <= 4; ++x) AddSquare(Vec3(x, y, 0) * 0.32f, Colors::White);
    GameObject::Create("Label")->Add<Text>(TextStyle{.Size = 0.3f}, "Hi 你好");
    for (const float size : {2.0f, 1.37f, 2.21f}) {
        camera->OrthographicSize = size;
        Draw();
        EXPECT_EQ(std::ranges::min(frame.Pixels), 0xFF) << size;
        EXPECT_EQ(display->DrawCalls(), 1);
    }
}

TEST_F(DrawingTest, AFrameThatOverflowsTheSharedTextureIsStillRight) {
    AddSquare({0, 1.8f, 1}, Colors::Red);
    for (int step = 0; step < 150; ++step)
        GameObject::Create("Letter")->Add<Text>(TextStyle{.Size = 2 + float(step) * 0.003f}, "国");
    AddSquare({0, -1.8f, -1}, Colors::Green);
    Draw();
    EXPECT_GT(display->DrawCalls(), 1);
    EXPECT_EQ(WorldColorAt({0, 1.8f}), 0xFF0000);
    EXPECT_EQ(WorldColorAt({0, -1.8f}), 0x00FF00);
}

TEST_F(DrawingTest, ParticlesStayBehindAndTakeTheirEmitterWithThem) {
    const ObjectRef emitter = GameObject::Create("Emitter");
    emitter->Add<Particles>(
        ParticleStyle{.Burst = 3, .Lifetime{1, 1}, .Speed{0, 0}, .Size{0.2f, 0.2f}, .DestroyWhenDone = true});
    emitter->SetY(1);
    Step();
    emitter->SetY(-1);
    Draw();
    EXPECT_EQ(WorldColorAt({0, 1}), 0xFFFFFF);
    EXPECT_EQ(WorldColorAt({0, -1}), 0);
    Wait(1.1f);
    EXPECT_FALSE(emitter);
}

}  // namespace
