// The two seconds before a fight: the role and the boss slide in from opposite corners, and then the boss bar shows.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

class Monster;

// The intro is drawn twice, each time cut to one side of the role's rows, so that the role and the cells around it
// stay in sight while it plays: the intro pauses nothing, and the role can move meanwhile.
class BossIntroWindow final : public Component {
public:
    // How many rows the window shows: the role's and one on each side.
    static constexpr float WindowCells = 3;

    // Above and below the window, each with a stage as large as the screen for the intro's pieces.
    ObjectRef Above, Below;

    // The window's edges, in canvas units from the screen's middle.
    float Top = 0, Bottom = 0;

    void OnCreate() override;
    void OnLateUpdate() override;
};

// Needs the boss's portrait and the terms "boss_name_" and "boss_hint_" followed by its id. It pauses nothing.
void BossBeginEf(Handle<Monster> boss);

void ShowBossBar();

// Whether an intro is playing: what would open over the game waits for it.
bool IsBossIntroPlaying();

void RegisterBossIntroTemplates();

}  // namespace Tessimar
