#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "common/style/widgets.h"
#include "engine/render/atlas.h"
#include "engine/render/batcher.h"
#include "engine/render/coverage.h"
#include "engine/render/filtering.h"
#include "support/screen_test.h"

using namespace Engine;

namespace {

class DrawingTest : public ScreenTest {
protected:
    // As the game gives it.
    static constexpr ColorFilter OrdinaryFilter{.Saturation = 0.75f, .Value = 1.05f};

    void SetUp() override {
        ScreenTest::SetUp();
        SetOrdinaryFilter(OrdinaryFilter);
    }

    static Handle<SpriteRenderer> AddSquare(Vec3 position, Color tint, Vec2 size = Vec2(0)) {
        const ObjectRef object = GameObject::Create("Square");
        object->SetPosition(position);
        const auto square = object->Add<SpriteRenderer>("white", tint);
        square->DrawnSize = size;
        return square;
    }

    // In screens.
    double Filled() const { return display->Statistics().FilledPixels / display->Statistics().ScreenPixels; }
    double Blended() const { return display->Statistics().BlendedPixels / display->Statistics().ScreenPixels; }
    double Hidden() const { return display->Statistics().HiddenPixels / display->Statistics().ScreenPixels; }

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

    // The largest difference on any channel.
    static int Difference(int color, int other) {
        int largest = 0;
        for (const int shift : {0, 8, 16})
            largest = std::max(largest, std::abs((color >> shift & 0xFF) - (other >> shift & 0xFF)));
        return largest;
    }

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

// The world's renderers are kept from frame to frame, and a canvas added above one takes it out of the world.
TEST_F(DrawingTest, ACanvasAddedAboveARendererTakesItOutOfTheWorld) {
    const ObjectRef holder = GameObject::Create("Holder");
    const ObjectRef square = GameObject::Create("Square", holder);
    square->SetPosition({0, 1, 0});
    square->Add<SpriteRenderer>("white", Colors::Red)->DrawnSize = Vec2(0.5f);
    Draw();
    Draw();
    EXPECT_EQ(WorldColorAt({0, 1}), 0xFF0000);

    holder->Add<Canvas>();
    Draw();
    EXPECT_EQ(WorldColorAt({0, 1}), 0);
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

// A third of a turn sends red to green, green to blue and blue to red; the value takes bright colours past full.
// Filtered as pixels are, a frame is the unfiltered one with its channels turned and brightened.
int WorstAgainstFiltered(const Bitmap& filtered, const Bitmap& unfiltered, float value) {
    int worst = 0;
    for (std::size_t pixel = 0; pixel < filtered.Pixels.size(); pixel += Bitmap::Channels)
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const float turned = unfiltered.Pixels[pixel + (channel + 2) % 3] * value;
            const int expected = int(std::min(turned, 255.0f) + 0.5f);
            worst = std::max(worst, std::abs(filtered.Pixels[pixel + channel] - expected));
        }
    return worst;
}

TEST_F(DrawingTest, ColoursFilteredAheadLookAsThoseFilteredPixelByPixel) {
    camera->Background = Color::Hex(0x202840);
    const auto add = [](Sprite sprite, Vec2 position, Color tint) {
        const ObjectRef object = GameObject::Create("Picture");
        object->SetPosition(Vec3(position, 0));
        object->Add<SpriteRenderer>(sprite, tint)->DrawnSize = Vec2(0.9f);
    };
    const Sprite tiles = Sprite::Find("floorTiles1"), ball = Sprite::Find("bloodBall");
    // Floor tiles in white, faded and in a colour; a ball with a hard white edge; plain colours, full and faded; and
    // text in white and in a colour.
    add(tiles, {-0.5f, 1.4f}, Colors::White);
    add(tiles, {0.5f, 1.4f}, Colors::White.WithAlpha(0.5f));
    add(tiles, {-0.5f, 0.4f}, Color::Hex(0x99CCFF));
    add(ball, {0.5f, 0.4f}, Colors::White);
    add(Sprite(), {-0.5f, -0.6f}, Color::Hex(0xF0E0A0));
    add(Sprite(), {0.5f, -0.6f}, Color::Hex(0xF0E0A0, 0.6f));
    for (const auto& [tint, y] : {std::pair{Colors::White, -1.2f}, {Color::Hex(0x60A040), -1.7f}}) {
        const ObjectRef label = GameObject::Create("Label");
        label->SetPosition({-0.3f, y, 0});
        label->Add<Text>(TextStyle{.Size = 0.35f, .Tint = tint}, "Hi 你好");
    }
    Draw();
    const Bitmap unfiltered = frame;

    camera->Filter = ColorFilter{.Hue = 120, .Value = 1.05f};
    Draw();
    EXPECT_LE(WorstAgainstFiltered(frame, unfiltered, 1.05f), 3) << "as the filter is new";
    for (int frames = 0; frames < 10; ++frames) Draw();
    EXPECT_LE(WorstAgainstFiltered(frame, unfiltered, 1.05f), 3) << "once it has settled";
}

// Each shape alone, once the filter has settled: it looks as filtered pixel by pixel, and all of it is filtered ahead
// or none of it, as the pictures and tints allow. A rim is white in the rim's colour, so it is filtered in its tint
// unless that goes past full, while the picture that it lies around may still be filtered ahead.
TEST_F(DrawingTest, WhatLooksTheSameFilteredAheadIsAndNothingElse) {
    const Sprite tiles = Sprite::Find("floorTiles1"), ball = Sprite::Find("bloodBall"), star = Sprite::Find("fx_star");
    using Make = std::function<void(ObjectRef)>;
    const auto picture = [](Sprite sprite, Color tint, Material::Effect look = Material::Effect::Plain) -> Make {
        return [=](ObjectRef object) {
            const auto renderer = object->Add<SpriteRenderer>(sprite, tint);
            renderer->DrawnSize = Vec2(1.2f);
            renderer->Material.Look = look;
        };
    };
    const auto text = [](Color tint) -> Make {
        return [=](ObjectRef object) { object->Add<Text>(TextStyle{.Size = 0.5f, .Tint = tint}, "Hi 你好"); };
    };
    // Quads of one picture in greys that fade across them, as a mesh or sparkles give.
    const Make greys = [tiles](ObjectRef object) {
        const auto mesh = object->Add<MeshRenderer>();
        mesh->Sprite = tiles;
        const Color dark = Color::Hex(0x707070), light = Color::Hex(0xE0E0E0);
        mesh->Mesh.AddQuad({{-0.6f, -0.6f}, {0, 0}, dark}, {{0.6f, -0.6f}, {1, 0}, light},
                           {{0.6f, 0.6f}, {1, 1}, light}, {{-0.6f, 0.6f}, {0, 1}, dark});
    };
    const Make sparkles = [star](ObjectRef object) {
        object->Add<Particles>(ParticleStyle{.Sprite = star,
                                             .StartColor = Colors::White.WithAlpha(0.7f),
                                             .Burst = 8,
                                             .Lifetime{100, 100},
                                             .Speed{0, 0},
                                             .Size{0.3f, 0.5f},
                                             .EndSize = 1,
                                             .ShapeSize{1.2f, 1.2f}});
    };
    enum class Ahead { All, None, AllButTheRim };
    struct Case {
        const char* Name;
        Make Add;
        float Value;
        Ahead Filtered;
    };
    const Case cases[] = {
        {"tiles in white", picture(tiles, Colors::White), 1.05f, Ahead::All},
        {"tiles faded", picture(tiles, Colors::White.WithAlpha(0.5f)), 1.05f, Ahead::All},
        {"tiles in a colour", picture(tiles, Color::Hex(0x99CCFF)), 1.05f, Ahead::None},
        {"a ball whose white edge goes past full", picture(ball, Colors::White), 1.05f, Ahead::None},
        {"the ball where nothing goes past full", picture(ball, Colors::White), 1, Ahead::All},
        {"a plain colour past full", picture(Sprite(), Color::Hex(0xF0E0A0)), 1.05f, Ahead::All},
        {"white text past full", text(Colors::White), 1.05f, Ahead::None},
        {"text in a colour", text(Color::Hex(0x60A040)), 1.05f, Ahead::All},
        {"outlined tiles whose rim goes past full", picture(tiles, Colors::White, Material::Effect::Outline), 1.05f,
         Ahead::AllButTheRim},
        {"outlined tiles", picture(tiles, Colors::White, Material::Effect::Outline), 1, Ahead::All},
        {"tiles in fading greys", greys, 1.05f, Ahead::All},
        {"faded sparkles whose white goes past full", sparkles, 1.05f, Ahead::None},
    };
    camera->Background = Color::Hex(0x202840);
    for (const Case& shown : cases) {
        const ObjectRef object = GameObject::Create("Shape");
        shown.Add(object);
        camera->Filter.reset();
        Draw();
        const Bitmap unfiltered = frame;
        const double filled = display->Statistics().FilledPixels;

        camera->Filter = ColorFilter{.Hue = 120, .Value = shown.Value};
        for (int frames = 0; frames < 11; ++frames) Draw();
        EXPECT_LE(WorstAgainstFiltered(frame, unfiltered, shown.Value), 3) << shown.Name;
        const double filtered = display->Statistics().FilteredPixels;
        if (shown.Filtered == Ahead::AllButTheRim) {
            EXPECT_GT(filtered, 0) << shown.Name;
            EXPECT_LT(filtered, filled / 4) << shown.Name;
        } else {
            EXPECT_EQ(filtered, shown.Filtered == Ahead::All ? 0 : filled) << shown.Name;
        }
        object->Destroy();
    }
}

// Squares that a hue turn sets apart share a draw call with the earlier ones like them, unless they overlap one drawn
// in between, which they must then be drawn over.
TEST_F(DrawingTest, ABatchJoinsAnEarlierOneLikeItOnlyPastWhatItDoesNotOverlap) {
    for (int square = 0; square < 6; ++square)
        AddSquare({-0.8f + 0.32f * float(square), 1, 0}, Colors::Red, Vec2(0.3f))->Material.HueShift =
            square % 2 == 0 ? 0.0f : 120.0f;
    Draw();
    EXPECT_EQ(display->DrawCalls(), 2);
    EXPECT_EQ(WorldColorAt({-0.8f, 1}), 0xFF0000);
    EXPECT_EQ(WorldColorAt({-0.48f, 1}), 0x00FF00);

    AddSquare({0.88f, 1, 0}, Colors::Red, Vec2(0.3f));
    Draw();
    EXPECT_EQ(display->DrawCalls(), 3);
    EXPECT_EQ(WorldColorAt({0.8f, 1}), 0xFF0000);
    EXPECT_EQ(WorldColorAt({0.7f, 1}), 0x00FF00);
}

// While a hue is being dragged, each pixel is filtered as it is drawn, rather than copies made for every step.
TEST_F(DrawingTest, AFilterThatChangesEveryFrameIsLeftToTheShader) {
    AddSquare({0, 0, 0}, Colors::White, Vec2(1));
    for (int step = 0; step < 30; ++step) {
        camera->Filter = ColorFilter{.Hue = float(1 + step)};
        Draw();
        EXPECT_NEAR(display->Statistics().FilteredPixels / display->Statistics().ScreenPixels, 0.125, 0.001);
    }
}

// Nor is each picture read from the art again, or measured, for every step of the hue, to learn how far past what it
// covers the new filter takes it: ten cards under a dimmer, drawn for a while under the ordinary filter. Once the hue
// has settled, each is measured once, from the copy kept in memory, and not again.
TEST_F(DrawingTest, AFilterThatChangesEveryFrameReadsAndMeasuresNoPicture) {
    for (int card = 0; card < 10; ++card) {
        const ObjectRef object = GameObject::Create("Card");
        object->SetPosition({card % 2 == 0 ? -0.5f : 0.5f, -1.6f + 0.8f * float(card / 2), 0});
        object->Add<SpriteRenderer>(Sprite::Find(fmt::format("gamePoker{}", card + 1)))->DrawnSize = {0.9f, 0.75f};
    }
    Style::AddBlocker(AddCanvas("Canvas"), "Dimmer", Colors::Black.WithAlpha(0.3f));
    const auto atHue = [](int hue) { return ColorFilter{.Hue = float(hue), .Saturation = 0.75f, .Value = 1.05f}; };
    camera->Filter = atHue(0);
    for (int frame = 0; frame < 11; ++frame) Draw();
    for (int hue = 7; hue < 210; hue += 7) {
        camera->Filter = atHue(hue);
        Draw();
        EXPECT_EQ(display->Statistics().Pictures.Read, 0) << hue;
        EXPECT_EQ(display->Statistics().Pictures.Measured, 0) << hue;
    }
    // Read again only for the filtered copies, which are made as it settles.
    int measured = 0, read = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Draw();
        measured += display->Statistics().Pictures.Measured;
        read += display->Statistics().Pictures.Read;
    }
    EXPECT_EQ(measured, 10);
    EXPECT_LE(read, 10);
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

// The screen is 0.08 of a square here, and the backdrop overhangs it on every side.
TEST_F(DrawingTest, OpaquePartsSkipBlendingButTheOrderHolds) {
    AddSquare({0, 0, 2}, Colors::Blue, Vec2(6));
    AddSquare({-0.5f, 1, 1}, Colors::Red.WithAlpha(0.5f), Vec2(1));
    AddSquare({0, 1, 0}, Colors::Green, Vec2(1));
    AddSquare({0, -1, 0}, Colors::Green, Vec2(1));
    AddSquare({0, -1.25f, -1}, Colors::Red.WithAlpha(0.5f), Vec2(0.5f));
    Draw();

    // The green square over the red one covers it, though only the red one is blended; the red one over the other
    // green square shows both.
    EXPECT_LE(Difference(WorldColorAt({-0.75f, 1}), 0x800080), 1);
    EXPECT_EQ(WorldColorAt({-0.25f, 1}), 0x00FF00);
    EXPECT_EQ(WorldColorAt({0.25f, 1}), 0x00FF00);
    EXPECT_EQ(WorldColorAt({0, -0.75f}), 0x00FF00);
    EXPECT_LE(Difference(WorldColorAt({0, -1.25f}), 0x808000), 1);
    EXPECT_EQ(WorldColorAt({0.75f, 0}), 0x0000FF);

    // The backdrop is cut to the screen. The green squares cut away what they cover of the backdrop and of the red
    // square behind, which share their batch; the one over the blended red square is blended too, to keep the order.
    EXPECT_LT(Hidden(), 0.001);
    EXPECT_NEAR(Filled(), 0.75 + 0.0625 + 0.125 + 0.125 + 0.03125, 0.001);
    EXPECT_NEAR(Blended(), 0.0625 + 0.125 + 0.03125, 0.001);
}

TEST_F(DrawingTest, NothingOutsideTheClipIsSent) {
    const auto tiles = AddSquare({0, 0, 0}, Colors::White, {40, 40});
    tiles->IsTiled = true;
    const ObjectRef window = AddRect(AddCanvas("Canvas"), "Window", {{0, 0}, {100, 100}});
    window->Add<Clip>();
    AddRect(window, "Sheet", {{0, 0}, {900, 900}})->Add<Image>(Sprite(), Colors::Red.WithAlpha(0.5f));
    Draw();
    // What is sent reaches past the clip by less than a pixel, to the next whole one.
    EXPECT_LT(Hidden(), 0.01);
    EXPECT_LE(Difference(ColorAt(InterfaceToScreen({40, 40})), 0xFF8080), 1);
    EXPECT_EQ(ColorAt({2, 2}), 0xFFFFFF);
}

// A picture that is clear in the middle is drawn by its edges alone, and looks as it does drawn whole.
TEST_F(DrawingTest, AClearMiddleIsLeftOut) {
    camera->Background = Colors::White;
    const ObjectRef whole = GameObject::Create("Whole");
    const auto mesh = whole->Add<MeshRenderer>();
    mesh->Sprite = "screen_vignette";
    mesh->Mesh.AddQuad({{-1, -2}, {0, 0}}, {{1, -2}, {1, 0}}, {{1, 2}, {1, 1}}, {{-1, 2}, {0, 1}});
    Draw();
    const Bitmap drawnWhole = frame;
    EXPECT_NEAR(Filled(), 1, 0.001);

    whole->SetActive(false);
    AddSquare({0, 0, 0}, Colors::White, {2, 4})->Sprite = "screen_vignette";
    Draw();
    EXPECT_LT(Filled(), 0.5);
    int worst = 0;
    for (std::size_t index = 0; index < frame.Pixels.size(); ++index)
        worst = std::max(worst, std::abs(int(frame.Pixels[index]) - int(drawnWhole.Pixels[index])));
    EXPECT_LE(worst, 1);
    EXPECT_EQ(ColorAt({100, 200}), 0xFFFFFF);
    EXPECT_NE(ColorAt({2, 2}), 0xFFFFFF);
}

// A frame given up while it was being gathered, as when drawing throws, leaves nothing to the next: neither the
// triangles it gathered nor a shade that it had begun, under which nothing would be put off. The light is white at half
// its alpha, filtered to 0.75 over grey at 0.75, and the dimmer takes a fifth away: laid in, 0.9; over the cut, 0.8.
TEST_F(ScreenTest, ABatcherBeginsEachFrameAfreshWhateverTheLastOneLeft) {
    const Bounds screen{{0, 0}, {200, 400}}, middle{{50, 150}, {150, 250}}, corner{{0, 0}, {40, 40}};
    const Color grey{0.75f, 0.75f, 0.75f, 1};
    const auto quad = [](const Bounds& area, std::array<std::uint8_t, 4> color) {
        const Vec2 texel(0.5f);
        return std::array<ScreenVertex, 4>{{{area.Min, texel, color},
                                            {{area.Max.x, area.Min.y}, texel, color},
                                            {area.Max, texel, color},
                                            {{area.Min.x, area.Max.y}, texel, color}}};
    };
    GLuint white = 0;
    const std::array<std::uint8_t, 4> whiteTexel{255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whiteTexel.data());

    Batcher batcher;
    const auto addLightAndBeginDimmer = [&] {
        batcher.SetColorMatrix(ColorMatrix(1.5f));
        batcher.SetOverBright(true);
        batcher.AddQuad(white, quad(middle, {128, 128, 128, 128}));
        batcher.SetOverBright(false);
        batcher.SetColorMatrix(ColorMatrix(1));
        batcher.NoteShade({.Texture = white, .Origin = Vec2(0.5f), .Area = screen, .Tint = {0, 0, 0, 0.2f}});
        batcher.AddQuad(white, quad(screen, {0, 0, 0, 51}));
    };
    batcher.BeginFrame(screen, grey);
    batcher.AddQuad(white, quad(corner, {255, 0, 0, 255}), true);
    addLightAndBeginDimmer();

    batcher.BeginFrame(screen, grey);
    addLightAndBeginDimmer();
    batcher.EndShade();
    batcher.EndFrame();
    std::array<std::uint8_t, 4> inCorner{}, inMiddle{};
    glReadPixels(20, 20, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, inCorner.data());
    glReadPixels(100, 200, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, inMiddle.data());
    glDeleteTextures(1, &white);
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(inCorner[channel], 153, 1) << channel;
        EXPECT_NEAR(inMiddle[channel], 230, 2) << channel;
    }
}

TEST(CoverageTest, FindsTheOpaqueMiddleAndTheClearOne) {
    // A 48 x 48 frame, opaque 10 pixels deep and clear inside, but half clear in its leftmost column.
    Bitmap frame(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool isRim = x < 10 || x >= 38 || y < 10 || y >= 38;
            frame.At(x, y)[3] = x == 0 ? 0x80 : isRim ? 0xFF : 0;
        }
    const Coverage frameCoverage = MeasureCoverage(frame);
    // Opaque: the right side, the largest part, from half a pixel inside it to the picture's repeated edges.
    EXPECT_FLOAT_EQ(frameCoverage.Opaque.Min.x, 38.5f / 48);
    EXPECT_EQ(frameCoverage.Opaque.Max.x, 1);
    EXPECT_EQ(frameCoverage.Opaque.Min.y, 0);
    EXPECT_EQ(frameCoverage.Opaque.Max.y, 1);
    // Clear: the middle bands, from half a pixel inside the rim, and none reaching into the rim's rows.
    ASSERT_EQ(frameCoverage.Clear.size(), 2);
    for (const ClearBand& band : frameCoverage.Clear) {
        EXPECT_FLOAT_EQ(band.Left, 10.5f / 48);
        EXPECT_FLOAT_EQ(band.Right, 37.5f / 48);
        EXPECT_GE(band.Low, 10.0f / 48);
        EXPECT_LE(band.High, 38.0f / 48);
    }
    EXPECT_LT(frameCoverage.Clear[0].Low, frameCoverage.Clear[1].Low);

    Bitmap solid(16, 16, 0xFF), speck(16, 16, 0xFF);
    speck.At(8, 8)[3] = 0xFE;
    EXPECT_EQ(MeasureCoverage(solid).Opaque.Min, Vec2(0));
    EXPECT_EQ(MeasureCoverage(solid).Opaque.Max, Vec2(1));
    EXPECT_TRUE(MeasureCoverage(solid).Clear.empty());
    EXPECT_LT(MeasureCoverage(speck).Opaque.Size().x * MeasureCoverage(speck).Opaque.Size().y, 0.6f);
}

}  // namespace

