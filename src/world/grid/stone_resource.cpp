/*
 * Encodes which neighbours of a wall cell are standing walls as a mask, and looks up the matching
 * sprite prefix in a table filled once from WallPieces; a mask that the table lacks makes at()
 * throw.
 */
#include "world/grid/stone_resource.h"

#include <algorithm>

#include "world/grid/map.h"
#include "world/grid/wall_pieces.h"

namespace Tessimar {
namespace {

std::string MaskOf(const Map& map, Point p) {
    using namespace Steps;
    const auto mark = [&](Point step) { return StoneResource::CheckIsStone(p + step, map) ? '1' : '0'; };
    const std::string sides{mark(Up), mark(Down), mark(Left), mark(Right)};

    std::string diagonals;
    for (const Point vertical : {Up, Down})
        for (const Point horizontal : {Left, Right})
            diagonals += mark(vertical) == '1' && mark(horizontal) == '1' ? mark(vertical + horizontal) : 'x';

    // Walls up and right with an open cell between them give "1001" and then "10011"; if that
    // diagonal is a wall too, the mask stays "1001".
    if (std::ranges::count(sides, '1') > 2) return sides + diagonals;
    return diagonals.find('0') == std::string::npos ? sides : sides + '1';
}

}  // namespace

StoneResource::StoneResource() {
    for (const auto& [mask, prefix] : WallPieces) StoneInfosDictionary[std::string(mask)].S = prefix;
}

bool StoneResource::CheckIsStone(Point p, const Map& map) {
    return map.Contains(p) && map.BlocksData[p] == CellCode::Wall && !map.Blocks[p]->IsEnterable();
}

std::string StoneResource::GetSpriteOfStone(const Map& map, Point p) const {
    const StoneInfo& info = StoneInfosDictionary.at(MaskOf(map, p));
    return FloorSpriteName(info.S + std::to_string(Random::Cosmetic().Range(1, info.N + 1)));
}

}  // namespace Tessimar
