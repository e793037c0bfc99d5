/*
 * Makes a room's monsters, sets them moving once, and leaves the rewards for clearing the room or
 * killing a boss. Monsters made here join the alive list, which StartMove later walks.
 */
#include "world/rooms/monsters_behaviour.h"

#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "core/tools/state_machine.h"
#include "items/item.h"
#include "monsters/core/monster.h"
#include "world/cells/balls.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr int LastChestLevel = 17;
constexpr Point FallbackChestCell{1, 1};

}  // namespace

void MonstersBehaviour::StartMove() {
    if (MonstersAliveList.empty() || !Rome->IsActive || Rome->HaveStartMove) return;
    // Set before the loop, so that a call made while the monsters are starting returns at once.
    Rome->HaveStartMove = true;
    // Walks a copy, so the alive list may change as monsters start.
    for (const Handle<Monster>& monster : std::vector(MonstersAliveList)) {
        if (!monster) continue;
        if (monster->Fsm) {
            monster->Active = true;
            monster->Fsm->ChangeState(MonsterState::Normal);
        } else {
            monster->MoveToTarget();
        }
    }
}

Handle<Monster> MonstersBehaviour::AddMonster(const std::string& id, Point at) {
    const MonsterConfigData* row = FindRow(GameConfigManager::GetInstance().MonsterConfigDataDic, id);
    // An unknown id and a kind that is switched off both end in an empty handle, so callers must
    // check the result.
    if (!row || row->LIFESTATE != LifeState::Alive) return {};
    const Handle<Monster> monster = Monster::CreateMonsterByName(id, at, Rome);
    if (monster) MonstersAliveList.push_back(monster);
    return monster;
}

Handle<Monster> MonstersBehaviour::AddRandomMonster(Point at) {
    const auto& kinds = GameConfigManager::GetInstance().ConfigAliveMonsterList;
    if (!kinds.empty()) return AddMonster(MyTools::GetOneRandomElement(kinds).Id, at);
    MyTools::LogInEditorMode("配置里没有alive monster");
    return {};
}

void MonstersBehaviour::CreateMonsters(int n) {
    for (int count = 0; count < n; ++count) AddRandomMonster(Rome->GetMap()->RandomFreeCell());
}

void MonstersBehaviour::MonsterAllDieDo(Point p) {
    const Point cell = Rome->GetMap()->GetAroundEmptyPoint(p);
    // A column of 0 counts as no free cell being found; the heart is then left out, while a boss's
    // chest falls back to a fixed cell.
    if (cell.X != 0) Item::CreateOneItemByName("blood", cell, Rome);
}

void MonstersBehaviour::BossDieLeaveBigChest(Point p) {
    // Bosses on levels above 17 leave no chest.
    if (Game().LevelNum() > LastChestLevel) return;
    const Point cell = Rome->GetMap()->GetAroundEmptyPoint(p);
    Rome->BigChestPoint = cell.X != 0 ? cell : FallbackChestCell;
    BloodEnterBehaviour::GenerateBigChest(Rome);
}

}  // namespace Tessimar
