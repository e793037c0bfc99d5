/*
 * Counts steps towards achievements and looks up a monster's movement text in the configuration.
 */
#include "core/save/progress_data.h"

#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"

namespace Tessimar {

void JsonAchievement::AddUnlockTimes(const std::string& id) {
    const AchievementConfigData* config = FindRow(GameConfigManager::GetInstance().AchievementConfigDataDic, id);
    GameDataManager& progress = *Game().GameDataManager;
    const auto achievement = progress.GetAchievementViaName(id);
    if (!config || !achievement) return;
    // With an Unlocktimes of 3 the third step awards it; later steps still raise the count, but no
    // longer match.
    if (++achievement->UnlockTimes == config->Unlocktimes) progress.UnlockOneAchievement(id);
}

std::string JsonMonster::GetMonsterMoveTermId() const {
    return GameConfigManager::GetInstance().MonsterConfigDataDic.at(Id).Movetermid;
}

}  // namespace Tessimar
