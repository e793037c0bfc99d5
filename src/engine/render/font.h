// The game's one typeface: a Latin font, with a Chinese one for what that lacks. It needs no GL context.
#pragma once

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace Engine {

struct Glyph {
    char32_t Character = 0;
    bool IsBold = false;

    // The glyph grown on all sides, to be drawn behind it.
    bool IsOutline = false;
};

// White, with the colour multiplied by alpha and a clear border. Offset leads from the pen to its bottom left.
struct GlyphPicture {
    Bitmap Picture;
    Vec2 Offset;
};

namespace Font {

// How far the middle of capitals and Chinese characters lies above the baseline, as a share of the text's size.
inline constexpr float Middle = 0.35f;

// How far the pen moves on, as a share of the text's size.
float Advance(const Glyph& glyph);

GlyphPicture Rasterize(const Glyph& glyph, float pixelSize);

}  // namespace Font
}  // namespace Engine
