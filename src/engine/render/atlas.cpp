/*
 * Keeps an index of sprites by name and one open stream of their packed pixels, both set up by the
 * first call of Find or ReadPixels. Find hands out pointers into the index, which stay valid
 * because nothing changes it once built. ReadPixels reads and inflates a sprite's bytes anew on
 * each call.
 */
#include "engine/render/atlas.h"

#include <stb/stb_image.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/device/files.h"

namespace Engine::Atlas {
namespace {

Vec2 PairAt(const nlohmann::json& numbers, std::size_t first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

SpriteData ParseSprite(const std::string& name, int id, const nlohmann::json& entry) {
    const Vec2 pixels = PairAt(entry.at("pixels"));
    // The index measures from the top left, Visible from the bottom left. In 100 by 50 pixels, a
    // visible part of 10, 5, 40, 20 has its corner at (0.1, 0.1) and extent (0.4, 0.4), and
    // becomes (0.1, 0.5) to (0.5, 0.9).
    const Vec2 corner = PairAt(entry.at("visible")) / pixels, extent = PairAt(entry.at("visible"), 2) / pixels;
    return {.Name = name,
            .Id = id,
            .Size = PairAt(entry.at("size")),
            .LowBorder = PairAt(entry.at("slice")),
            .HighBorder = PairAt(entry.at("slice"), 2),
            .Pivot = PairAt(entry.at("pivot")),
            .Visible = {{corner.x, 1 - corner.y - extent.y}, {corner.x + extent.x, 1 - corner.y}},
            .Pixels = pixels,
            .Offset = entry.at("bytes").at(0),
            .Length = entry.at("bytes").at(1)};
}

struct Archive {
    std::map<std::string, SpriteData, std::less<>> Sprites;

    // Opened together with the index, so that the two still match if the game is rebuilt while it runs.
    std::ifstream Streams{Device::Info().AssetFolder + "/Atlas/sprites.bin", std::ios::binary};

    Archive() {
        Guarded("Atlas/index.json", [this] {
            const auto index = nlohmann::json::parse(Files::ReadAsset("Atlas/index.json").value_or(""));
            // Ids count up from 0 in the order of the index, so adding a sprite to it can shift
            // those of others.
            for (const auto& [name, entry] : index.items())
                Sprites.emplace(name, ParseSprite(name, static_cast<int>(Sprites.size()), entry));
        });
    }
};

Archive& TheArchive() {
    static Archive archive;
    return archive;
}

}  // namespace

const SpriteData* Find(std::string_view name) {
    const auto& sprites = TheArchive().Sprites;
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

Bitmap ReadPixels(const SpriteData& sprite) {
    std::ifstream& file = TheArchive().Streams;
    std::string stream(static_cast<std::size_t>(sprite.Length), '\0');
    // The stream is shared, and a read past its end would leave it failed for every later sprite.
    file.clear();
    file.seekg(sprite.Offset).read(stream.data(), sprite.Length);

    Bitmap bitmap(static_cast<int>(sprite.Pixels.x), static_cast<int>(sprite.Pixels.y));
    const int size = static_cast<int>(bitmap.Pixels.size());
    char* pixels = reinterpret_cast<char*>(bitmap.Pixels.data());
    // Anything but exactly the full size counts as damage, and what was decoded by then is dropped
    // for a new bitmap of the same size.
    if (stbi_zlib_decode_buffer(pixels, size, stream.data(), sprite.Length) == size) return bitmap;

    Log::Error("the sprite \"{}\" is damaged", sprite.Name);
    return {bitmap.Width, bitmap.Height};
}

}  // namespace Engine::Atlas
