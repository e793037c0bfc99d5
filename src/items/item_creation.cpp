// How items come into a room: by id, or by a draw from the table of their source.
#include "core/save/game_data_manager.h"
#include "items/components/big_chest.h"
#include "items/item.h"
#include "items/item_tools.h"
#include "items/kinds/keys.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr int WallsPerDrop = 4;
constexpr float ChestFlightTime = 0.9f;

// Runs the factory function registered for the id. The item exists from here on but isn't set on
// its cell until PutOnItsCell, which lets a chest's item fly first.
Handle<Item> Make(const std::string& id, Point point, Handle<Rome> rome, bool isHaveEnter) {
    return Game().GameDataManager->ItemCreateDictionary.at(id)(point, rome, isHaveEnter);
}

// An empty table yields a null row and so an empty handle, which callers must expect. Only the
// shop passes false for isHaveEnter.
Handle<Item> Draw(const Item::Table& table, Point point, Handle<Rome> rome, bool isHaveEnter = true) {
    const auto row = MyTools::GetOneRandomElement(table);
    return row ? Make(row->Id, point, rome, isHaveEnter) : Handle<Item>();
}

// Accepts the empty handle of a draw that gave nothing, and an item without a block, and hands
// either back unchanged.
Handle<Item> PutOnItsCell(Handle<Item> item) {
    if (item && item->Block) item->Block->SetItem(item);
    return item;
}

std::optional<Point> FreeCellNear(Point point, Handle<Rome> rome) {
    const Point cell = rome->GetMap()->GetAroundEmptyPoint(point);
    // An X of 0 is read as no cell found, so Point(3, 0) would count as none too.
    return cell.X == 0 ? std::nullopt : std::optional(cell);
}

}  // namespace

Handle<Item> Item::CreateOneItemByName(const std::string& name, Tessimar::Point point, Handle<Tessimar::Rome> rome) {
    return PutOnItsCell(Make(name, point, rome, true));
}

Handle<Item> Item::CreateOneStoreItem(Tessimar::Point point, Handle<Tessimar::Rome> rome) {
    return PutOnItsCell(Draw(Game().GameDataManager->StoreItemTable, point, rome, false));
}

Handle<Item> Item::CreateOneFreshOutItem(Tessimar::Point point, Handle<Tessimar::Rome> rome) {
    return CreateOneItemByStarFromTable(point, rome, Game().GameDataManager->FreshItemTable);
}

Handle<Item> Item::CreateOneItemByStarFromTable(Tessimar::Point point, Handle<Tessimar::Rome> rome,
                                                const Table& table) {
    return PutOnItsCell(Draw(table, point, rome));
}

void Item::CreateBlockOutRandomItem(Tessimar::Point point, Handle<Tessimar::Rome> rome) {
    // The range leaves out its upper bound, so the roll is 0, 1, 2 or 3 and only 0 goes on to the
    // table.
    if (Random::Range(0, WallsPerDrop) == 0) PutOnItsCell(Draw(Game().GameDataManager->StoneItemTable, point, rome));
}

void Item::CreateMonsterOutRandomItem(Tessimar::Point point, Handle<Tessimar::Rome> rome) {
    if (const auto cell = FreeCellNear(point, rome))
        PutOnItsCell(Draw(Game().GameDataManager->MonsterItemTable, *cell, rome));
}

void Item::CreateBigChestOutItem(Tessimar::Point point, Handle<Tessimar::Rome> rome) {
    const auto cell = FreeCellNear(point, rome);
    // The item is made for its landing cell before the flight starts. Without a free cell nothing
    // is drawn at all.
    const Handle<Item> item = cell ? Draw(Game().GameDataManager->ChestItemTable, *cell, rome) : Handle<Item>();
    if (!item) return;
    // The cell learns of the item only when this runs, at the end of the flight.
    const auto land = [item] {
        // A reshuffle may have taken it away during the flight.
        if (item->G) PutOnItsCell(item);
    };
    BigChestCtrl::ItemOutFromChestEf(CellPosition(rome, point, 0), CellPosition(rome, *cell, 0), ChestFlightTime, land,
                                     Ease::Linear);
}

void Item::CreateOneRandomKey() {
    // DrawFreeCell answers both a missing room and a full one with none, so no key is made in
    // either case.
    if (const auto cell = DrawFreeCell(Game().NowRome))
        CreateOneItemByName(KeyRandomItem::ItemDataName, *cell, Game().NowRome);
}

}  // namespace Tessimar
