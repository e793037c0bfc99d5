// The main camera's two components: one frames the current room, the other applies the player's colour filter.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

class Rome;

// Every room fits the screen, so the camera rests on its centre and never follows the role.
class CameraLerpFollow : public Component {
public:
    // What items and bosses would like the camera to look at. It is only remembered.
    ObjectRef TargetGameObject;

    // Glides to the current room; the controls give no direction meanwhile.
    void CemeraMove();
    void LerpCemeraOrthographicSize(float lerpUseTime, Handle<Rome> rome);

    static void ShakeCamera(Vec2 strength, float lastTime, int shakeNum);
    static void SetCameraToMapCenter();
    static Vec3 GetMapCenterPosition(int mapMaxX, int mapMaxY);

    void OnCreate() override;

private:
    static void AfterCameraArrive();
};

class CameraSetColor : public Component {
public:
    // In degrees. Every later scene starts with it.
    void SetHue(int hue);

    void OnEnable() override;
};

}  // namespace Tessimar
