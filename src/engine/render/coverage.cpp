#include "engine/render/coverage.h"

#include <algorithm>

namespace Engine {
namespace {

// Parts smaller than this many pixels on a side are not worth the extra triangles.
constexpr int SmallestSide = 8;
constexpr int ClearBands = 16;

std::uint8_t AlphaAt(const Bitmap& picture, int x, int y) {
    return picture.At(std::clamp(x, 0, picture.Width - 1), std::clamp(y, 0, picture.Height - 1))[3];
}

struct PixelRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;  // Right and Bottom are past the end

    int Area() const { return (Right - Left) * (Bottom - Top); }
};

// The largest rectangle of pixels that are all opaque, by the tallest column of them that ends at each row.
PixelRect LargestOpaque(const Bitmap& picture) {
    std::vector<int> heights(static_cast<std::size_t>(picture.Width) + 1, 0), rising;
    PixelRect best;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) heights[x] = AlphaAt(picture, x, y) == 0xFF ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= picture.Width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const PixelRect found{left, y + 1 - height, x, y + 1};
                if (found.Area() > best.Area()) best = found;
            }
            rising.push_back(x);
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
    std::vector<bool> isClear(static_cast<std::size_t>(width));
    for (int band = bands - 1; band >= 0; --band) {
        const int top = height * band / bands, bottom = height * (band + 1) / bands;
        for (int x = 0; x < width; ++x) {
            bool clear = true;
            for (int y = top - 1; clear && y <= bottom; ++y) clear = AlphaAt(picture, x, y) == 0;
            isClear[x] = clear;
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
