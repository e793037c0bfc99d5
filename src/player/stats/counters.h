// What the counters at the top of the screen share: their notices, and their first appearance in the tutorial.
#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"

namespace Tessimar {

// Marks a bar or panel of the interface that notices keep clear of while it shows, as they keep clear of a room's
// signs.
class KeepsNoticesClear final : public Component {
public:
    // Where it shows, in screen pixels; nothing while it is hidden, collapsed or faded out.
    std::optional<Bounds> ShownBounds() const;
};

// Whether a notice drawn in the room between these world heights would pass under a bar of the interface that shows.
bool PassesUnderABar(float bottom, float top);

// Bounces a counter's picture between the two scales and lets the text sink away below it.
void ShowCounterNotice(Handle<RectTransform> picture, const std::string& text, float restScale, float peakScale);

// Grows a piece that the tutorial has hidden so far.
void RevealForTutorial(ObjectRef piece, Vec3 scale);

}  // namespace Tessimar
