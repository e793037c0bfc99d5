/*
 * Keeps the enabled cameras in a list, newest last, and maps between the world and screen pixels
 * through a camera's position and size.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/device/device.h"
#include "engine/scene/game_object.h"

namespace Engine {
namespace {

// In the order they were enabled.
std::vector<Handle<Camera>> cameras;

// Nothing takes a camera off the list as it is disabled or destroyed, so both are checked at
// lookup.
bool IsLooking(const Handle<Camera>& camera) {
    return camera && camera->IsLive();
}

// A screen 720 pixels high and a size of 5 give 720 / 10 = 72 pixels to a unit.
float PixelsPerUnit(const Camera& camera) {
    return Device::ScreenSize().y / (2 * camera.OrthographicSize);
}

}  // namespace

Handle<Camera> Camera::Main() {
    const auto last = std::find_if(cameras.rbegin(), cameras.rend(), IsLooking);
    return last == cameras.rend() ? nullptr : *last;
}

Affine Camera::View() const {
    const float scale = PixelsPerUnit(*this);
    // The offset puts the camera's position at the middle of the screen; ScreenToWorld must stay
    // the inverse of this.
    return {{scale, 0}, {0, scale}, Device::ScreenSize() * 0.5f - Vec2(Object->Position()) * scale};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return View().Apply(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return Vec2(Object->Position()) + (screen - Device::ScreenSize() * 0.5f) / PixelsPerUnit(*this);
}

Tween Camera::TweenSize(float to, float seconds) {
    return Tweens().Custom(seconds, [this, to]() -> TargetTweens::Applier {
        return [this, from = OrthographicSize, to](float progress) { OrthographicSize = glm::mix(from, to, progress); };
    });
}

void Camera::OnEnable() {
    // A camera enabled again moves to the end instead of being listed twice, and empty handles are
    // dropped on the way.
    std::erase_if(cameras, [this](const Handle<Camera>& camera) { return !camera || camera.Get() == this; });
    cameras.emplace_back(this);
}

}  // namespace Engine