// The game's dimmer over light that adds past white darkens what the screen shows, as it would drawn over the finished
// frame: the light is cut back to white first.
TEST_F(DrawingTest, ADimmerOverSaturatedLightDarkensWhite) {
    AddSquare({0, 0, 2}, Color::Hex(0xCCCCCC), Vec2(6));
    AddSquare({0, 0, 0}, Colors::White, Vec2(1))->Material.Look = Material::Effect::Additive;
    Style::AddBlocker(AddCanvas("Canvas"), "Dimmer", Colors::Black.WithAlpha(0.5f));
    Draw();
    EXPECT_LE(Difference(WorldColorAt({0, 0}), 0x7F7F7F), 1);
    EXPECT_LE(Difference(WorldColorAt({0, 1.5f}), 0x666666), 1);
}

// Under a colour filter a faded picture can add more light than it covers, which the screen cuts off at full as the
// picture is drawn. A dimmer over it is laid into what lies under it, so that it darkens that light before the cut:
// here grey at 0.75 under white filtered to 0.75 at half its alpha comes to 1.125, shown at 0.9 under a dimmer of 0.2
// rather than at 0.8. Where the light stays below full the dimmer darkens as drawn over the frame. So it is in the
// first frame, before any has shown where the shades lie, and in the next.
TEST_F(DrawingTest, UnderAFilterADimmerDarkensFadedLightBeforeTheScreenCutsItOff) {
    camera->Filter = ColorFilter{.Hue = 120, .Value = 1.5f};
    AddSquare({0, 0, 2}, Color::Hex(0x808080), Vec2(6));
    AddSquare({0, 0, 0}, Colors::White.WithAlpha(0.5f), Vec2(1));
    Style::AddBlocker(AddCanvas("Canvas"), "Dimmer", Colors::Black.WithAlpha(0.2f));
    for (const char* frame : {"first", "next"}) {
        Draw();
        EXPECT_LE(Difference(WorldColorAt({0, 0}), 0xE6E6E6), 2) << frame;
        EXPECT_LE(Difference(WorldColorAt({0, 1.5f}), 0x999999), 2) << frame;
    }
}

