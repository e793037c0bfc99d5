// What the counters at the top of the screen share: their notices, and their first appearance in the tutorial.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Tessimar {

// Bounces a counter's picture between the two scales and lets the text sink away below it.
void ShowCounterNotice(Handle<RectTransform> picture, const std::string& text, float restScale, float peakScale);

// Grows a piece that the tutorial has hidden so far.
void RevealForTutorial(ObjectRef piece, Vec3 scale);

}  // namespace Tessimar
