#include "engine/render/kept_pictures.h"

#include <vector>

#include "engine/render/atlas.h"
#include "support/screen_test.h"

using namespace Engine;

namespace {

KeptPicture Square(int side, std::uint8_t fill = 0) {
    return {.Picture = Bitmap(side, side, fill)};
}

constexpr std::size_t SquareBytes = 8 * 8 * Bitmap::Channels;

TEST(KeptPicturesTest, TheLeastRecentlyUsedMakeRoomAndTheBytesStayWithinTheBound) {
    KeptPictures kept(4 * SquareBytes);
    for (std::uint64_t key = 1; key <= 4; ++key) kept.Keep(key, Square(8, std::uint8_t(key)));
    EXPECT_EQ(kept.Bytes(), 4 * SquareBytes);

    // Found, the first is the most recently used, and the second goes to make room.
    ASSERT_NE(kept.Find(1), nullptr);
    kept.Keep(5, Square(8, 5));
    EXPECT_EQ(kept.Find(2), nullptr);
    for (const std::uint64_t key : {1, 3, 4, 5}) {
        ASSERT_NE(kept.Find(key), nullptr) << key;
        EXPECT_EQ(kept.Find(key)->Picture.Pixels[0], key);
    }

    // Kept again under its key, a picture takes the place of the one before.
    kept.Keep(3, Square(8, 33));
    EXPECT_EQ(kept.Find(3)->Picture.Pixels[0], 33);
    EXPECT_EQ(kept.Count(), 4);
    EXPECT_EQ(kept.Bytes(), 4 * SquareBytes);

    // One that needs all the room sends the rest away; one larger than that is not kept, and sends nothing away.
    kept.Keep(6, Square(16));
    EXPECT_EQ(kept.Count(), 1);
    kept.Keep(7, Square(17));
    EXPECT_EQ(kept.Find(7), nullptr);
    EXPECT_NE(kept.Find(6), nullptr);

    // Of many sizes, in any order, they never take more than the bound.
    for (int side = 1; side <= 40; ++side) {
        kept.Keep(100 + std::uint64_t(side), Square(side * 7 % 17 + 1));
        EXPECT_LE(kept.Bytes(), 4 * SquareBytes) << side;
    }
}

TEST(KeptPicturesTest, ForgottenPicturesGiveBackTheirBytes) {
    KeptPictures kept(100 * SquareBytes);
    for (int filter = 0; filter < 3; ++filter)
        for (std::uint64_t key = 0; key < 4; ++key) {
            KeptPicture picture = Square(8);
            picture.Filter = filter;
            picture.Coverage.Clear.resize(2);
            kept.Keep(std::uint64_t(filter) << 8 | key, std::move(picture));
        }
    const std::size_t each = SquareBytes + 2 * sizeof(ClearBand);
    EXPECT_EQ(kept.Bytes(), 12 * each);

    kept.Forget([](const KeptPicture& picture) { return picture.Filter == 1; });
    EXPECT_EQ(kept.Count(), 8);
    EXPECT_EQ(kept.Bytes(), 8 * each);
    EXPECT_EQ(kept.Find(1 << 8), nullptr);
    EXPECT_NE(kept.Find(2 << 8), nullptr);

    kept.Forget([](const KeptPicture&) { return true; });
    EXPECT_EQ(kept.Count(), 0);
    EXPECT_EQ(kept.Bytes(), 0);
}

class RefillTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        camera->Background = Color::Hex(0x202840);
    }
};

// Halved and whole sprites, a silhouette's rim, filtered copies and text come back from the kept pictures once more
// and more letters have filled the shared texture, and are drawn as they were when they were made.
TEST_F(RefillTest, PicturesPutBackAfterTheSharedTextureIsEmptiedLookAsWhenMade) {
    const auto add = [](const char* sprite, Vec2 position, float size, Color tint) {
        const ObjectRef object = GameObject::Create("Picture");
        object->SetPosition(Vec3(position, 0));
        object->Add<SpriteRenderer>(Sprite::Find(sprite), tint)->DrawnSize = Vec2(size);
        return object;
    };
    add("floorTiles1", {-0.5f, 1.4f}, 0.9f, Colors::White);
    add("floorTiles1", {0.5f, 1.4f}, 0.2f, Colors::White);
    add("bloodBall", {-0.5f, 0.4f}, 0.9f, Color::Hex(0x99CCFF));
    add("fx_star", {0.5f, 0.4f}, 0.3f, Colors::White)->Get<SpriteRenderer>()->Material.Look = Material::Effect::Outline;
    const ObjectRef label = GameObject::Create("Label");
    label->SetPosition({-0.3f, -0.6f, 0});
    label->Add<Text>(TextStyle{.Size = 0.35f}, "Hi 你好");

    for (const ColorFilter filter : {ColorFilter{}, ColorFilter{.Hue = 120, .Value = 1.05f}}) {
        camera->Filter = filter;
        // The filter settles, so that coloured pictures are drawn from filtered copies.
        Bitmap made;
        for (int frame = 0; frame < 12; ++frame) made = display->Capture();
        const FrameStatistics madeStatistics = display->Statistics();

        // Ten more a frame, until the shared texture is emptied after every frame. No picture is read from the art
        // again meanwhile.
        std::vector<ObjectRef> letters;
        int read = 0;
        for (int size = 0; size < 100; ++size) {
            letters.push_back(GameObject::Create("Letter"));
            letters.back()->SetPosition({0, -1.5f, 1});
            letters.back()->Add<Text>(TextStyle{.Size = 2 + float(size) * 0.003f}, "国");
            if (size % 10 == 9) display->Capture(), read += display->Statistics().Pictures.Read;
        }
        ASSERT_TRUE(display->Statistics().Pictures.IsTextureEmptied);
        for (const ObjectRef& letter : letters) letter->Destroy();
        Step();

        // The frame after the emptying puts every picture back from those kept, none of them made afresh: the tiles
        // at two sizes, the ball, the star and its rim's silhouette, and four glyphs.
        EXPECT_EQ(display->Capture().Pixels, made.Pixels);
        const PictureCounts counts = display->Statistics().Pictures;
        EXPECT_EQ(read + counts.Read, 0);
        EXPECT_EQ(counts.GlyphsDrawn, 0);
        EXPECT_GE(counts.PutBack, 9);
        // So are the parts drawn without blending, the parts left out and those filtered in the shader.
        EXPECT_EQ(display->Statistics().FilledPixels, madeStatistics.FilledPixels);
        EXPECT_EQ(display->Statistics().BlendedPixels, madeStatistics.BlendedPixels);
        EXPECT_EQ(display->Statistics().FilteredPixels, madeStatistics.FilteredPixels);
    }
}

}  // namespace
