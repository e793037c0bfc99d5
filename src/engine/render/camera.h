// An orthographic camera, looking at the world from its object's position. Depth never hides anything from it.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {

struct ColorFilter {
    float Hue = 0, Saturation = 1, Value = 1;
};

class Camera final : public Component {
public:
    // The camera enabled last, or none.
    static Handle<Camera> Main();

    // Half the height of the view, in world units.
    float OrthographicSize = 5;
    Color Background = Colors::Black;
    std::optional<ColorFilter> Filter;

    // From the world to screen pixels.
    Affine View() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

    TargetTweens Tweens() { return TargetTweens(this); }
    Tween TweenSize(float to, float seconds);

    void OnEnable() override;
};

}  // namespace Engine
