/*
 * Paints sprites into a grid of equal cells on one image and saves it as a PNG. A single Cairo
 * context serves the whole sheet: the loop moves its origin to a cell, and the two drawing helpers
 * work in coordinates of that cell.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

constexpr int FewestColumns = 8;
constexpr int CellWidth = 150;
constexpr int CellHeight = 160;
constexpr double PictureSide = 128;
constexpr double TopMargin = 6;
constexpr double NameBaseline = 152;
constexpr double NameSize = 13;
constexpr std::uint32_t Backdrop = 0xFF3B2F5C;

// Draws the sprite at its natural size, or smaller when that does not fit the cell.
void DrawPicture(cairo_t* cairo, Sprite& sprite) {
    // A sprite of 256 by 64 units is halved; one of 100 by 50 keeps its size, as the factor never
    // exceeds 1.
    const double fit = std::min(1.0, PictureSide / std::max(sprite.Size[0], sprite.Size[1]));
    cairo_save(cairo);
    cairo_translate(cairo, CellWidth / 2.0, TopMargin + PictureSide / 2);
    // Dividing by the density turns picture pixels back into art units: at density 2, 200 pixels
    // cover 100 units.
    cairo_scale(cairo, fit / sprite.Density, fit / sprite.Density);
    cairo_set_source_surface(cairo, sprite.Picture.AsSurface().get(), -sprite.Picture.Width / 2.0,
                             -sprite.Picture.Height / 2.0);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

void DrawName(cairo_t* cairo, const std::string& name) {
    cairo_text_extents_t extents;
    cairo_set_font_size(cairo, NameSize);
    cairo_text_extents(cairo, name.c_str(), &extents);
    // The width measured at full size sets the factor, so a name 256 wide is drawn at half the
    // font size.
    const double fit = std::min(1.0, PictureSide / extents.x_advance);
    cairo_set_font_size(cairo, NameSize * fit);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_move_to(cairo, (CellWidth - extents.x_advance * fit) / 2, NameBaseline);
    cairo_show_text(cairo, name.c_str());
}

}  // namespace

void WriteContactSheet(std::vector<Sprite>& sprites, const Path& file) {
    const int count = static_cast<int>(sprites.size());
    // 100 sprites give 10 columns and 10 rows. None at all still give 8 columns and 1 row, so the
    // image is never empty.
    const int columns = std::max(FewestColumns, static_cast<int>(std::ceil(std::sqrt(count))));
    const int rows = std::max(1, (count + columns - 1) / columns);
    Image sheet(columns * CellWidth, rows * CellHeight, Backdrop);

    cairo_t* cairo = cairo_create(sheet.AsSurface().get());
    for (int cell = 0; Sprite & sprite : sprites) {
        // Translations add up, so each cell starts from a clean matrix. With 8 columns, cell 9
        // begins at (150, 160).
        cairo_identity_matrix(cairo);
        cairo_translate(cairo, cell % columns * CellWidth, cell / columns * CellHeight);
        DrawPicture(cairo, sprite);
        DrawName(cairo, sprite.Name);
        ++cell;
    }
    cairo_destroy(cairo);
    WriteFile(file, sheet.ToPng());
}

}  // namespace Bake
