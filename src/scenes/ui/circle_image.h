// A disc or ring that fills segment by segment: the countdown over a room's exit.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace Tessimar {

// A graphic whose sprite can be covered by another for a while.
class BaseImage : public Graphic {
public:
    Engine::Sprite sprite() const { return Sprite; }
    void SetSprite(Engine::Sprite value) { Sprite = value; }
    Engine::Sprite overrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : Sprite; }
    void SetOverrideSprite(Engine::Sprite value) { m_OverrideSprite = value; }

private:
    Engine::Sprite m_OverrideSprite;
};

class CircleImage final : public BaseImage {
public:
    float fillPercent = 1;

    // False draws a ring of that thickness.
    bool fill = true;
    float thickness = 5;
    int segements = 20;

    void UpdateFillCenter(float value) { fillPercent = value; }
    Engine::Mesh BuildMesh() const;

    void OnUpdate() override;
    void Draw(Painter& painter) override;
    bool IsHit(Vec2 localPoint) const override;

private:
    float Radius() const;
    std::vector<Vec2> Rim(float radius) const;
    std::vector<Vec2> outterVertices() const { return Rim(Radius()); }
    std::vector<Vec2> innerVertices() const { return fill ? std::vector<Vec2>() : Rim(Radius() - thickness); }
};

}  // namespace Tessimar