// Under the game's ordinary filter white goes past full by a few levels, and faded white lies along the edges of most
// pictures: none of it is put off, however it fades. A little brighter, once that filter has settled, a nearly opaque
// white square is put off, and the one at half its alpha still is not.
TEST_F(DrawingTest, WhatTheOrdinaryFilterTakesPastFullIsDrawnInItsPlace) {
    AddSquare({0, 0, 2}, Color::Hex(0x808080), Vec2(6));
    AddSquare({0, 0.5f, 0}, Colors::White.WithAlpha(0.99f), Vec2(1));
    AddSquare({0, -0.5f, 0}, Colors::White.WithAlpha(0.5f), Vec2(1));
    Style::AddBlocker(AddCanvas("Canvas"), "Dimmer", Colors::Black.WithAlpha(0.2f));
    for (const float value : {OrdinaryFilter.Value, OrdinaryFilter.Value + 0.01f}) {
        camera->Filter = ColorFilter{.Saturation = OrdinaryFilter.Saturation, .Value = value};
        for (int frame = 0; frame < 11; ++frame) Draw();
        EXPECT_EQ(display->Statistics().PutOffPixels, value == OrdinaryFilter.Value ? 0 : 100 * 100) << value;
    }

    // The levels let pass are those of the filter that the game gives: with a plain one, none.
    SetOrdinaryFilter({});
    camera->Filter = OrdinaryFilter;
    for (int frame = 0; frame < 11; ++frame) Draw();
    EXPECT_EQ(display->Statistics().PutOffPixels, 2 * 100 * 100);
}

