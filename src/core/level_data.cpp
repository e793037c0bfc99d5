/*
 * Raises the run's level as the ball count reaches thresholds, and tells the listeners.
 */
#include "core/level_data.h"

#include <algorithm>

namespace Tessimar {

void LevelData::UpdateBloodNum(int bloodNum) {
    if (CheckIsLevelUp(bloodNum)) {
        LevelUp();
    }
}

bool LevelData::CheckIsLevelUp(int bloodNum) const {
    // The number of thresholds reached is the level earned: 250 balls reach 0, 100 and 200, so 3.
    return std::ranges::upper_bound(LevelLimitNumArray, bloodNum) - LevelLimitNumArray.begin() > _nowLevel;
}

void LevelData::LevelUp() {
    ++_nowLevel;
    for (const auto& listener : std::vector(LevelUpUpdateList)) {
        listener->Update();
    }
}

int LevelData::GetNowMaxBloodNumber() const {
    return _nowLevel < _maxLevel ? LevelLimitNumArray[_nowLevel] : -1;
}

}  // namespace Tessimar
