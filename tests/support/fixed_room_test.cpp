/*
 * Starts a run, then loads the Game scene again with the tutorial unpassed, and marks it passed
 * two frames later.
 */
#include "support/fixed_room_test.h"

#include "core/data_manager.h"
#include "core/save/settings_data.h"

using namespace Tessimar;

void FixedRoomTest::StartInFixedRoom(const std::string& role) {
    Run("start 2 role=" + role);
    Game().Settings().TutorialPassed = false;
    Game().IsTutorialDispalyCrossCtrl = Game().IstutorialDispalyBomb = Game().IstutorialDispalyFirstSkill = true;
    Scenes::Load("Game");
    Step(2);
    Game().Settings().TutorialPassed = true;
    Wait(1.5f);
}
