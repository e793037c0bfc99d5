#include "engine/render/filtering.h"

#include <gtest/gtest.h>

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

}  // namespace
