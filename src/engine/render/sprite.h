// A picture of the baked atlas, by name. Cheap to copy; an empty one draws nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace Engine {

struct SpriteData;

// Art is drawn at 128 units to a cell of 0.32.
inline constexpr float ArtUnitsPerWorldUnit = 400;

class Sprite {
public:
    Sprite() = default;

    // A missing sprite is an error, and gives an empty one.
    Sprite(const char* name) : Sprite(std::string(name)) {}
    Sprite(const std::string& name);

    // Empty, with no error, when there is none of that name.
    static Sprite Find(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    // "" and zero for an empty sprite.
    const std::string& Name() const;
    Vec2 ArtSize() const;
    Vec2 WorldSize() const { return ArtSize() / ArtUnitsPerWorldUnit; }

    const SpriteData* Data() const { return _data; }

private:
    const SpriteData* _data = nullptr;
};

}  // namespace Engine
