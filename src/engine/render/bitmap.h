// A picture in memory: rows of RGBA bytes, top row first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct Bitmap {
    static constexpr int Channels = 4;

    Bitmap() = default;

    // Clear, or with every byte set to `fill`.
    Bitmap(int width, int height, std::uint8_t fill = 0)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width * height * Channels), fill) {}

    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Pixels;

    std::uint8_t* At(int x, int y) { return Pixels.data() + (y * Width + x) * Channels; }
    const std::uint8_t* At(int x, int y) const { return Pixels.data() + (y * Width + x) * Channels; }

    // Half as wide and high, rounded up.
    Bitmap Halved() const;

    // One pixel larger on every side, with the edges repeated.
    Bitmap Extruded() const;

    std::string EncodePng() const;
};

}  // namespace Engine
