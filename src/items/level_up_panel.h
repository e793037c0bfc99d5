// The layout of the level-up choice.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

// "PassivePropPanel", hidden by its scale so that the pool can find its cards.
ObjectRef BuildPassivePropPanel(ObjectRef parent);

// Frames and lifts a card, or puts it back among the others.
void ShowCardSelected(ObjectRef card, bool isSelected);
// The line that tells how to take the selected card.
void ShowTakeHint(bool isShown);

}  // namespace Tessimar
