// The run's own level, which rises with the balls eaten and has nothing to do with the number of the room.
#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"

namespace Tessimar {

class IUpdate : public Tracked {
public:
    virtual void Update() = 0;
};

class LevelData : public Tracked {
public:
    // The ball counts at which the levels begin.
    static constexpr std::array LevelLimitNumArray{0, 100, 200, 400, 700};

    // Rises by one level at most, however many thresholds the count has passed.
    void UpdateBloodNum(int bloodNum);
    bool CheckIsLevelUp(int bloodNum) const;
    void LevelUp();

    // The count at which the next level begins, or -1 at the highest level.
    int GetNowMaxBloodNumber() const;

    // Told of each rise, in order.
    std::vector<Handle<IUpdate>> LevelUpUpdateList;

private:
    static constexpr int _maxLevel = LevelLimitNumArray.size();

    int _nowLevel = 1;
};

}  // namespace Tessimar
