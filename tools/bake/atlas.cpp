/*
 * Joins the sprites' compressed pixels into one file and writes an index of where each stream
 * lies. The built-in square is added first, so that it takes the same path as the drawn sprites.
 * Pictures are then compressed independently, and a plain loop afterwards joins the streams,
 * because an offset is known only when the lengths of the earlier streams are.
 */
#include "atlas.h"

#include <algorithm>

#include <fmt/format.h>
#include <zlib.h>

namespace Bake {
namespace {

Sprite WhiteSprite() {
    constexpr int Pixels = 8;
    constexpr double CellUnits = 128;
    Sprite white;
    white.Name = "white";
    white.Size = {CellUnits, CellUnits};
    white.Picture = Image(Pixels, Pixels, 0xFFFFFFFF);
    return white;
}

std::string Deflate(const Image& image) {
    std::vector<Bytef> rgba;
    rgba.reserve(image.Pixels.size() * sizeof(std::uint32_t));
    for (const std::uint32_t pixel : image.Pixels) {
        // The shifts pick red, green, blue and alpha in turn, whatever the machine's byte order:
        // 0x80402010 becomes 40 20 10 80.
        for (const int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<Bytef>(pixel >> shift));
    }
    // Goes in as the room available and comes back as the length used, to which the string is then
    // cut.
    uLongf size = compressBound(rgba.size());
    std::string stream(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, rgba.data(), rgba.size(), Z_BEST_SPEED) != Z_OK) {
        throw std::runtime_error("out of memory while packing a sprite");
    }
    stream.resize(size);
    return stream;
}

std::string IndexEntry(const Sprite& sprite, std::size_t offset, std::size_t length) {
    const PixelRect visible = sprite.Picture.VisiblePart();
    return fmt::format(
        R"({:?}: {{"bytes": [{}, {}], "pixels": [{}, {}], "visible": [{}, {}, {}, {}], "size": [{}], "pivot": [{}], )"
        R"("slice": [{}]}})",
        sprite.Name, offset, length, sprite.Picture.Width, sprite.Picture.Height, visible.X, visible.Y, visible.Width,
        visible.Height, fmt::join(sprite.Size, ", "), fmt::join(sprite.Pivot, ", "), fmt::join(sprite.Slice, ", "));
}

}  // namespace

void WriteAtlas(std::vector<Sprite> sprites, const Path& folder) {
    Sprite white = WhiteSprite();
    // Must come before the built-in square joins the list, or it would find that one.
    if (std::ranges::count(sprites, white.Name, &Sprite::Name) != 0) {
        throw std::runtime_error("error: the sprite \"white\" is built in; a sheet may not define it");
    }
    sprites.push_back(std::move(white));

    std::vector<std::string> streams(sprites.size());
    // Every job writes only its own element of a vector that no longer grows, so no lock is
    // needed.
    InParallel(sprites.size(), [&](std::size_t index) { streams[index] = Deflate(sprites[index].Picture); });

    std::string pixels;
    std::vector<std::string> entries;
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        // The entry comes before the append, while the size of `pixels` is still this stream's
        // offset. After a stream of 100 bytes, one of 50 is listed as [100, 50].
        entries.push_back(IndexEntry(sprites[index], pixels.size(), streams[index].size()));
        pixels += streams[index];
    }
    WriteFile(folder / "sprites.bin", pixels);
    WriteFile(folder / "index.json", fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n")));
}

}  // namespace Bake
