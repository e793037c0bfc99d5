// The three control schemes, and where each keeps the places of the seven on-screen controls.
#pragma once

#include <vector>

namespace Tessimar {

struct CtrlData;

// As the settings file numbers them.
namespace ControlScheme {
inline constexpr int OneHand = 0, TwoHands = 1, Slide = 2, Count = 3;
}

// In layout order: cross pad, up, down, left, right, bomb, skill.
inline constexpr int ControlCount = 7;

const std::vector<CtrlData>& DefaultControlLayout(int scheme);

// The layout in the settings. One that is missing or too short is first replaced by the default.
std::vector<CtrlData>& SavedControlLayout(int scheme);

// The scheme in the settings; the one-hand scheme when the file names none of the three.
int SavedControlScheme();

}  // namespace Tessimar
