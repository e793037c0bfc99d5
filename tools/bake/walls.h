// Draws the 47 pieces that a floor's walls are put together from. A source sheet, named l1.svg to l3.svg, defines
//   #top, #rim, #face         one cell's worth of the wall's top, its lit edge and its front, repeating seamlessly
//   #pillar, #end, #corner    ornaments for a wall that stands alone, ends or turns
// and the sheet written for it holds the same definitions and a symbol for each piece.
#pragma once

#include "support.h"

namespace Bake {

void WriteWalls(const std::vector<Path>& sources, const Path& folder);

}  // namespace Bake
