/*
 * Turns characters into white pictures through FreeType at the pixel size asked for. A table
 * filled as characters first turn up keeps each one's font, index and advance, so the pen can move
 * without rendering. Rendering looks there first, then sizes the face, loads and thickens the
 * outline, and copies its coverage out. A face holds one size and one loaded glyph at a time, so
 * the lookup, which may load a glyph itself, must come before that.
 */
#include "engine/render/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/device/device.h"

namespace Engine::Font {
namespace {

// Shares of the text's size. The Chinese font is thickened to stand beside the bold Latin one.
constexpr float BoldWeight = 0.03f, ChineseWeight = 0.018f, OutlineWidth = 0.11f;

// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) {
    return std::lround(pixels * 64);
}

struct Shape {
    FT_Face Face;
    FT_UInt Index;
    float Advance, Weight;
};

class Typeface {
public:
    Typeface() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("the font library could not start");
        // Held before the fonts are opened: opening needs it, and a throw there still frees it.
        _library.reset(library);
        _latin = Open("latin.ttf");
        _chinese = Open("chinese.ttc");
    }

    FT_Library Library() const { return _library.get(); }

    const Shape& ShapeOf(char32_t character) {
        const auto known = _shapes.find(character);
        if (known != _shapes.end()) return known->second;

        // A character that neither font has ends with the Chinese font's index 0, its missing
        // glyph.
        const FT_Face face = FT_Get_Char_Index(_latin, character) != 0 ? _latin : _chinese;
        const FT_UInt index = FT_Get_Char_Index(face, character);
        // Left unscaled, the advance is in font units and serves every size: 600 of 1000 units
        // gives 0.6.
        const bool isLoaded = FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0;
        const float advance = isLoaded ? float(face->glyph->advance.x) / face->units_per_EM : 0;
        return _shapes[character] = {face, index, advance, face == _chinese ? ChineseWeight : 0};
    }

private:
    FT_Face Open(const char* name) {
        const std::string path = Device::Info().AssetFolder + "/Fonts/" + name;
        FT_Face face = nullptr;
        if (FT_New_Face(Library(), path.c_str(), 0, &face) != 0) throw std::runtime_error("cannot read " + path);
        return face;
    }

    // The library owns the faces.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    FT_Face _latin = nullptr, _chinese = nullptr;
    std::unordered_map<char32_t, Shape> _shapes;
};

Typeface& TheTypeface() {
    static Typeface typeface;
    return typeface;
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(TheTypeface().Library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border replaces the glyph as a filled shape; if stroking fails, the glyph stays
    // ungrown.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
    Bitmap picture(width + 2, height + 2);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::memset(picture.At(x + 1, y + 1), glyph.bitmap.buffer[y * glyph.bitmap.pitch + x], Bitmap::Channels);
    // The top is counted up from the baseline: with top 20 and 26 rows the glyph reaches 6 below
    // it, and the border makes that -7.
    return {std::move(picture), Vec2(glyph.left - 1, glyph.top - height - 1)};
}

}  // namespace

float Advance(const Glyph& glyph) {
    return TheTypeface().ShapeOf(glyph.Character).Advance + (glyph.IsBold ? BoldWeight : 0);
}

GlyphPicture Rasterize(const Glyph& glyph, float pixelSize) {
    const Shape& shape = TheTypeface().ShapeOf(glyph.Character);
    GlyphPicture picture{Bitmap(1, 1)};
    // With no resolution given FreeType takes 72 dots an inch, so a point is a pixel.
    if (FT_Set_Char_Size(shape.Face, 0, Fixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(shape.Face, shape.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return picture;

    // Thickening grows a glyph upward and to the right; half of that is taken back.
    FT_Outline& outline = shape.Face->glyph->outline;
    const FT_Pos weight = Fixed((shape.Weight + (glyph.IsBold ? BoldWeight : 0)) * pixelSize);
    FT_Outline_Embolden(&outline, weight);
    // Bold's extra width is not taken back sideways, as Advance makes room for it: at 100 pixels
    // bold Latin moves down 1.5 and advances 3 more.
    FT_Outline_Translate(&outline, -Fixed(shape.Weight * pixelSize) / 2, -weight / 2);

    FT_Glyph copy = nullptr;
    if (FT_Get_Glyph(shape.Face->glyph, &copy) != 0) return picture;
    if (glyph.IsOutline) Grow(copy, OutlineWidth * pixelSize);
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0)
        picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(copy));
    // Holds the bitmap, or still the outline if rendering failed; one release serves both.
    FT_Done_Glyph(copy);
    return picture;
}

}  // namespace Engine::Font
