// The typed story over the home scene: before the tutorial, and once after it.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

// Shows what the settings' tutorial flags call for, if anything, and chooses the music to go with it.
void StartStoryOverlay(Action beginTutorial);

void BuildStoryOverlay(ObjectRef canvas);

}  // namespace Tessimar
