// Wall tiling: picks the piece that joins a wall cell to the walls around it.
#pragma once

#include <map>
#include <string>

#include "world/grid/point.h"

namespace Tessimar {

class Map;

struct StoneInfo {
    // The prefix of the sprite's name, and how many variants of it there are.
    std::string S;
    int N = 1;
};

class StoneResource {
public:
    StoneResource();

    std::map<std::string, StoneInfo> StoneInfosDictionary;

    // Only a tiled wall that still stands counts; the outside of the grid does not.
    static bool CheckIsStone(Point p, const Map& map);

    // The sprite's name, such as "l2c7_1".
    std::string GetSpriteOfStone(const Map& map, Point p) const;
};

}  // namespace Tessimar
