/*
 * Keeps an object's size and local position in step with its Place. The setters change the Place
 * and call Apply, which works out the size, moves the object and passes a resize on to the
 * children. FollowLocalPosition goes the other way, from a moved object back to the Place.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace Engine {

void RectTransform::SetPlacement(const Place& place) {
    _place = place;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _place.Position = position;
    Apply();
}

void RectTransform::SetSize(Vec2 size) {
    // Takes off what stretching will add: for a width of 280 in a parent of 300 with stretch 1,
    // -20 is stored.
    _place.Size = size - ParentSize() * _place.Stretch;
    Apply();
}

Bounds RectTransform::ScreenBounds() const {
    const Bounds bounds = Object->WorldTransform().Apply(LocalBounds());
    return {InterfaceToScreen(bounds.Min), InterfaceToScreen(bounds.Max)};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    return Object->WorldTransform().Inverse().Apply(ScreenToInterface(screen));
}

ObjectTweens RectTransform::Tweens() {
    return Object->Tweens();
}

Vec2 RectTransform::ParentSize() const {
    const GameObject* parent = Object->_parent;
    return parent && parent->_rect ? parent->_rect->_size : Vec2(0);
}

Vec2 RectTransform::AnchorPoint() const {
    const GameObject* parent = Object->_parent;
    if (!parent || !parent->_rect) return Vec2(0);
    return parent->_rect->LocalBounds().Min + ParentSize() * (_place.Anchor + _place.Stretch * _place.Pivot);
}

// The size comes first, as the bounds and the anchor point build on it or on the parent's. A mere
// move stops here, since children are placed relative to this object; changed bounds, also from a
// new pivot, place them again.
void RectTransform::Apply() {
    const Bounds before = _applied;
    const Vec3 position = Object->_localPosition;
    _size = _place.Size + ParentSize() * _place.Stretch;
    _applied = LocalBounds();
    Object->_localPosition = Vec3(AnchorPoint() + _place.Position, position.z);
    const bool isResized = before.Min != _applied.Min || before.Max != _applied.Max;
    if (isResized || Object->_localPosition != position) Object->InvalidatePlacement();
    if (!isResized) return;
    for (GameObject* child : Object->_children)
        if (child->_rect) child->_rect->Apply();
}

void RectTransform::FollowLocalPosition() {
    _place.Position = Vec2(Object->_localPosition) - AnchorPoint();
}

ObjectRef AddRect(ObjectRef parent, std::string name, const Place& place) {
    const ObjectRef object = GameObject::Create(std::move(name), parent);
    object->Add<RectTransform>(place);
    return object;
}

}  // namespace Engine
