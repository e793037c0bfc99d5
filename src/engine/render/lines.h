// Lines through points, and the trail that an object leaves behind. Both may stretch a sprite along their length.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

class LineRenderer final : public Picture {
public:
    explicit LineRenderer(float width = 0.02f, Color tint = {}) : StartWidth(width), EndWidth(width) { Tint = tint; }

    // Their z is ignored: the line is drawn at its object's depth.
    std::vector<Vec3> Points;
    bool IsWorldSpace = true;
    float StartWidth, EndWidth;

    void Draw(Painter& painter) override;
};

// Narrows and fades toward its tail. It starts afresh each time it is enabled.
class TrailRenderer final : public Picture {
public:
    TrailRenderer(float width, float lifetime, Color tint = {}) : Width(width), Lifetime(lifetime) { Tint = tint; }

    float Width, Lifetime;
    bool IsEmitting = true;

    void Clear() { _marks.clear(); }

    void OnEnable() override;
    void OnLateUpdate() override;
    void Draw(Painter& painter) override;

private:
    struct Mark {
        Vec2 Position;
        double Time;
    };

    std::vector<Mark> _marks;
};

}  // namespace Engine
