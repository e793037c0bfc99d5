/*
 * Both lookups end in the same Sprite::Find; the atlas name merely decides whether that search
 * runs, so a wrong one gives an empty sprite even if the sprite exists.
 */
#include "core/tools/atlas_loader.h"

namespace Tessimar {

Sprite AtlasLoader::GetSprite(const std::string& name) const {
    const Sprite sprite = Sprite::Find(name);
    if (!sprite) Log::Error("Not find sprite named {} in Atlas !", name);
    return sprite;
}

Sprite AtlasLoader::GetSprite(const std::string& name, const std::string& atlasName) const {
    if (atlasName != "Atlas") {
        Log::Error("Not find the atlas named {}!", atlasName);
        return {};
    }
    const Sprite sprite = Sprite::Find(name);
    if (!sprite) Log::Error("Not find the sprite named < {} > in {}!", name, atlasName);
    return sprite;
}

}  // namespace Tessimar
