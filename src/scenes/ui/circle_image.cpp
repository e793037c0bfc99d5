/*
 * Draws a disc or ring as a mesh built anew for every draw, and hit-tests it against the same
 * outlines. Rim makes the points of both circles from the public fields, so a changed fill,
 * thickness or segment count shows at the next draw without any rebuild call.
 */
#include "scenes/ui/circle_image.h"

#include "engine/render/painter.h"
#include "scenes/ui/utilities.h"

namespace Tessimar {
namespace {

// How many edges of the closed polygon a ray from `point` to the right crosses.
int CountCrossings(const std::vector<Vec2>& polygon, Vec2 point) {
    int crossings = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        // Skips edges that do not span the ray's height. Counting only one end as inclusive makes
        // a shared corner count once, and horizontal edges never reach the division below.
        if ((from.y <= point.y) == (to.y <= point.y)) continue;
        if (point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) ++crossings;
    }
    return crossings;
}

}  // namespace

float CircleImage::Radius() const {
    // A width of 100 with a pivot of 0.5 gives 50.
    return Object->Rect()->Size().x * Object->Rect()->Placement().Pivot.x;
}

std::vector<Vec2> CircleImage::Rim(float radius) const {
    const auto segments = static_cast<float>(segements);
    std::vector<Vec2> points;
    // The product is cut to a whole number: half of 20 segments gives 10 points, 18 degrees apart.
    for (int k = 0; k < static_cast<int>(fillPercent * segments); ++k)
        points.push_back(Rotated({radius, 0}, 360 / segments * static_cast<float>(k)));
    return points;
}

Mesh CircleImage::BuildMesh() const {
    Mesh mesh;
    const auto add = [&](Vec2 point) { mesh.Vertices.push_back({point, point / Object->Rect()->Size() + 0.5f, {}}); };
    const std::vector<Vec2> outer = outterVertices(), inner = innerVertices();
    const int count = static_cast<int>(outer.size());
    if (fill) add({0, 0});
    for (int k = 0; k < count; ++k) {
        if (!fill) add(inner[k]);
        add(outer[k]);
    }

    // Only a full circle joins its last point to the first. Ten points of a partial one give 9
    // slices.
    const int slices = fillPercent == 1 ? count : count - 1;
    for (int k = 0; k < slices; ++k) {
        const int next = (k + 1) % count;
        if (fill)
            mesh.Triangles.insert(mesh.Triangles.end(), {k + 1, 0, next + 1});
        else
            mesh.Triangles.insert(mesh.Triangles.end(),
                                  {2 * k + 1, 2 * k, 2 * next + 1, 2 * k, 2 * next, 2 * next + 1});
    }
    return mesh;
}

void CircleImage::OnUpdate() {
    Common::Clamp(thickness, 0, Object->Rect()->Size().x / 2);
}

void CircleImage::Draw(Painter& painter) {
    if (fillPercent > 0) painter.DrawMesh(overrideSprite(), BuildMesh(), Tint);
}

bool CircleImage::IsHit(Vec2 localPoint) const {
    if (!overrideSprite()) return true;
    // Even-odd rule: a point in a full ring's band crosses an odd number of edges, one in its hole
    // an even number. A disc has no inner outline.
    return (CountCrossings(innerVertices(), localPoint) + CountCrossings(outterVertices(), localPoint)) % 2 == 1;
}

}  // namespace Tessimar
