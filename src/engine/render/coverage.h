// Which parts of a picture are wholly opaque and which wholly clear, so that the painter can draw the first without
// blending and leave the second out. Both hold for what smooth sampling reads there, not just for the pixels.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace Engine {

// In shares of the picture, from the bottom left: rows Low to High are clear from Left to Right.
struct ClearBand {
    float Low = 0, High = 0, Left = 0, Right = 0;
};

struct Coverage {
    // Empty, with Min above Max, when the picture has no opaque part worth drawing apart.
    Bounds Opaque{{1, 1}, {0, 0}};

    // Bottom to top, only bands that have a clear part worth leaving out.
    std::vector<ClearBand> Clear;
};

// The picture's edges count as repeated beyond it, as the texture cache stores them.
Coverage MeasureCoverage(const Bitmap& picture);

}  // namespace Engine
