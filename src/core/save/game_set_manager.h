// The settings file in memory, and the fixed screen and camera settings.
#pragma once

#include "core/save/settings_data.h"

namespace Tessimar {

class GameSetManager {
public:
    GameSetManager() { ReadJsonData(); }

    // A damaged file is set aside and gives the shipped default.
    void ReadJsonData();

    // A failed write is logged and leaves the old file.
    void SaveSetToJson() const;

    // Sizes the scene's main camera.
    void Init();
    void SetColor(int index, int hueValue);

    Tessimar::GameSetRootobject GameSetRootobject;
    float OrthographicSize = 0;  // half the height of the menus' view, in world units
    float UiCameraScale = 0;     // the scale of the effects that open a level
    bool IsDynamicJoystick = true;
};

}  // namespace Tessimar
