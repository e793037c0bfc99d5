// What "GS.json" holds: the player's settings and a few long-lived flags.
#pragma once

#include <string>
#include <vector>

namespace Tessimar {

// One slot of the colour palette. Hues run from 0 to 359.
struct AllColor {
    int Index = 0;
    int LowHueValue = 0;
    int ChangeHueValue = 0;   // what the camera's filter shifts by when the slot is chosen
    int DisplayHueValue = 0;  // what the slot's button shows
};

// Where one on-screen control sits on the canvas. A layout lists the cross pad, up, down, left, right, bomb and skill.
struct CtrlData {
    int Index = 0;
    float X = 0;
    float Y = 0;
    float Scale = 0;
};

// Where the layout editor can put a control, measured from the middle of the screen's bottom edge: its slider sizes a
// control within these scales, it keeps a control under its limit line, and a finger drags one no further than the
// sides of the widest screen the game takes, 9:16.
namespace ControlReach {
inline constexpr float SmallestScale = 0.7f, LargestScale = 1.3f;
inline constexpr float HighestY = 172, HalfWidth = 180;
}  // namespace ControlReach

using WholeModeCtrlData = CtrlData;
using ScatterModeCtrlData = CtrlData;
using SlideModeCtrlData = CtrlData;

struct GameSetRootobject {
    bool AllowPrivacy = false;
    bool TutorialPassed = false;  // stored as "IsTutorial"
    bool IsGX = false;            // the congratulation on passing the tutorial is still to be shown
    int LanguageIndex = 0;
    int TodayGameTimeMinute = 0;
    std::string DateTagForGameLastTime = "2020/4/1";
    int DurationMinute = 0;  // played since the last play-time report
    int Age0DurationMinute = 0;
    std::vector<Tessimar::AllColor> AllColor;
    int ChangedHue = 0;
    int NowColorIndex = 0;
    int Light = 0;
    int Music = 0;  // volume steps: 0 is off, 2 is on
    int Sound = 0;
    std::vector<Tessimar::WholeModeCtrlData> WholeModeCtrlData;
    std::vector<Tessimar::ScatterModeCtrlData> ScatterModeCtrlData;
    std::vector<Tessimar::SlideModeCtrlData> SlideModeCtrlData;
    int CtrlModeIndex = 0;  // 0 cross pad, 1 separate buttons, 2 slides
};

}  // namespace Tessimar
