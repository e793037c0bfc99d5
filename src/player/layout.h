// The player's pieces of the game scene. The scene's layout calls these, in this order; each draws over the last.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

// CameraLerpFollow and CameraSetColor.
void AddCameraComponents(ObjectRef camera);

// The slide pad, the cross pad, the direction buttons, and the bomb, skill, skill-switch and next-floor buttons.
void BuildControls(ObjectRef canvas);

// The buttons that pop in under the pause panel, the panel on which the controls are arranged, and the first run's
// choice of scheme. Build them after the pause panel.
void BuildControlSettings(ObjectRef canvas);

}  // namespace Tessimar
