/*
 * Turns a level number into the label on the object's text, once at the start of the scene.
 */
#include "scenes/run/level_text_ctrl.h"

#include "core/data_manager.h"
#include "world/grid/map.h"

namespace Tessimar {

std::string LevelTextCtrl::GetTextFromLevenNum(int levelNum, int perSmallLevelNum, int allBigLevelNum) {
    // With 5 small levels and 4 big ones, level 9 gives "2 - 4", level 10 "2 - boss" and level 20
    // ">BOSS<". perSmallLevelNum must not be 0.
    const int floorsDone = levelNum / perSmallLevelNum, step = levelNum % perSmallLevelNum;
    if (step != 0) return fmt::format("{} - {}", floorsDone + 1, step);
    return floorsDone == allBigLevelNum ? ">BOSS<" : fmt::format("{} - boss", floorsDone);
}

void LevelTextCtrl::OnStart() {
    Object->Get<Text>()->SetContent(GetTextFromLevenNum(Game().LevelNum(), Map::SmallLevelNum, Map::BigLevelNum));
}

}  // namespace Tessimar
