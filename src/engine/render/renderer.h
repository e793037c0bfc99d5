// The base of everything that is drawn. In the world, z decides the order (smaller in front, ties in the order they
// were enabled); under a canvas, the order of siblings does.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {

class Painter;
class Renderer;

struct Material {
    enum class Effect {
        Plain,
        Additive,  // adds light instead of covering
        Bob,       // floats and pulses gently, out of step with its neighbours
        Outline,   // a bright rim around the shape
        Shade,     // darkens or tints what is drawn before it in the frame, and under a colour filter is laid into that
    };

    Effect Look = Effect::Plain;

    // Degrees by which the picture's own hue is turned.
    float HueShift = 0;

    bool operator==(const Material&) const = default;
};

// Triangles in the object's own space. Texture coordinates run from (0, 0), bottom left, to (1, 1) over one sprite.
struct Mesh {
    struct Vertex {
        Vec2 Position, Uv;
        Color Tint;
    };

    std::vector<Vertex> Vertices;
    std::vector<int> Triangles;

    // The corners go round, either way.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    // Whole copies of a picture `tile` apart from the bottom left, cut off at the top and the right.
    static Mesh Tiles(const Bounds& area, Vec2 tile);
};

// What an animator does to a picture without touching the object's placement. The offset is in art units.
struct Pose {
    Vec2 Scale{1}, Offset{0};
    float Rotation = 0, Alpha = 1;
};

class RendererTweens : public TargetTweens {
public:
    explicit RendererTweens(Renderer* renderer);

    Tween Tint(Color to, float seconds) const;
    Tween Fade(float alpha, float seconds) const;

private:
    Renderer* _renderer;
};

class Renderer : public Component {
public:
    // Multiplies the picture; clamped to 0..1 when drawn.
    Color Tint;
    Engine::Material Material;
    Engine::Pose Pose;

    // A renderer is a target of its own: killing its object's tweens leaves these running.
    RendererTweens Tweens() { return RendererTweens(this); }

    // The painter already has this object's transform.
    virtual void Draw(Painter& painter) = 0;

    // -1 on each axis along which the picture, pose and all, is mirrored.
    virtual Vec2 Mirror() const { return {1, 1}; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderList;

    std::size_t _slot = 0;
};

// A renderer that shows one sprite, which an animator may change: SpriteRenderer in the world, Image on a canvas.
class Picture : public Renderer {
public:
    Engine::Sprite Sprite;
};

class SpriteRenderer final : public Picture {
public:
    explicit SpriteRenderer(Engine::Sprite sprite = {}, Color tint = {}) {
        Sprite = sprite;
        Tint = tint;
    }

    bool FlipX = false, FlipY = false;

    // Zero draws the sprite at its own size. Otherwise it is stretched (sliced, if it has borders) or repeated.
    Vec2 DrawnSize{0};
    bool IsTiled = false;

    Vec2 Mirror() const override { return {FlipX ? -1 : 1, FlipY ? -1 : 1}; }
    void Draw(Painter& painter) override;
};

class MeshRenderer final : public Picture {
public:
    Engine::Mesh Mesh;

    void Draw(Painter& painter) override;
};

}  // namespace Engine
