// The layout of the scene "Game", and the templates that its controllers create.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

class DieUiPanel;

void BuildGameScene();

// The death panel with its two pages, and the game-over panel.
Handle<DieUiPanel> BuildDeathPanels(ObjectRef canvas);

void BuildBlindingMask(ObjectRef object);
void BuildCarriedItemIcon(ObjectRef object);
void BuildBrickControls(ObjectRef object);

}  // namespace Tessimar
