// The base of the grid builders. Each kind of room has one, whose constructor builds the room's Map.
#pragma once

#include "world/grid/map.h"

namespace Tessimar {

class MapBehaviour : public Tracked {
public:
    Handle<Tessimar::Map> Map;

    // Sorts the cells into the map's lists of those that can and cannot be entered.
    void InitEnterable();

protected:
    // From a layout string; an empty one gives a maze.
    void Build(Handle<Rome> rome, int columns, int rows, std::string_view layout);

    // From rows of codes parted by spaces, written as the room is seen: top row first.
    void BuildFromRows(Handle<Rome> rome, std::initializer_list<std::string_view> rows);

    // Empty floor inside a ring of `wall` cells.
    void BuildWalled(Handle<Rome> rome, std::string_view wall, int columns = Tessimar::Map::xNum,
                     int rows = Tessimar::Map::yNum);
};

// The open arena, which several bosses and side rooms share.
class SellerBossRomeMap : public MapBehaviour {
public:
    explicit SellerBossRomeMap(Handle<Rome> rome) { BuildWalled(rome, CellCode::Wall); }
};

}  // namespace Tessimar
