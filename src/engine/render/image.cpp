/*
 * Draws an image whole, or cut down to its filled share along one axis or around its middle. Draw
 * settles the rectangle first and then picks a sliced drawing or a mesh, which the helpers build
 * from shares of that rectangle.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/atlas.h"
#include "engine/render/painter.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

Bounds FittedInside(const Bounds& room, Vec2 shape) {
    // The smaller scale fits both ways: a 50 by 50 shape in a room of 200 by 100 has scales 4 and
    // 2, and becomes 100 by 100, centred.
    const Vec2 scale = room.Size() / shape;
    const Vec2 half = shape * std::min(scale.x, scale.y) * 0.5f;
    return {room.Center() - half, room.Center() + half};
}

Mesh::Vertex VertexAt(const Bounds& bounds, Vec2 share) {
    // The share is also the texture coordinate, so a partial fill crops the picture instead of
    // squeezing it.
    return {bounds.Min + bounds.Size() * share, share};
}

Mesh LowerLeftPart(const Bounds& bounds, Vec2 share) {
    Mesh mesh;
    mesh.AddQuad(VertexAt(bounds, {0, 0}), VertexAt(bounds, {share.x, 0}), VertexAt(bounds, share),
                 VertexAt(bounds, {0, share.y}));
    return mesh;
}

// A fan from the middle to the rectangle's rim, with a spoke at every corner and side that it passes.
Mesh Sector(const Bounds& bounds, float share) {
    constexpr float SpokeDegrees = 45;
    const auto rimAt = [&](float degrees) {
        // Dividing by the longer component moves the point from a circle out to the rim of a
        // square.
        const Vec2 way = Rotated({0, 1}, -degrees);
        return VertexAt(bounds, 0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    };
    const float sweep = 360 * share;
    Mesh mesh{{VertexAt(bounds, Vec2(0.5f)), rimAt(0)}};
    // The last spoke stops at the sweep itself: a share of 0.3 sweeps 108 degrees, with spokes at
    // 45, 90 and 108.
    for (int spoke = 1; float(spoke - 1) * SpokeDegrees < sweep; ++spoke) {
        mesh.Vertices.push_back(rimAt(std::min(float(spoke) * SpokeDegrees, sweep)));
        mesh.Triangles.insert(mesh.Triangles.end(), {0, spoke, spoke + 1});
    }
    return mesh;
}

}  // namespace

void Image::Draw(Painter& painter) {
    const Handle<RectTransform> rect = Object->Rect();
    if (!rect || FillAmount <= 0) return;

    const bool isSliced = Sprite && Sprite.Data()->IsSliced();
    Bounds bounds = rect->LocalBounds();
    if (bounds.Size().x <= 0 || bounds.Size().y <= 0) return;
    if (Sprite && !isSliced && KeepsAspect) bounds = FittedInside(bounds, Sprite.ArtSize());

    const Vec2 share = Fill == FillMode::Horizontal ? Vec2(FillAmount, 1) : Vec2(1, FillAmount);
    // A full image takes this path whatever its fill mode.
    if (FillAmount >= 1)
        painter.DrawSliced(Sprite, bounds, BorderScale, Tint);
    else if (Fill == FillMode::Radial)
        painter.DrawMesh(Sprite, Sector(bounds, FillAmount), Tint);
    else if (isSliced)  // A bar keeps its rounded end as it empties.
        painter.DrawSliced(Sprite, {bounds.Min, bounds.Min + bounds.Size() * share}, BorderScale, Tint);
    else
        painter.DrawMesh(Sprite, LowerLeftPart(bounds, share), Tint);
}

}  // namespace Engine
