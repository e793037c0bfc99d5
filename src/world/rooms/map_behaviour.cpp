/*
 * Turns the different ways of describing a room into one layout string, from which Build makes the
 * Map.
 */
#include "world/rooms/map_behaviour.h"

#include "world/generation/room_plan.h"

namespace Tessimar {

// Appends to the lists without clearing them, so it must run once, after Build.
void MapBehaviour::InitEnterable() {
    for (const Handle<Block>& block : Map->Blocks)
        (block->IsEnterable() ? Map->EnterableBlockList : Map->DisEnterableBlockList).push_back(block);
}

void MapBehaviour::Build(Handle<Rome> rome, int columns, int rows, std::string_view layout) {
    Map = MakeForScene<Tessimar::Map>(columns, rows, rome, layout);
}

void MapBehaviour::BuildFromRows(Handle<Rome> rome, std::initializer_list<std::string_view> rows) {
    std::string layout;
    // Each row goes in front of the earlier ones, so the bottom row, written last, becomes row 0.
    for (const std::string_view row : rows) layout.insert(0, row);
    std::erase(layout, ' ');
    const int rowCount = static_cast<int>(rows.size());
    // The column count is an average, so all rows need equally many codes.
    Build(rome, static_cast<int>(layout.size() / CellCode::Empty.size()) / rowCount, rowCount, layout);
}

void MapBehaviour::BuildWalled(Handle<Rome> rome, std::string_view wall, int columns, int rows) {
    Build(rome, columns, rows, WalledLayout(wall, columns, rows));
}

}  // namespace Tessimar
