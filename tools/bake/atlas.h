// Packs the sprites into one file, from which the game reads each as it is needed. sprites.bin holds their pixels, one
// zlib stream a sprite (RGBA, colour multiplied by alpha, top row first), and index.json describes them:
//
//   {"NAME": {"bytes": [offset, length],              where its stream lies
//             "pixels": [width, height],
//             "visible": [x, y, width, height],       the pixels outside which it is clear, from the top left
//             "size": [width, height],                art units; 128 are one cell
//             "pivot": [x, y],                        fraction of the size, from the bottom left
//             "slice": [left, bottom, right, top]}}   art units; all 0 when not sliced
//
// The sprite "white", a plain square one cell large, is always there.
#pragma once

#include "sprites.h"

namespace Bake {

void WriteAtlas(std::vector<Sprite> sprites, const Path& folder);

}  // namespace Bake
