// The list of every kind of item, from which the item factory is filled.
#pragma once

#include <span>

#include "items/item.h"

namespace Tessimar {

struct ItemKindEntry {
    const char* Id;
    // Makes the item for the scene. Putting it into its cell is left to the caller.
    Handle<Item> (*Create)(Point point, Handle<Rome> rome, bool isHaveEnter);
};

std::span<const ItemKindEntry> AllItemKinds();

}  // namespace Tessimar
