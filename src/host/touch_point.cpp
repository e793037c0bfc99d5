#include "host/touch_point.h"

#include "engine/engine.h"

namespace Host {

using namespace Engine;

std::optional<Vec2> TouchPointOf(ObjectRef object) {
    if (!object || !object->Rect() || !object->IsActiveInScene() || object->WorldTransform().IsCollapsed())
        return std::nullopt;
    const Vec2 center = object->Rect()->ScreenBounds().Center();
    if (!Bounds{{0, 0}, Device::ScreenSize()}.Contains(center)) return std::nullopt;

    // What the finger meets may be a part of the object, or what the object is a part of.
    const ObjectRef hit = Pointer::HitTest(center);
    if (hit && !hit->IsInside(object) && !object->IsInside(hit)) return std::nullopt;
    return center;
}

}  // namespace Host