// The same for each kind of shade: a picture, such as the screen's dark edges; a repeated one, as the sky's pattern is,
// whose seams cross the light; and five dimmers, one more than are laid into what is put off, the last of
// which then darkens it as drawn over it. What each shade takes away and adds is found where the light is not, on
// floors of two greys; where the light is, it must then come out as the shade laid over its whole sum, cut off at
// full only after.
TEST_F(DrawingTest, UnderAFilterEveryKindOfShadeDarkensFadedLightBeforeTheScreenCutsItOff) {
    using Make = std::function<ObjectRef()>;
    const auto shadeOf = [](const char* sprite, Vec2 size, Vec2 position, float scale, bool isTiled) -> Make {
        return [=] {
            const ObjectRef object = GameObject::Create("Shade");
            object->SetPosition({position, -1});
            object->SetLocalScale(scale);
            const auto shade = object->Add<SpriteRenderer>(sprite);
            shade->DrawnSize = size;
            shade->IsTiled = isTiled;
            shade->Material.Look = Material::Effect::Shade;
            return object;
        };
    };
    const Make fiveDimmers = [] {
        const ObjectRef canvas = AddCanvas("Canvas");
        for (int dimmer = 0; dimmer < 5; ++dimmer) Style::AddBlocker(canvas, "Dimmer", Colors::Black.WithAlpha(0.2f));
        return canvas;
    };
    const std::pair<const char*, Make> cases[] = {
        {"the screen's dark edges", shadeOf("screen_vignette", Vec2(1.6f), {0.4f, 0.4f}, 1, false)},
        {"the dark edges repeated", shadeOf("screen_vignette", Vec2(8), {0, 0}, 0.3f, true)},
        {"five dimmers", fiveDimmers},
    };
    // The floor's two greys and the light's sum over the first, all as filtered, in levels of 255.
    constexpr float Value = 1.5f, Grey = 0x80 * Value, OtherGrey = 0x40 * Value,
                    Light = 255 * Value * 0.5f + Grey * 0.5f;
    for (const auto& [name, addShade] : cases) {
        camera->Filter = ColorFilter{.Hue = 120, .Value = Value};
        const auto floor = AddSquare({0, 0, 2}, Color::Hex(0x808080), Vec2(6));
        const auto light = AddSquare({0, 0, 0}, Colors::White.WithAlpha(0.5f), Vec2(1));
        const ObjectRef shade = addShade();
        light->SetEnabled(false);
        Draw();
        const Bitmap onGrey = frame;
        floor->Tint = Color::Hex(0x404040);
        Draw();
        const Bitmap onOtherGrey = frame;
        floor->Tint = Color::Hex(0x808080);
        light->SetEnabled(true);
        for (const char* drawn : {"first", "next"}) {
            Draw();
            // Inside the light, clear of its blurred edge.
            int worst = 0, telling = 0, inside = 0;
            for (int y = 153; y < 247; ++y)
                for (int x = 53; x < 147; ++x)
                    for (int channel = 0; channel < 3; ++channel) {
                        const float passed =
                            float(onGrey.At(x, y)[channel] - onOtherGrey.At(x, y)[channel]) / (Grey - OtherGrey);
                        const float added = onGrey.At(x, y)[channel] - Grey * passed;
                        const float laidIn = std::min(Light * passed + added, 255.0f);
                        const float drawnOver = std::min(std::min(Light, 255.0f) * passed + added, 255.0f);
                        worst = std::max(worst, int(std::abs(frame.At(x, y)[channel] - laidIn)));
                        telling += laidIn - drawnOver >= 8;
                        ++inside;
                    }
            EXPECT_LE(worst, 3) << name << ", " << drawn;
            // Where a shade drawn over the cut light would differ clearly.
            EXPECT_GT(telling, inside / 5) << name;
        }
        for (const ObjectRef& object : {floor->Object, light->Object, shade}) object->Destroy();
    }
}

