// The baked sprites (tools/bake/atlas.h has the format). The index is read at first use; pixels only when drawn.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace Engine {

struct SpriteData {
    std::string Name;
    int Id = 0;

    // In art units. The borders are those that keep their size when the sprite is stretched.
    Vec2 Size, LowBorder, HighBorder;

    // As shares of the size, from the bottom left. The sprite is clear outside Visible.
    Vec2 Pivot;
    Bounds Visible;

    Vec2 Pixels;
    int Offset = 0, Length = 0;

    bool IsSliced() const { return LowBorder + HighBorder != Vec2(0); }
};

namespace Atlas {

const SpriteData* Find(std::string_view name);

// With the colour multiplied by alpha. Damaged data is an error, and gives a clear picture.
Bitmap ReadPixels(const SpriteData& sprite);

}  // namespace Atlas
}  // namespace Engine
