/*
 * Looks sprites up in the atlas by name, and gives an empty sprite a name and size that need no
 * null check.
 */
#include "engine/render/sprite.h"

#include "engine/base/log.h"
#include "engine/render/atlas.h"

namespace Engine {

Sprite::Sprite(const std::string& name) : _data(Atlas::Find(name)) {
    if (!_data && !name.empty()) Log::Error("there is no sprite \"{}\"", name);
}

Sprite Sprite::Find(std::string_view name) {
    Sprite sprite;
    sprite._data = Atlas::Find(name);
    return sprite;
}

const std::string& Sprite::Name() const {
    // Static, because a reference to it is returned.
    static const std::string none;
    return _data ? _data->Name : none;
}

Vec2 Sprite::ArtSize() const {
    return _data ? _data->Size : Vec2(0);
}

}  // namespace Engine
