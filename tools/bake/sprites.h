// Turns sheets of art into pictures. A sheet is an SVG file in which each top-level
// <symbol id="NAME" viewBox="0 0 W H"> is one sprite, W x H art units large. A symbol may carry
//   data-pivot="X Y"       the point it is placed and turned by; 0 0 is bottom left, the default is the centre
//   data-slice="L B R T"   the borders, in art units, that keep their size when it is stretched
//   data-density="N"       pixels per art unit, 1 by default
// and class="ink" gives any element the standard outline, wherever it does not set those attributes itself.
#pragma once

#include <array>

#include "image.h"
#include "support.h"

namespace Bake {

struct Sprite {
    std::string Name;
    std::array<double, 2> Size{};
    std::array<double, 2> Pivot{0.5, 0.5};
    std::array<double, 4> Slice{};
    double Density = 1;
    Image Picture;
};

// The longest side, in pixels, that fits the largest texture every phone supports.
inline constexpr int LargestSpriteSide = 2040;

// The sprites of all sheets, in the order they are written. Two of one name are an error.
std::vector<Sprite> DrawSprites(const std::vector<Path>& sheets, const Cache& cache);

}  // namespace Bake
