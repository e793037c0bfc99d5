/*
 * Finds the visible part of a picture, lends its pixels to Cairo and encodes it as a PNG. For the
 * PNG, the colours are first divided by alpha into a byte buffer, which the stb writer then packs
 * through CompressQuickly and hands back through a callback.
 */
#include "image.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <zlib.h>

namespace {

// Several times faster than the PNG writer's own compressor.
unsigned char* CompressQuickly(unsigned char* data, int size, int* packedSize, int) {
    uLongf capacity = compressBound(static_cast<uLong>(size));
    auto* packed = static_cast<unsigned char*>(std::malloc(capacity));
    // The writer releases the result with free(), so it has to come from malloc(). A null result
    // makes the writer report failure, which ToPng turns into an exception.
    if (packed == nullptr || compress2(packed, &capacity, data, static_cast<uLong>(size), Z_BEST_SPEED) != Z_OK) {
        std::free(packed);
        return nullptr;
    }
    *packedSize = static_cast<int>(capacity);
    return packed;
}

}  // namespace

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
// Must stand before the include, where the writer's implementation is compiled with it.
#define STBIW_ZLIB_COMPRESS CompressQuickly
#include <stb/stb_image_write.h>

namespace Bake {
namespace {

constexpr int Channels = 4;

// Unfiltered rows are the quickest to write and to read, and flat art packs well without filters.
[[maybe_unused]] const int RowFilter = stbi_write_force_png_filter = 0;

std::uint32_t Alpha(std::uint32_t pixel) {
    return pixel >> 24;
}

// Undoes the multiplication by alpha, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64) /
// 128 = 128. Alpha must not be 0, as it is the divisor; ToPng skips such pixels. The cap catches a
// channel larger than its alpha.
std::uint8_t StraightChannel(std::uint32_t pixel, int shift) {
    return static_cast<std::uint8_t>(
        std::min(255u, (((pixel >> shift) & 0xFF) * 255 + Alpha(pixel) / 2) / Alpha(pixel)));
}

}  // namespace

PixelRect Image::VisiblePart() const {
    // The starting values lie outside the picture, so `right` stays negative when no pixel is
    // visible.
    int left = Width, top = Height, right = -1, bottom = -1;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (Alpha(At(x, y)) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0) {
        // One pixel rather than none, so a clear picture still has a part with a size.
        return {0, 0, 1, 1};
    }
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // `right` and `bottom` are inclusive, so 2 is one step past the edge plus one for the border.
    // In a picture 10 wide, visible columns 3 to 5 give left 2 and width 5.
    return {left, top, std::min(right + 2, Width) - left, std::min(bottom + 2, Height) - top};
}

std::shared_ptr<cairo_surface_t> Image::AsSurface() {
    // The surface owns no pixels: the image must outlive it, and `Pixels` must not be resized
    // while it is in use.
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(Pixels.data()), CAIRO_FORMAT_ARGB32,
                                                Width, Height, Width * Channels),
            cairo_surface_destroy};
}

std::string Image::ToPng() const {
    std::vector<std::uint8_t> bytes(Pixels.size() * Channels);
    std::uint8_t* out = bytes.data();
    for (const std::uint32_t pixel : Pixels) {
        // Clear pixels keep the zeros that the buffer starts with.
        if (Alpha(pixel) != 0) {
            out[0] = StraightChannel(pixel, 16);
            out[1] = StraightChannel(pixel, 8);
            out[2] = StraightChannel(pixel, 0);
            out[3] = static_cast<std::uint8_t>(Alpha(pixel));
        }
        out += Channels;
    }

    std::string png;
    const auto append = [](void* file, void* data, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, Width, Height, Channels, bytes.data(), Width * Channels)) {
        throw std::runtime_error("out of memory while writing a picture");
    }
    return png;
}

}  // namespace Bake
