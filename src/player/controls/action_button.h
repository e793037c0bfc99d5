// The look that the skill and bomb buttons share.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

constexpr float RefusedAlpha = 0.2f;

// The picture fades while pressing the button would be refused.
constexpr Color ActionButtonTint(bool isUsable) {
    return Colors::White.WithAlpha(isUsable ? 0.8f : RefusedAlpha);
}

// The plate under the picture fades with it, so that a refusal shows on the whole button; the badge that counts
// the uses left stays clear.
inline void ShowUsable(const Handle<Image>& picture, bool isUsable) {
    picture->Tint = ActionButtonTint(isUsable);
    const ObjectRef plate = picture->Object->Parent();
    if (const Handle<Image> face = plate ? plate->Get<Image>() : Handle<Image>())
        face->Tint = Colors::White.WithAlpha(isUsable ? 1 : RefusedAlpha);
}

}  // namespace Tessimar
