/*
 * Frames the current room and tints the picture. A glide or shake raises its flag in Game() and
 * lowers it in the callback that ends it, so each needs its callback to run; OnCreate clears both
 * for a new scene. Glide and shake both end on the place that CurrentRoomCentre works out.
 */
#include "player/movement/camera.h"

#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "scenes/ui/irregular_screen_fit_manager.h"
#include "world/rooms/rome.h"

namespace Tessimar {

namespace {

constexpr float CameraDepth = -10;
constexpr float DefaultGlideTime = 0.7f;
// Makes room for the counters, which a notch pushes down.
constexpr float NotchLift = 0.12f;

Vec2 CurrentRoomCentre() {
    const Handle<Map> map = Game().NowRome->GetMap();
    return Vec2(CameraLerpFollow::GetMapCenterPosition(map->MaxNumX, map->MaxNumY));
}

}  // namespace

void CameraLerpFollow::OnCreate() {
    Game().CameraLerpFollow = this;
    // A glide or shake that the last scene cut short never ended.
    Game().IsMovingCamera = Game().IsShakingCamera = false;
}

// A row below the middle, which leaves the foot of the screen to the controls.
Vec3 CameraLerpFollow::GetMapCenterPosition(int mapMaxX, int mapMaxY) {
    // A Point takes its row first. A room of 7 rows and 9 columns gives row 2, column 4, where the
    // true middle is row 3.
    Vec3 centre = Game().NowRome->GetBlockPositionByPoint({mapMaxY / 2 - 1, mapMaxX / 2});
    if (IrregularScreenFitManager::Instance().UpNotchUiCanvasHeight > 0) centre.y += NotchLift;
    return centre;
}

void CameraLerpFollow::CemeraMove() {
    if (!Game().NowRome) return;
    Game().IsMovingCamera = true;
    const float time = GameConfigManager::GetInstance().GetFloatConfigDataViaId("CameraMoveTime", DefaultGlideTime);
    Object->Tweens().Move({CurrentRoomCentre(), CameraDepth}, time).OnComplete(AfterCameraArrive);
}

void CameraLerpFollow::AfterCameraArrive() {
    Game().IsMovingCamera = false;
    // The room may have gone while the camera was gliding, so it is looked up anew.
    if (const auto rome = Game().NowRome) rome->AfterCameraArrive();
}

void CameraLerpFollow::LerpCemeraOrthographicSize(float lerpUseTime, Handle<Rome> rome) {
    Game().MainCamera->TweenSize(rome->GetThisRomeCameraOrthographicSize(), lerpUseTime);
}

void CameraLerpFollow::ShakeCamera(Vec2 strength, float lastTime, int shakeNum) {
    DataManager& game = Game();
    if (!game.NowRome) return;
    game.IsShakingCamera = true;
    // At twice the original SpeedRate the shake is twice as strong.
    const Vec2 forRoomSize = strength * (game.SpeedRate / game.originSpeedRate);
    game.MainCamera->Object->Tweens().Shake(forRoomSize, lastTime, shakeNum).OnComplete(SetCameraToMapCenter);
}

void CameraLerpFollow::SetCameraToMapCenter() {
    DataManager& game = Game();
    if (!game.NowRome) return;
    const ObjectRef camera = game.MainCamera->Object;
    // A shake can leave the camera slightly off, so it is put back exactly; its own z is kept.
    camera->SetPosition({CurrentRoomCentre(), camera->Position().z});
    game.IsShakingCamera = false;
}

void CameraSetColor::OnEnable() {
    SetHue(Game().Hue);
}

void CameraSetColor::SetHue(int hue) {
    DataManager& game = Game();
    game.Hue = hue;
    Object->Get<Camera>()->Filter = ColorFilter{static_cast<float>(hue), game.Saturation, game.Value};
}

}  // namespace Tessimar
