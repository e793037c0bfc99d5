#include "atlas.h"

#include <algorithm>

#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace Bake {
namespace {

constexpr int PageSide = 2048;
constexpr int Extrusion = 2;
constexpr int Padding = 2;
static_assert(LargestSpriteSide + 2 * Extrusion + Padding <= PageSide);

struct Placement {
    const Sprite* Of = nullptr;
    PixelRect Part;
    int X = 0;
    int Y = 0;
};

using Page = std::vector<Placement>;

Sprite WhiteSprite() {
    constexpr int Pixels = 8;
    constexpr double CellUnits = 128;
    Sprite white;
    white.Name = "white";
    white.Size = {CellUnits, CellUnits};
    white.Density = Pixels / CellUnits;
    white.Picture = Image(Pixels, Pixels, 0xFFFFFFFF);
    return white;
}

PixelRect PartToKeep(const Sprite& sprite) {
    const bool sliced = sprite.Slice != decltype(sprite.Slice){};
    return sliced ? PixelRect{0, 0, sprite.Picture.Width, sprite.Picture.Height} : sprite.Picture.VisiblePart();
}

// Moves as many of the waiting sprites as fit onto a new page.
Page FillPage(std::vector<Placement>& waiting) {
    std::vector<stbrp_rect> rects(waiting.size());
    for (std::size_t index = 0; index < waiting.size(); ++index) {
        rects[index].w = waiting[index].Part.Width + 2 * Extrusion + Padding;
        rects[index].h = waiting[index].Part.Height + 2 * Extrusion + Padding;
    }
    std::vector<stbrp_node> nodes(PageSide);
    stbrp_context packer;
    stbrp_init_target(&packer, PageSide, PageSide, nodes.data(), PageSide);
    stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()));

    Page page;
    std::vector<Placement> left;
    for (std::size_t index = 0; index < waiting.size(); ++index) {
        waiting[index].X = rects[index].x + Extrusion;
        waiting[index].Y = rects[index].y + Extrusion;
        (rects[index].was_packed ? page : left).push_back(waiting[index]);
    }
    waiting = std::move(left);
    return page;
}

Image Paint(const Page& page) {
    Image image(PageSide, PageSide);
    for (const auto& [sprite, part, left, top] : page) {
        for (int y = -Extrusion; y < part.Height + Extrusion; ++y) {
            for (int x = -Extrusion; x < part.Width + Extrusion; ++x) {
                image.At(left + x, top + y) = sprite->Picture.At(part.X + std::clamp(x, 0, part.Width - 1),
                                                                 part.Y + std::clamp(y, 0, part.Height - 1));
            }
        }
    }
    return image;
}

std::string IndexEntry(const Placement& placement, std::size_t page) {
    const auto& [sprite, part, x, y] = placement;
    const double unitsAcross = sprite->Size[0] / sprite->Picture.Width;
    const double unitsUp = sprite->Size[1] / sprite->Picture.Height;
    const std::array trim{part.X * unitsAcross, (sprite->Picture.Height - part.Y - part.Height) * unitsUp,
                          (sprite->Picture.Width - part.X - part.Width) * unitsAcross, part.Y * unitsUp};
    return fmt::format(
        R"({:?}: {{"page": {}, "rect": [{}, {}, {}, {}], "size": [{}], "trim": [{}], "pivot": [{}], "slice": [{}], )"
        R"("density": {}}})",
        sprite->Name, page, x, y, part.Width, part.Height, fmt::join(sprite->Size, ", "), fmt::join(trim, ", "),
        fmt::join(sprite->Pivot, ", "), fmt::join(sprite->Slice, ", "), sprite->Density);
}

std::string PageName(std::size_t page) {
    return fmt::format("page{}.png", page);
}

std::string Index(const std::vector<Page>& pages) {
    std::vector<std::string> names;
    std::vector<std::string> entries;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        names.push_back(PageName(page));
        for (const Placement& placement : pages[page]) {
            entries.push_back(IndexEntry(placement, page));
        }
    }
    std::ranges::sort(entries);
    return fmt::format("{{\"pageSize\": {}, \"pages\": [{:?}], \"sprites\": {{\n{}\n}}}}\n", PageSide,
                       fmt::join(names, ", "), fmt::join(entries, ",\n"));
}

}  // namespace

void WriteAtlas(std::vector<Sprite> sprites, const Path& folder) {
    Sprite white = WhiteSprite();
    if (std::ranges::count(sprites, white.Name, &Sprite::Name) != 0) {
        throw std::runtime_error("error: the sprite \"white\" is built in; a sheet may not define it");
    }
    sprites.push_back(std::move(white));

    std::vector<Placement> waiting;
    for (const Sprite& sprite : sprites) {
        waiting.push_back({&sprite, PartToKeep(sprite)});
    }
    std::vector<Page> pages;
    std::set<Path> files;
    while (!waiting.empty()) {
        files.insert(folder / PageName(pages.size()));
        pages.push_back(FillPage(waiting));
    }

    InParallel(pages.size(), [&](std::size_t page) { WriteFile(folder / PageName(page), Paint(pages[page]).ToPng()); });
    WriteFile(folder / "index.json", Index(pages));
    RemoveOtherFiles(folder, ".png", files);
}

}  // namespace Bake
