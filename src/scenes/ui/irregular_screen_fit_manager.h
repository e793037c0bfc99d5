// Fits the interface, which is laid out 640 units high, to tall screens and to screens with a notch.
#pragma once

#include <initializer_list>
#include <string>

#include "core/prelude.h"

namespace Tessimar {

struct IrregularScreenConfigData;

class IrregularScreenFitManager {
public:
    static constexpr float NarrowRate = 2;
    static constexpr int NormalUiCanvasSizeHeight = 640, NarrowMenuSceneUiCanvasSizeHeight = 750;

    // All in canvas units.
    float UpNotchUiCanvasHeight = 0, DownNotchUiCanvasHeight = 0;
    int UiCanvasSizeHeight = NormalUiCanvasSizeHeight, UiCanvasSizeWidth = 0;

    // This device's row of the table of known screens, if it has one.
    const Tessimar::IrregularScreenConfigData* IrregularScreenConfigData = nullptr;
    bool IsCloseNotch = false;

    static IrregularScreenFitManager& Instance();

    void Init();
    void GetNowDeviceData();

    // Works out the canvas size and the notch heights for the active scene.
    void InitCanvas();

    // On a narrow screen, gives the named canvases their taller reference resolution.
    void FitCanvases(std::initializer_list<const char*> names) const;

    bool IsNarrowScreen() const { return GetDeviceScreenRate() >= NarrowRate; }
    float GetDeviceScreenRate() const;
    // The screen's width in canvas units, for a canvas `uiHeight` units high, and one more, so that what is sized to
    // it leaves no gap at the edges.
    float GetUiWidhSize(int uiHeight = NormalUiCanvasSizeHeight) const;

    // The scale at which a panel laid out for the design canvas takes, on the canvas above `panel`, the share of the
    // screen's width that it takes on an ordinary phone, and no more of its height. A canvas made taller for a
    // narrow screen is already wider in units, so a scale reckoned from the screen alone would shrink it twice. Off
    // any canvas, the canvas worked out here stands in.
    static float GetPanelScale(ObjectRef panel);
    void CheckNotchSetting() { IsCloseNotch = false; }

    // Move an object, if there is one, clear of the top and of the bottom notch.
    void SetUpGameObjectPosition(ObjectRef object) const;
    void SetDownGameObjectPosition(ObjectRef object) const;

private:
    IrregularScreenFitManager() { Init(); }

    void MeasureNotches();

    std::string _deviceId;
};

}  // namespace Tessimar
