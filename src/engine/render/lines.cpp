/*
 * Turns lines and trails into ribbons of quads. Both renderers build a list of knots, each with a
 * place, a width and an alpha, and hand it to DrawRibbon, which draws them in world space. The
 * line computes its knots from its points, while the trail records marks in OnLateUpdate and
 * derives width and alpha from their age when drawn.
 */
#include "engine/render/lines.h"

#include <algorithm>
#include <array>

#include "engine/device/time.h"
#include "engine/render/painter.h"
#include "engine/scene/game_object.h"

namespace Engine {
namespace {

// A sharp corner's tip reaches out at most this many half widths.
constexpr float LongestMiter = 2;
// Knots closer than this are merged, since a segment needs a length to have a direction.
constexpr float ShortestSegment = 0.0001f;
// A trail gains a mark after moving this far, so an object at rest does not pile them up.
constexpr float TrailSpacing = 0.01f;

struct Knot {
    Vec2 Position;
    float Width, Alpha = 1;
};

// From the knot to the ribbon's left edge, for a half width of 1.
Vec2 Miter(const std::vector<Knot>& knots, std::size_t index) {
    const Vec2 here = knots[index].Position;
    // The first knot has no way in and the last no way out; the zero vector then leaves the other
    // direction to decide alone.
    const Vec2 in = index > 0 ? Normalized(here - knots[index - 1].Position) : Vec2(0);
    const Vec2 out = index + 1 < knots.size() ? Normalized(knots[index + 1].Position - here) : Vec2(0);
    const Vec2 along = Normalized(in + out);
    // Lengthens the corner so that the ribbon keeps its width along both segments. At a right
    // angle the dot is about 0.71 and the length about 1.41; sharper corners stop at the limit.
    const float narrowing = std::max({glm::dot(along, in), glm::dot(along, out), 1 / LongestMiter});
    return Vec2(-along.y, along.x) / narrowing;
}

// The ribbon fades out across one pixel on either side, which smooths its edges.
void DrawRibbon(Painter& painter, const Picture& picture, std::vector<Knot> knots) {
    const auto coincide = [](const Knot& a, const Knot& b) {
        return glm::distance(a.Position, b.Position) < ShortestSegment;
    };
    knots.erase(std::unique(knots.begin(), knots.end(), coincide), knots.end());
    // Two knots are the least that make a segment, and the division for u below needs them.
    if (knots.size() < 2) return;

    painter.UseWorldSpace();
    const float feather = 0.5f / painter.PixelsPerUnit();
    Mesh mesh;
    std::array<Mesh::Vertex, 4> previous;
    for (std::size_t index = 0; index < knots.size(); ++index) {
        const auto& [position, width, alpha] = knots[index];
        const Vec2 miter = Miter(knots, index);
        // With a width of 4 pixels, the solid part reaches 1.5 from the middle and the fade ends
        // at 2.5. Below one pixel, the solid part shrinks to nothing but not past the middle.
        const Vec2 inner = miter * std::max(width / 2 - feather, 0.0f), outer = miter * (width / 2 + feather);
        const float u = float(index) / float(knots.size() - 1);
        // Without this, a knot of no width would still show its feather.
        const Color solid = Colors::White.WithAlpha(width > 0 ? alpha : 0);
        const std::array<Mesh::Vertex, 4> across{{{position - outer, {u, 0}, Colors::Clear},
                                                  {position - inner, {u, 0}, solid},
                                                  {position + inner, {u, 1}, solid},
                                                  {position + outer, {u, 1}, Colors::Clear}}};
        // Three lanes join the four points across this knot to those of the one before; the first
        // knot has none to join.
        for (std::size_t lane = 0; index > 0 && lane + 1 < across.size(); ++lane)
            mesh.AddQuad(previous[lane], across[lane], across[lane + 1], previous[lane + 1]);
        previous = across;
    }
    painter.DrawMesh(picture.Sprite, mesh, picture.Tint);
}

}  // namespace

void LineRenderer::Draw(Painter& painter) {
    if (Points.size() < 2) return;
    const Affine space = IsWorldSpace ? Affine() : Object->WorldTransform();
    std::vector<Knot> knots;
    for (const Vec3& point : Points) {
        // The count of knots so far is this point's index: three points give 0, 0.5 and 1.
        const float along = float(knots.size()) / float(Points.size() - 1);
        knots.push_back({space.Apply(Vec2(point)), glm::mix(StartWidth, EndWidth, along)});
    }
    DrawRibbon(painter, *this, std::move(knots));
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    const double now = Time::Now();
    // Runs even when not emitting, so a trail that has stopped still dies away.
    std::erase_if(_marks, [&](const Mark& mark) { return now - mark.Time >= Lifetime; });
    const Vec2 here(Object->Position());
    if (IsEmitting && (_marks.empty() || glm::distance(_marks.back().Position, here) >= TrailSpacing))
        _marks.push_back({here, now});
}

void TrailRenderer::Draw(Painter& painter) {
    if (Lifetime <= 0) return;
    std::vector<Knot> knots;
    for (const Mark& mark : _marks) {
        // A mark aged 0.5 of a lifetime of 2 has 0.75 left. The clamp covers marks that have
        // outlived it since the last update.
        const float youth = std::max(1 - float(Time::Now() - mark.Time) / Lifetime, 0.0f);
        knots.push_back({mark.Position, Width * youth, youth});
    }
    DrawRibbon(painter, *this, std::move(knots));
}

}  // namespace Engine
