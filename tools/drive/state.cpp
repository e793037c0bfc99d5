/*
 * Turns the running game into one JSON value for the drive commands. DescribeState reads the
 * general counters, asks IsInRun once, and only on a yes calls the helpers for the role, the room
 * and the monsters, which follow the role and room handles without checking them. Outside a run
 * the role and room are null and the monsters an empty array, so the keys stay the same in every
 * scene.
 */
#include <cmath>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_scene_manager.h"
#include "core/tools/state_machine.h"
#include "drive/commands.h"
#include "items/item.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster.h"
#include "platform/store/monetize_manager.h"
#include "player/movement/move_ctrl.h"
#include "player/roles/role_face.h"
#include "player/stats/heart_system.h"
#include "player/stats/money_system.h"
#include "world/cells/doors.h"
#include "world/rooms/rome.h"

namespace Drive {

using namespace Tessimar;

namespace {

Json DescribeRole() {
    const Point cell = Game().RoleGameObject->Get<MoveCtrl>()->GetNowPoint();
    const Vec3 position = Game().RoleGameObject->Position();
    return {{"id", Game().NowRoleFace->ThisDataName},
            {"y", cell.Y},
            {"x", cell.X},
            {"position", {Rounded(position.x), Rounded(position.y)}}};
}

Json DescribeRoom(const Rome& room) {
    const Map& map = *room.GetMap();
    std::vector<std::string> rows(map.MaxNumY);
    // Each row is its cells' codes run together from x 0 upward, so a column is found by the width
    // of a code: at two characters each, 13 columns make 26.
    for (int y = 0; y < map.MaxNumY; ++y)
        for (int x = 0; x < map.MaxNumX; ++x) rows[y] += map.BlocksData[Point(y, x)];
    Json items = Json::array();
    // Empty handles among the blocks are passed over, and an item that is not active is left out.
    for (const Handle<Block>& block : map.Blocks)
        if (block && block->Item && block->Item->IsActive)
            items.push_back({{"id", block->Item->ItemName}, {"y", block->IndexY}, {"x", block->IndexX}});
    // Null means that the room has no back door, which differs from a locked one.
    const Json backDoor = room.BackDoorBlock ? Json(room.BackDoorBlock->IsLocked() ? "locked" : "open") : Json();
    return {{"kind", room.Kind()},
            {"balls_left", map.BallNum()},
            {"rows", rows},
            {"items", items},
            {"back_door", backDoor}};
}

Json DescribeMonsters(const Rome& room) {
    Json monsters = Json::array();
    // An empty array, not null, so that a reader can test for monsters in the same way in every
    // room.
    if (!room.MonstersBehaviour) return monsters;
    for (const Handle<Monster>& monster : room.MonstersBehaviour->MonstersAliveList) {
        if (!monster) continue;
        const Json state = monster->Fsm ? Json(NameOf(monster->Fsm->State())) : Json();
        // A pushed snowball rolls without leaving its cell in the books, so its position tells where it is.
        const Vec3 position = monster->GameObject->Position();
        monsters.push_back({{"id", monster->Id()},
                            {"y", monster->NowY},
                            {"x", monster->NowX},
                            {"position", {Rounded(position.x), Rounded(position.y)}},
                            {"state", state}});
    }
    return monsters;
}

}  // namespace

double Rounded(double value) {
    return std::round(value * 1e4) / 1e4 + 0.0;
}

// The scene's name is not enough: the helpers above follow the room and the role, so both must
// exist. ReachLevel also relies on the room test, having cleared NowRome before each load.
bool IsInRun() {
    return Scenes::ActiveName() == SceneName::Game && Game().NowRome && Game().RoleGameObject && Game().HeartSystem;
}

Json DescribeState() {
    const DataManager& game = Game();
    const bool isInRun = IsInRun();
    // The purchases cannot be read before the menu has prepared the save files, and asking must change nothing.
    const int stars = game.IsInitJsonData ? MonetizeManager::GetInstance().MonetizeJsonData.StarNum : 0;
    return {{"scene", Scenes::ActiveName()},
            {"frame", Time::FrameCount()},
            {"time_scale", Rounded(Time::Scale())},
            {"errors", Log::ErrorCount()},
            {"music", AudioManager::GetInstance().MusicNameNowPlaying()},
            {"level", game.LevelNum()},
            {"floor", game.FloorNum},
            {"balls", game.AllBloodCount()},
            {"kills", game.KillMonsterNum},
            {"diamonds", game.MoneySystem->MoneyNum()},
            {"bombs", game.BoomberNum()},
            {"blood", game.HeartSystem ? game.HeartSystem->GetBloodNum() : 0},
            {"stars", stars},
            {"carried", game.LastItemManager->AllItemList},
            {"role", isInRun ? DescribeRole() : Json()},
            {"room", isInRun ? DescribeRoom(*game.NowRome) : Json()},
            {"monsters", isInRun ? DescribeMonsters(*game.NowRome) : Json::array()}};
}

}  // namespace Drive