// An opaque rectangle cuts what it covers out of flat rectangles gathered before it, in its own batch or in earlier
// ones, and out of those whose colour changes evenly across them; the frame looks as it does drawn whole.
TEST_F(DrawingTest, AnOpaqueRectangleCutsWhatItCoversFromEarlierBatches) {
    AddSquare({0, 0, 2}, Colors::Blue, Vec2(6));
    const auto fading = GameObject::Create("Fading")->Add<MeshRenderer>();
    const Color clear = Colors::White.WithAlpha(0), white = Colors::White;
    fading->Mesh.AddQuad({{-0.5f, -0.5f}, {0, 0}, clear}, {{0.5f, -0.5f}, {1, 0}, white}, {{0.5f, 0.5f}, {1, 1}, white},
                         {{-0.5f, 0.5f}, {0, 1}, clear});
    // Grey through a hue turn is still grey, but the turn starts a batch of its own.
    const auto cover = AddSquare({0.25f, 0, -1}, Color::Hex(0x808080), Vec2(0.5f));
    cover->Material.HueShift = 90;
    Draw();
    EXPECT_GT(display->DrawCalls(), 1);
    const Bitmap covered = frame;
    // The screen and the fading square, whose share under the grey one is filled once.
    EXPECT_NEAR(Filled(), 1 + 0.125 - 0.03125, 0.001);

    EXPECT_EQ(WorldColorAt({0.25f, 0}), 0x808080);

    // Around the grey square, the pieces left look as the whole ones do.
    cover->SetEnabled(false);
    Draw();
    const Bitmap whole = frame;
    for (const Vec2& world : {Vec2(-0.25f, 0), Vec2(-0.01f, 0.2f), Vec2(0.25f, 0.27f), Vec2(0.49f, -0.45f), Vec2(1)}) {
        frame = covered;
        const int cut = WorldColorAt(world);
        frame = whole;
        EXPECT_LE(Difference(cut, WorldColorAt(world)), 1) << world.x << ", " << world.y;
    }
}

