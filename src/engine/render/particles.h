// A particle emitter. Its particles live in world space, so they stay behind when the object moves.
//
//     object->Add<Particles>(ParticleStyle{.Sprite = "fx_spark", .Burst = 12, .DestroyWhenDone = true});
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

struct FloatRange {
    float Min = 0, Max = 0;
};

struct ParticleStyle {
    Engine::Sprite Sprite;
    Color StartColor;

    // Thrown at once when the emitter is enabled or played, and per second from then on.
    int Burst = 0;
    float Rate = 0;
    FloatRange Lifetime{0.4f, 0.7f}, Speed{0.4f, 1.0f}, Size{0.05f, 0.1f};

    // Size at the end of life, as a share of the start size. Particles also fade out.
    float EndSize = 0.2f;

    // Degrees: particles fly within Spread around Direction, and turn up to Spin per second.
    float Direction = 90, Spread = 360, Spin = 0;
    float Gravity = 0, Drag = 0;

    // The box in which particles are born, in the object's space.
    Vec2 ShapePosition{0}, ShapeSize{0};
    float ShapeRotation = 0;
    bool IsUnscaled = false;

    // Destroys the object once the rate is 0 and the last particle is gone.
    bool DestroyWhenDone = false;
};

class Particles final : public Renderer {
public:
    explicit Particles(const ParticleStyle& style) : Style(style) {}

    // May change at any time. The first burst waits for the first update, so the creator can still place and tint it.
    ParticleStyle Style;

    void Play();
    void Stop();
    void Emit(int count);
    void Clear();

    void OnEnable() override;
    void OnLateUpdate() override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 Position, Velocity;
        Color Tint;
        float Age, Lifetime, Size, Rotation, Spin;
    };

    std::vector<Particle> _particles;
    float _owed = 0;
    bool _isPlaying = true, _isBurstDue = true;
};

}  // namespace Engine
