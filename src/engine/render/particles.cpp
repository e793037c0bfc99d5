/*
 * Emits, moves and draws particles that are kept in world space. Play and Stop set flags, and
 * OnLateUpdate acts on them: it moves the living particles, adds the burst and the steady flow,
 * then removes the expired. Draw builds one mesh of all that have a lifetime, taking size and fade
 * from their age.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <utility>

#include "engine/device/random.h"
#include "engine/device/time.h"
#include "engine/render/painter.h"
#include "engine/scene/game_object.h"

namespace Engine {
namespace {

// The last share of its life, in which a particle fades out.
constexpr float FadingShare = 0.4f;

float Pick(FloatRange range) {
    return Random::Cosmetic().Range(range.Min, range.Max);
}

float Around(float middle, float spread) {
    // The spread is the full width: 30 around 90 gives 75 to 105.
    return Pick({middle - spread / 2, middle + spread / 2});
}

}  // namespace

void Particles::Play() {
    _isPlaying = _isBurstDue = true;
}

void Particles::Stop() {
    _isPlaying = _isBurstDue = false;
}

void Particles::Clear() {
    _particles.clear();
}

void Particles::Emit(int count) {
    for (int made = 0; made < count; ++made) {
        const Vec2 inShape{Around(0, Style.ShapeSize.x), Around(0, Style.ShapeSize.y)};
        // The object's rotation turns the direction at birth; turning the object later does not
        // bend the flight.
        const float direction = Around(Style.Direction + Object->Rotation(), Style.Spread);
        _particles.push_back({
            .Position = Object->WorldTransform().Apply(Style.ShapePosition + Rotated(inShape, Style.ShapeRotation)),
            .Velocity = Rotated({Pick(Style.Speed), 0}, direction),
            .Tint = Style.StartColor,
            .Age = 0,
            .Lifetime = Pick(Style.Lifetime),
            .Size = Pick(Style.Size),
            .Rotation = Style.Spin == 0 ? 0 : Around(0, 360),
            .Spin = Around(0, 2 * Style.Spin),
        });
    }
}

void Particles::OnEnable() {
    Renderer::OnEnable();
    Clear();
    _owed = 0;
    // An emitter that was stopped stays quiet when enabled again.
    _isBurstDue = _isPlaying;
}

void Particles::OnLateUpdate() {
    const float seconds = Style.IsUnscaled ? Time::RealDelta() : Time::Delta();
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity.y -= Style.Gravity * seconds;
        // Dividing slows a particle without ever reversing it, however long the step: a drag of 2
        // over half a second halves the speed.
        particle.Velocity /= 1 + Style.Drag * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
    }

    // Comes after the movement, so new particles are not aged in the update that creates them. The
    // exchange makes each burst happen once.
    if (std::exchange(_isBurstDue, false)) Emit(Style.Burst);
    const bool isFlowing = _isPlaying && Style.Rate > 0;
    if (isFlowing) {
        // Carries the fraction over: a rate of 10 with steps of 0.25 seconds owes 2.5, emits 2,
        // and emits 3 the next time.
        _owed += Style.Rate * seconds;
        const int due = static_cast<int>(_owed);
        _owed -= float(due);
        Emit(due);
    }

    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    // Tested after the burst, so an emitter is not destroyed before its first particles appear. A
    // stopped one counts as done too, whatever its rate.
    if (Style.DestroyWhenDone && !isFlowing && _particles.empty()) Object->Destroy();
}

void Particles::Draw(Painter& painter) {
    if (_particles.empty()) return;
    const Vec2 art = Style.Sprite ? Style.Sprite.ArtSize() : Vec2(1);
    // The longer side of the art becomes 1, so half of 64 by 32 is 0.5 by 0.25.
    const Vec2 halfShape = art / (2 * std::max(art.x, art.y));
    Mesh mesh;
    for (const Particle& particle : _particles) {
        // Avoids dividing by a lifetime of zero.
        if (particle.Lifetime <= 0) continue;
        const float age = particle.Age / particle.Lifetime;
        const Vec2 half = halfShape * particle.Size * glm::mix(1.0f, Style.EndSize, age);
        const Vec2 axis = Rotated({1, 0}, particle.Rotation), at = particle.Position;
        const Vec2 right = axis * half.x, up = Vec2(-axis.y, axis.x) * half.y;
        // Opaque until 60 percent of its life, then fading evenly: at an age of 0.8 half the alpha
        // is left.
        const Color tint = particle.Tint.WithAlpha(particle.Tint.a * std::min((1 - age) / FadingShare, 1.0f));
        mesh.AddQuad({at - right - up, {0, 0}, tint}, {at + right - up, {1, 0}, tint}, {at + right + up, {1, 1}, tint},
                     {at - right + up, {0, 1}, tint});
    }
    painter.UseWorldSpace();
    painter.DrawMesh(Style.Sprite, mesh, Tint);
}

}  // namespace Engine