// A picture laid one texel to a pixel reads the nearest texel, which there looks as smooth sampling does. One drawn
// smaller than its texels, in the same draw call, must still be sampled smoothly: in one batch with such a picture, or
// in one joined to it past a batch that lies away from both, whichever of the two comes first.
TEST_F(DrawingTest, OnlyPicturesLaidOneTexelToAPixelReadTheNearestTexel) {
    const Sprite ball = Sprite::Find("bloodBall");
    // Drawn at a quarter of its texels, it is drawn from a copy halved twice, one texel to a pixel.
    const Vec2 texels = ball.Data()->Pixels;
    ASSERT_EQ(glm::mod(texels, Vec2(4)), Vec2(0));
    const auto add = [&](Vec2 position, float scale) {
        const ObjectRef object = GameObject::Create("Ball");
        object->SetPosition(Vec3(position, 0));
        // Faint, so that no part of it goes without blending and the two pictures can share a layer.
        const auto renderer = object->Add<SpriteRenderer>(ball, Colors::White.WithAlpha(0.9f));
        renderer->DrawnSize = texels * scale / 100.0f;
        return renderer;
    };
    const auto exact = add({-0.5f, 1.2f}, 0.25f), smaller = add({0.13f, -1.1f}, 0.37f);
    const auto between = AddSquare({0.5f, 0.3f, 0}, Colors::Red, Vec2(0.3f));
    between->Material.HueShift = 120;
    exact->SetEnabled(false);
    between->SetEnabled(false);
    Draw();
    const Bitmap alone = frame;

    for (const bool isJoined : {false, true})
        for (const bool isExactFirst : {false, true}) {
            exact->SetEnabled(true);
            between->SetEnabled(isJoined);
            exact->Object->SetZ(isExactFirst ? 2 : 0);
            smaller->Object->SetZ(isExactFirst ? 0 : 2);
            between->Object->SetZ(1);
            Draw();
            EXPECT_EQ(display->DrawCalls(), isJoined ? 2 : 1);
            // The smaller ball lies in the lower half, where nothing else is drawn.
            int worst = 0;
            for (int y = 0; y < frame.Height / 2; ++y)
                for (int x = 0; x < frame.Width; ++x)
                    for (int channel = 0; channel < 3; ++channel)
                        worst = std::max(worst, std::abs(frame.At(x, frame.Height - 1 - y)[channel] -
                                                         alone.At(x, alone.Height - 1 - y)[channel]));
            EXPECT_LE(worst, 1) << (isJoined ? "joined" : "in one batch") << (isExactFirst ? ", exact first" : "");
        }
}

