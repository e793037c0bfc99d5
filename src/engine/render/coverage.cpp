#include "engine/render/coverage.h"

#include <algorithm>

namespace Engine {
namespace {

// Parts smaller than this many pixels on a side are not worth the extra triangles.
constexpr int SmallestSide = 8;
constexpr int ClearBands = 16;

// The row's alpha of the pixel at x is at [x * Bitmap::Channels].
const std::uint8_t* AlphasOf(const Bitmap& picture, int y) {
    return picture.At(0, std::clamp(y, 0, picture.Height - 1)) + 3;
}

struct PixelRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;  // Right and Bottom are past the end

    int Area() const { return (Right - Left) * (Bottom - Top); }
};

// The largest rectangle of pixels that are all opaque, by the tallest column of them that ends at each row. Along the
// row, the rectangles still open rise from left to right, and each ends at the first column lower than it.
PixelRect LargestOpaque(const Bitmap& picture) {
    struct Open {
        int Left = 0, Height = 0;
    };
    const int width = picture.Width;
    std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);
    std::vector<Open> open(heights.size());
    PixelRect best;
    for (int y = 0; y < picture.Height; ++y) {
        const std::uint8_t* alphas = AlphasOf(picture, y);
        for (int x = 0; x < width; ++x) heights[x] = alphas[x * Bitmap::Channels] == 0xFF ? heights[x] + 1 : 0;
        int count = 0;
        for (int x = 0; x <= width; ++x) {
            int left = x;
            for (; count > 0 && open[count - 1].Height > heights[x]; --count) {
                const auto [start, height] = open[count - 1];
                left = start;
                if ((x - left) * height > best.Area()) best = {left, y + 1 - height, x, y + 1};
            }
            // A column as tall as the last rectangle only widens it, and one of no height opens none.
            if (heights[x] > 0 && (count == 0 || open[count - 1].Height < heights[x]))
                open[count++] = {left, heights[x]};
        }
    }
    return best;
}

// Smooth sampling at a share reads the pixels half a pixel about it, so a part holds from the middle of its first
// pixel to the middle of its last, but for edges of the picture, which are repeated.
float StartShare(int pixel, int size) {
    return pixel == 0 ? 0 : (float(pixel) + 0.5f) / float(size);
}

float EndShare(int pixel, int size) {
    return pixel == size ? 1 : (float(pixel) - 0.5f) / float(size);
}

}  // namespace

Coverage MeasureCoverage(const Bitmap& picture) {
    Coverage coverage;
    const int width = picture.Width, height = picture.Height;
    if (width < SmallestSide || height < SmallestSide) return coverage;

    const PixelRect opaque = LargestOpaque(picture);
    if (opaque.Right - opaque.Left >= SmallestSide && opaque.Bottom - opaque.Top >= SmallestSide)
        coverage.Opaque = {{StartShare(opaque.Left, width), 1 - EndShare(opaque.Bottom, height)},
                           {EndShare(opaque.Right, width), 1 - StartShare(opaque.Top, height)}};

    // Each band of rows, with the row on either side, since sampling at its edges reads those too.
    const int bands = std::min(ClearBands, height / SmallestSide);
    std::vector<std::uint8_t> isClear(static_cast<std::size_t>(width));
    for (int band = bands - 1; band >= 0; --band) {
        const int top = height * band / bands, bottom = height * (band + 1) / bands;
        std::ranges::fill(isClear, true);
        for (int y = top - 1; y <= bottom; ++y) {
            const std::uint8_t* alphas = AlphasOf(picture, y);
            for (int x = 0; x < width; ++x) isClear[x] &= alphas[x * Bitmap::Channels] == 0;
        }
        int bestLeft = 0, bestRight = 0;
        for (int x = 0; x < width;) {
            if (!isClear[x]) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < width && isClear[x]) ++x;
            if (x - left > bestRight - bestLeft) bestLeft = left, bestRight = x;
        }
        if (bestRight - bestLeft < SmallestSide) continue;
        coverage.Clear.push_back({1 - float(bottom) / float(height), 1 - float(top) / float(height),
                                  StartShare(bestLeft, width), EndShare(bestRight, width)});
    }
    return coverage;
}

}  // namespace Engine
