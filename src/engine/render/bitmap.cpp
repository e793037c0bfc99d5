/*
 * Halves, pads and encodes RGBA pictures, each into a result of its own, so the source stays as it
 * was.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Engine {

// Each output pixel is the rounded mean of a two by two block: channel values 1, 2, 2 and 2 give
// (7 + 2) / 4 = 2. A last odd row or column stands in for its absent neighbour, so a width of 5
// gives 3 columns.
Bitmap Bitmap::Halved() const {
    Bitmap half((Width + 1) / 2, (Height + 1) / 2);
    std::uint8_t* out = half.Pixels.data();
    for (int y = 0; y < Height; y += 2) {
        const std::uint8_t *upper = At(0, y), *lower = At(0, std::min(y + 1, Height - 1));
        for (int x = 0; x < Width; x += 2) {
            const int left = x * Channels, right = x + 1 < Width ? left + Channels : left;
            for (int c = 0; c < Channels; ++c)
                *out++ =
                    std::uint8_t((upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4);
        }
    }
    return half;
}

Bitmap Bitmap::Extruded() const {
    Bitmap larger(Width + 2, Height + 2);
    for (int y = 0; y < larger.Height; ++y) {
        // A height of 4 makes six rows, read from rows 0, 0, 1, 2, 3 and 3, so the corners are
        // repeated too.
        const int row = std::clamp(y - 1, 0, Height - 1);
        std::memcpy(larger.At(0, y), At(0, row), Channels);
        std::memcpy(larger.At(1, y), At(0, row), static_cast<std::size_t>(Width * Channels));
        std::memcpy(larger.At(Width + 1, y), At(Width - 1, row), Channels);
    }
    return larger;
}

std::string Bitmap::EncodePng() const {
    std::string png;
    const auto append = [](void* file, void* bytes, int count) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    };
    // The encoder may hand over its bytes in several pieces, so the callback appends.
    if (!stbi_write_png_to_func(append, &png, Width, Height, Channels, Pixels.data(), Width * Channels))
        throw std::runtime_error("the picture could not be encoded");
    return png;
}

}  // namespace Engine