// Cut to the screen's edge, a rectangle whose colour changes across it both ways gets corners whose colours are
// rounded, and may then no longer be laid evenly. An opaque rectangle over it leaves it whole, and the frame looks as
// it does drawn without one.
TEST_F(DrawingTest, ARectangleLaidUnevenlyOnceCutToTheScreenIsLeftWhole) {
    const auto shaded = GameObject::Create("Shaded")->Add<MeshRenderer>();
    const Color dark = Color::Hex(0x000000), middle = Color::Hex(0x646464), light = Color::Hex(0xC8C8C8);
    shaded->Mesh.AddQuad({{-0.5f, -0.5f}, {0, 0}, dark}, {{1.3f, -0.5f}, {1, 0}, middle}, {{1.3f, 2.3f}, {1, 1}, light},
                         {{-0.5f, 2.3f}, {0, 1}, middle});
    const auto cover = AddSquare({0.25f, 0.5f, -1}, Color::Hex(0x808080), Vec2(0.5f));
    cover->Material.HueShift = 90;
    Draw();
    const Bitmap covered = frame;
    EXPECT_EQ(WorldColorAt({0.25f, 0.5f}), 0x808080);
    // The shaded rectangle's part on the screen, and the grey square over it.
    EXPECT_NEAR(Filled(), 0.46875 + 0.03125, 0.001);

    cover->SetEnabled(false);
    Draw();
    const Bitmap whole = frame;
    for (const Vec2& world : {Vec2(-0.1f, 0.5f), Vec2(0.25f, 0.85f), Vec2(0.6f, 0.2f), Vec2(0.95f, 1.95f)}) {
        frame = covered;
        const int cut = WorldColorAt(world);
        frame = whole;
        EXPECT_LE(Difference(cut, WorldColorAt(world)), 1) << world.x << ", " << world.y;
    }
}
