#include "items/kinds/passive_items.h"

#include "core/save/game_data_manager.h"
#include "core/tools/my_scene_manager.h"
#include "items/item_tools.h"
#include "items/kinds/attack_items.h"
#include "player/stats/money_system.h"
#include "world/cells/doors.h"
#include "world/grid/display_road_system.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

void ShowRoads(Handle<Rome> rome) {
    if (rome) rome->GetMap()->DisplayRoadSystem->Active();
}

}  // namespace

void PassiveItem::RealUseItem() {
    RemoveObject();
    Grant(ItemName);
}

void PassiveItem::Grant(const std::string& name) {
    // The home scene shows off the roles' skills, and must not hand out their items.
    if (Scenes::ActiveName() == SceneName::Home) return;
    Carried().AddOneItem(Game().GameDataManager->GetJsonItemByName(name), true);
}

void BlackCardItem::RealUseItem() {
    PassiveItem::RealUseItem();
    Game().GameDataManager->UnlockOneAchievement("fuWong");
    CheckWinnerAchievement();
    Game().MoneySystem->ChangeNum(1);
}

void ProphetEyeItem::RealUseItem() {
    PassiveItem::RealUseItem();
    ActiveRoadLine();
}

// Rooms built from now on show their arrows by themselves.
void ProphetEyeItem::ActiveRoadLine() {
    const Handle<Tessimar::Rome> main = Game().MainRome;
    ShowRoads(main);
    if (!main || Game().LevelNum() % Map::SmallLevelNum == 0) return;
    if (main->DoorOfZaoXingBlock) ShowRoads(main->DoorOfZaoXingBlock->Target());
    if (main->DoorOfChallengeBlock) ShowRoads(main->DoorOfChallengeBlock->Target());
}

}  // namespace Tessimar
