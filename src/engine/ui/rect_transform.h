// The rectangle of an interface object, in its parent's units, placed by anchors and a pivot. The anchored position
// and the object's local position are two views of one placement: setting either moves the other.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {

namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

// Where a rectangle goes: Place{{0, -40}, {200, 48}, Anchor::Top}, or Place::Fill().
struct Place {
    Vec2 Position{0}, Size{100};
    Vec2 Anchor = Anchor::Center, Pivot = Anchor::Center;

    // The share of the parent's size that is added to Size, from the anchor up and to the right.
    Vec2 Stretch{0};

    static Place Fill(float margin = 0) { return {{0, 0}, Vec2(-2 * margin), {0, 0}, Anchor::Center, {1, 1}}; }

    // As wide as the parent, less the margins, at height `y` from its top (anchorY 1), middle or bottom (0).
    static Place Row(float y, float height, float anchorY = 0.5f, float margin = 0) {
        return {{0, y}, {-2 * margin, height}, {0, anchorY}, Anchor::Center, {1, 0}};
    }
};

class RectTransform final : public Component {
public:
    explicit RectTransform(const Place& place = {}) : _place(place) {}

    const Place& Placement() const { return _place; }
    void SetPlacement(const Place& place);

    Vec2 AnchoredPosition() const { return _place.Position; }
    void SetAnchoredPosition(Vec2 position);

    // The real size, stretching included.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, _size.y}); }
    void SetHeight(float height) { SetSize({_size.x, height}); }

    // Around the pivot, in the object's own space; and in screen pixels.
    Bounds LocalBounds() const { return {-_size * _place.Pivot, _size * (1.0f - _place.Pivot)}; }
    Bounds ScreenBounds() const;
    Vec2 ScreenToLocal(Vec2 screen) const;

    // The object's own tweens: a rectangle is no separate target.
    ObjectTweens Tweens();

private:
    friend class GameObject;

    Vec2 ParentSize() const;
    Vec2 AnchorPoint() const;
    void Apply();
    void FollowLocalPosition();

    Place _place;
    Vec2 _size{0};

    // The bounds that the children were last placed in.
    Bounds _applied;
};

// A new interface object: an object with a rectangle.
ObjectRef AddRect(ObjectRef parent, std::string name, const Place& place = Place::Fill());

}  // namespace Engine
