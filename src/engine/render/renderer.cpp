/*
 * Builds quads for meshes, makes the tweens that change a renderer's tint, and hands sprites and
 * meshes to the painter. Enabling a renderer puts it into the render list, and disabling it takes
 * it out again.
 */
#include "engine/render/renderer.h"

#include "engine/render/atlas.h"
#include "engine/render/painter.h"
#include "engine/render/render_list.h"

namespace Engine {
void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const int first = static_cast<int>(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    // Both triangles share the diagonal from a to c: a second quad starts at 4 and adds 4, 5, 6
    // and 4, 6, 7.
    Triangles.insert(Triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

Mesh Mesh::Tiles(const Bounds& area, Vec2 tile) {
    Mesh mesh;
    // Both sides of the tile must be above zero, or the loops never advance. An area 2.5 wide with
    // tiles of 1 ends in a quad 0.5 wide that shows half the picture.
    for (float y = area.Min.y; y < area.Max.y; y += tile.y) {
        for (float x = area.Min.x; x < area.Max.x; x += tile.x) {
            const Vec2 low(x, y), high = glm::min(low + tile, area.Max), share = (high - low) / tile;
            mesh.AddQuad({low, {0, 0}}, {{high.x, y}, {share.x, 0}}, {high, share}, {{x, high.y}, {0, share.y}});
        }
    }
    return mesh;
}

RendererTweens::RendererTweens(Renderer* renderer) : TargetTweens(renderer), _renderer(renderer) {}

Tween RendererTweens::Tint(Color to, float seconds) const {
    // The starting tint is read when this outer function runs; the inner one blends from that
    // fixed value.
    return Custom(seconds, [renderer = Handle(_renderer), to]() -> Applier {
        return [renderer, from = renderer->Tint, to](float progress) { renderer->Tint = Mix(from, to, progress); };
    });
}

Tween RendererTweens::Fade(float alpha, float seconds) const {
    return Custom(seconds, [renderer = Handle(_renderer), alpha]() -> Applier {
        return [=, from = renderer->Tint.a](float progress) { renderer->Tint.a = glm::mix(from, alpha, progress); };
    });
}

void Renderer::OnEnable() {
    RenderList::Add(*this);
}

void Renderer::OnDisable() {
    RenderList::Remove(*this);
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!Sprite) return;
    const Vec2 size = DrawnSize == Vec2(0) ? Sprite.WorldSize() : DrawnSize, pivot = Sprite.Data()->Pivot;
    // Puts the pivot at the origin: width 2 with pivot 0.25 runs from -0.5 to 1.5.
    const Bounds bounds{-size * pivot, size * (1.0f - pivot)};
    if (IsTiled)
        painter.DrawTiled(Sprite, bounds, Sprite.WorldSize(), Tint);
    else
        painter.DrawSliced(Sprite, bounds, 1 / ArtUnitsPerWorldUnit, Tint);
}

void MeshRenderer::Draw(Painter& painter) {
    painter.DrawMesh(Sprite, Mesh, Tint);
}

}  // namespace Engine
