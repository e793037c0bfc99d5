// Packs sprites onto 2048 x 2048 pages (page0.png, page1.png, ...; RGBA with straight alpha) and describes them in
// index.json:
//
//   {"pageSize": 2048, "pages": ["page0.png", ...], "sprites": {"NAME": {
//       "page": 0,
//       "rect": [x, y, width, height],          pixels of the page, from its top left
//       "size": [width, height],                art units, before trimming; 128 units are one cell
//       "trim": [left, bottom, right, top],     art units of clear margin that the rect leaves out
//       "pivot": [x, y],                        fraction of the size, from the bottom left
//       "slice": [left, bottom, right, top],    art units; all 0 when not sliced. A sliced sprite is never trimmed
//       "density": 1}}}                         pixels per art unit
//
// Each rect is surrounded by copies of its edge pixels, so filtering never picks up a neighbour. The sprite "white",
// a plain square one cell large, is always there.
#pragma once

#include "sprites.h"

namespace Bake {

void WriteAtlas(std::vector<Sprite> sprites, const Path& folder);

}  // namespace Bake
