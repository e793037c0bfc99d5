#include "engine/render/filtering.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/render/camera.h"

using namespace Engine;

namespace {

// An opaque red texel and a green one at half its alpha, premultiplied.
Bitmap RedAndFadedGreen() {
    Bitmap picture(2, 1, 0);
    const std::uint8_t texels[] = {255, 0, 0, 255, 0, 128, 0, 128};
    std::copy(std::begin(texels), std::end(texels), picture.Pixels.begin());
    return picture;
}

// A value of 1.5 takes each colour half past what it was: the faded green half past its alpha, and the red half past
// full, which an opaque texel covers unless the tint fades it. A third of a turn moves the colours but not that.
TEST(OverCoverTest, GrowsWithTheFilterAndTheTintsAlpha) {
    for (const float hue : {0.0f, 120.0f}) {
        const OverCovers levels = OverCover(RedAndFadedGreen(), HueTurn(hue) * 1.5f, Vec3(1));
        EXPECT_NEAR(levels.Faded, 64, 0.5f) << hue;
        EXPECT_NEAR(levels.Opaque, 127.5f, 0.5f) << hue;
        EXPECT_NEAR(levels.At(1), 64, 0.5f) << hue;
        EXPECT_NEAR(levels.At(0.5f), 63.75f, 0.5f) << hue;
    }
    // Drawn in blue, neither texel shows any colour, so neither adds light; without a filter nothing goes past.
    EXPECT_LE(OverCover(RedAndFadedGreen(), ColorMatrix(1.5f), Vec3(0, 0, 1)).At(0.5f), 0);
    EXPECT_LE(OverCover(RedAndFadedGreen(), ColorMatrix(1), Vec3(1)).At(0.5f), 0);
}

// The bound that takes no picture is one: no picture goes further, and one that holds every texel full in some channels
// and empty in the rest, at each alpha, reaches it, under filters that turn, brighten and tint as the game's do.
TEST(OverCoverTest, TheBoundWithoutAPictureHoldsForEveryPictureAndIsReached) {
    Bitmap corners(8, 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t alpha = std::array<std::uint8_t, 4>{255, 254, 128, 9}[y];
            std::uint8_t* texel = corners.At(x, y);
            for (int channel = 0; channel < 3; ++channel) texel[channel] = (x >> channel & 1) != 0 ? alpha : 0;
            texel[3] = alpha;
        }
    Bitmap speckled(16, 16, 0);
    for (std::size_t index = 0; index < speckled.Pixels.size(); index += Bitmap::Channels) {
        const std::uint8_t alpha = std::uint8_t(index * 37 % 256);
        for (int channel = 0; channel < 3; ++channel)
            speckled.Pixels[index + channel] = std::uint8_t(alpha * ((index / 4 * (channel + 3)) % 11) / 10);
        speckled.Pixels[index + 3] = alpha;
    }
    for (const float hue : {0.0f, 60.0f, 200.0f})
        for (const float value : {1.0f, 1.05f, 1.5f})
            for (const Vec3& tint : {Vec3(1), Vec3(0.4f, 0.8f, 1)}) {
                const ColorMatrix filter = MatrixOf({.Hue = hue, .Saturation = 0.75f, .Value = value});
                const OverCovers bound = MostOverCover(filter, tint), reached = OverCover(corners, filter, tint),
                                 speckles = OverCover(speckled, filter, tint);
                EXPECT_NEAR(reached.Faded, bound.Faded, 0.01f) << hue << ", " << value;
                EXPECT_NEAR(reached.Opaque, bound.Opaque, 0.01f) << hue << ", " << value;
                EXPECT_LE(speckles.Faded, bound.Faded + 0.001f) << hue << ", " << value;
                EXPECT_LE(speckles.Opaque, bound.Opaque + 0.001f) << hue << ", " << value;
            }
}

}  // namespace
