// Sprites by name. A missing one is logged and gives an empty sprite.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Tessimar {

class AtlasLoader {
public:
    Sprite GetSprite(const std::string& name) const;

    // All art is baked into the one atlas named "Atlas".
    Sprite GetSprite(const std::string& name, const std::string& atlasName) const;
};

}  // namespace Tessimar
