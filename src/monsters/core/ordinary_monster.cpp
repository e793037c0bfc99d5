/*
 * Sets up an ordinary monster from its kind and counts kills towards unlocking that kind. The
 * constructor binds the table row, rolls the cool-downs, hooks up the kill counter and the common
 * death, then creates the object from the template. A kind's own constructor finishes with
 * StartWith, which hands its move behaviour to InitFsm. From then on, state changes drive the
 * resting animation through RestIn.
 */
#include "monsters/core/ordinary_monster.h"

#include <algorithm>

#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/tools/my_tools.h"
#include "core/tools/state_machine.h"
#include "monsters/core/monster_ctrl.h"
#include "world/grid/map.h"

namespace Tessimar {
namespace {

constexpr float LongestBaseCdTime = 0.2f;

JsonMonster* FindProgress(const std::string& id) {
    for (const auto& row : Game().Progress().JsonMonster)
        if (row->Id == id) return row.get();
    return nullptr;
}

}  // namespace

OrdinaryMonster::OrdinaryMonster(const MonsterKind& kind, const MonsterSite& site, std::string name)
    : Monster(kind.Id, site, kind.PerBlockTime) {
    Name = std::move(name);
    SetMonsterConfigData(kind.Row);
    InitCdTime(Random::Range(0.0f, LongestBaseCdTime));
    CheckIsAddCheckDo();
    DieLeaveItemAction.Add([this] { NormalDieLeaveItem(); });
    GenerateGameObject(MyTools::PathOfMonsterPrefab + kind.TemplateName, site.Parent);
}

void OrdinaryMonster::InitFsm(Handle<Tessimar::MonsterMoveBehaviour> behaviour) {
    ThisMonsterCtrl->InitFsm(behaviour);
}

void OrdinaryMonster::SetMonsterConfigData(int row) {
    MonsterConfigData = &Game().GetMonsterConfig().dataArray.at(row);
}

void OrdinaryMonster::InitCdTime(float baseCdTime) {
    const auto& levels = Game().GetLevelDifficultyConfig().dataArray;
    BaseCdTime = baseCdTime;
    // Level numbers start at 1 here, and levels past the table's end use its last row: with 10
    // rows, level 12 reads index 9.
    SkillCdTime = baseCdTime + levels.at(std::min<std::size_t>(Game().LevelNum(), levels.size()) - 1).Skillcdtime;
}

void OrdinaryMonster::CheckIsAddCheckDo() {
    const JsonMonster* progress = FindProgress(Id());
    // A kind that is not locked, or has no progress row, needs no counting.
    if (progress && progress->LockState == LockState::Lock) DieNumCheckAction.Add(CheckDieNumDo);
}

void OrdinaryMonster::CheckDieNumDo(const std::string& name) {
    JsonMonster* progress = FindProgress(name);
    const int needed = GameConfigManager::GetInstance().GetUnlockMaxUnlockTimes(ConfigType::MonsterConfig, name);
    // The count stops at the needed number, so the unlock fires once: with 3 needed, a count of 2
    // becomes 3 and unlocks, and later kills return here.
    if (!progress || progress->UnlockTimes >= needed) return;
    if (++progress->UnlockTimes == needed) Game().GameDataManager->UnlockOneMonster(name);
}

void SkilledMonster::BeforeCast() {
    Animator->Play("warn");
}

void OrdinaryMonster::RestIn(std::string animation) {
    Fsm->Changed.Add([this, animation = std::move(animation)](MonsterState now) {
        using enum MonsterState;
        if (now == Normal || now == Sleep || now == Happy) Animator->Play(animation);
    });
}

int OrdinaryMonster::GetLoneNum(int x, int y) const {
    // The longer map side caps the count, which also ends the loop for a step of (0, 0), where the
    // cell never changes.
    const int most = std::max(Map->MaxNumX, Map->MaxNumY);
    const Point step(y, x);
    int count = 0;
    for (Point cell = NowPoint() + step; count < most && Map->Contains(cell); cell = cell + step, ++count)
        if (!Map->Blocks[cell]->IsEnterable()) break;
    return count;
}

}  // namespace Tessimar
