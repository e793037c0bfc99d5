// The look that the skill and bomb buttons share.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

// The picture fades while pressing the button would be refused.
constexpr Color ActionButtonTint(bool isUsable) {
    return Colors::White.WithAlpha(isUsable ? 0.8f : 0.2f);
}

}  // namespace Tessimar
