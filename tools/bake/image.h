// A picture in memory, and the few things the bake does to one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

namespace Bake {

struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

// Rows run from the top. A pixel is 0xAARRGGBB with the colour multiplied by alpha, which is how Cairo draws.
struct Image {
    Image() = default;
    Image(int width, int height, std::uint32_t fill = 0)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width * height), fill) {}

    std::uint32_t& At(int x, int y) { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }

    // The part that holds every visible pixel, with a clear border where there is room, so edges stay smooth.
    PixelRect VisiblePart() const;

    // A view of these very pixels, for Cairo to draw on or from.
    std::shared_ptr<cairo_surface_t> AsSurface();

    // An RGBA file with straight alpha, compressed for speed rather than size.
    std::string ToPng() const;

    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

}  // namespace Bake
