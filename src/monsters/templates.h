// The object templates of monsters, bosses and their shots.
#pragma once

namespace Tessimar {

void RegisterMonsterTemplates();

}  // namespace Tessimar
