#include "world/rooms/side/zao_xing_rome.h"

#include "core/config/read_only_data_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "items/item.h"

namespace Tessimar {
namespace {

// Out of a hundred.
constexpr int SquareDiamondChance = 6, PrismDiamondChance = 10;

// The layouts that have a door of their own.
const std::map<std::string, std::string> DoorLooks{{"cloud", "cloudDoor"},
                                                   {"chistmasTree", "starDoor"},
                                                   {"chistmasTree2", "starDoor"},
                                                   {"greenTree", "PlantRomeBackDoor"}};

const char* DrawDiamond() {
    const int roll = Random::Range(0, 100);
    if (roll < SquareDiamondChance) return "squareDiamond";
    return roll >= 100 - PrismDiamondChance ? "prismDiamond" : "oneDiamond";
}

}  // namespace

ZaoXingRomeMap::ZaoXingRomeMap(Handle<Rome> rome) {
    const Zaoxing shape = MyTools::GetOneRandomElement(Game().ReadOnlyDataManager->ZaoXingInfoList);
    rome->MapName = shape.Name;
    if (shape.Info.empty())
        BuildWalled(rome, CellCode::Wall);
    else
        Build(rome, Tessimar::Map::xNum, Tessimar::Map::yNum, shape.Info);
}

ZaoXingRome::ZaoXingRome(Handle<Rome> backRome) {
    UseMap<ZaoXingRomeMap>();
    Attach(backRome, Steps::Left, DoorLooks.contains(MapName) ? DoorLooks.at(MapName) : "");
    UseSpawner<ZaoXingRomeMonters>(Random::Range(0, 2));
    AfterInRomeDoSth.Add([this] {
        PlayFloorMusic();
        if (isNewRome) LayTreasure();
    });
    CreateFloorPanel();
}

void ZaoXingRome::LayTreasure() {
    for (const Handle<Block>& block : GetMap()->Blocks) {
        const bool isBalloon = block->Code() == CellCode::Balloon;
        if (!isBalloon && block->Code() != CellCode::Diamond) continue;
        const Handle<Item> item =
            Item::CreateOneItemByName(isBalloon ? "balloon" : DrawDiamond(), block->GetPoint(), this);

        // Effects that renew the items lying in a room leave the treasure alone.
        std::erase(UnUseItemList, item);
    }
}

}  // namespace Tessimar
