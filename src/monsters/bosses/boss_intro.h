// The two seconds before a fight: the role and the boss slide in from opposite corners, and then the boss bar shows.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

class Monster;

// Needs the boss's portrait and the terms "boss_name_" and "boss_hint_" followed by its id. It pauses nothing.
void BossBeginEf(Handle<Monster> boss);

void ShowBossBar();

void RegisterBossIntroTemplates();

}  // namespace Tessimar
