// The three control schemes, and where each keeps the places of the seven on-screen controls.
#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"

namespace Tessimar {

struct CtrlData;

// As the settings file numbers them.
namespace ControlScheme {
inline constexpr int OneHand = 0, TwoHands = 1, Slide = 2, Count = 3;
}

// One of the seven controls: its object, its stand-in on the settings panel, and the look that the two share.
struct ControlKind {
    const char *Name, *PreviewName, *Picture;
    float Size;
};

// In layout order.
inline constexpr int ControlCount = 7;
inline constexpr ControlKind ControlKinds[ControlCount] = {
    {"CrossCtrl", "CtrlSetCross", "ctrl_cross", 128},
    {"UpButton", "CtrlSetUp", "ctrl_up", 64},
    {"DownButton", "CtrlSetDown", "ctrl_down", 64},
    {"LeftButton", "CtrlSetLeft", "ctrl_left", 64},
    {"RightButton", "CtrlSetRight", "ctrl_right", 64},
    {"BoomberButtonImage", "CtrlSetBoomber", "ctrl_bomb_plate", 64},
    {"FirstSkillButtonImage", "CtrlSetFirstSkill", "ctrl_skill_plate", 76},
};
using ControlObjects = std::array<ObjectRef, ControlCount>;

// The two buttons that choose a scheme: one under the pause panel, one on the settings panel.
struct SchemeKind {
    const char *QuickButton, *PanelButton, *Icon, *Term;
};

inline constexpr SchemeKind SchemeKinds[ControlScheme::Count] = {
    {"OneHandCtrlDownButton", "OneHandCtrlButton", "ctrl_scheme_pad", "ctrl_one_hand"},
    {"TwoHandCtrlDownButton", "TwoHandCtrlButton", "ctrl_scheme_buttons", "ctrl_two_hands"},
    {"SlideCtrlDownButton", "SlideCtrlButton", "ctrl_scheme_slide", "ctrl_slide"},
};

const std::vector<CtrlData>& DefaultControlLayout(int scheme);

// The layout in the settings. One that is missing or too short is first replaced by the default.
std::vector<CtrlData>& SavedControlLayout(int scheme);

// The scheme in the settings; the one-hand scheme when the file names none of the three.
int SavedControlScheme();

// Puts the controls, or their previews, where the scheme's saved layout has them.
void PlaceControls(const ControlObjects& controls, int scheme, bool setScale);

}  // namespace Tessimar
