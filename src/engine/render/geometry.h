// The shapes that the batcher sends, in screen pixels: cutting triangles to a rectangle, knowing the rectangles that
// pairs of them make, and cutting what an opaque rectangle covers out of one that lies under it.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec4.hpp>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

// The colour is multiplied by its alpha; with an alpha of 0 it adds light.
struct ScreenVertex {
    Vec2 Position, Uv;
    std::array<std::uint8_t, 4> Color;
};

// Around nothing: joined with any bounds, it gives those.
constexpr Bounds Nowhere{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};

Bounds BoundsOf(std::span<const ScreenVertex> vertices);

// The smallest upright rectangle around both.
inline Bounds Union(const Bounds& a, const Bounds& b) {
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

inline float AreaOf(const Bounds& bounds) {
    return bounds.Size().x * bounds.Size().y;
}

// Of a convex polygon whose corners go round, either way.
float AreaOf(std::span<const ScreenVertex> polygon);

// Keeps the part of a convex polygon inside the rectangle. Points on its edges lie exactly on them, so that what is
// cut away and what covers it meet without a gap.
void CutTo(const Bounds& rectangle, std::vector<ScreenVertex>& polygon);

// The upright rectangle that two triangles make, if they make one: they share a diagonal.
std::optional<Bounds> RectangleOf(std::span<const ScreenVertex> pair);

// The rectangle that the triangles cover wholly, if they come in pairs that make the cells of a grid across it, each
// once: one quad, or tiles.
std::optional<Bounds> RectangleCovered(std::span<const ScreenVertex> triangles);

// Whether the rectangle from pixel `low` to `high` shows the texels from `lowTexel` to `highTexel`, either way round,
// one to a pixel and with the middles of the texels on those of the pixels. Reading the nearest texel then gives what
// smooth sampling would, for less.
bool IsTexelExact(Vec2 low, Vec2 high, Vec2 lowTexel, Vec2 highTexel);

// An upright rectangle whose texture and colours are laid on it evenly, so that any part of it can be cut out exactly.
struct Flat {
    Bounds Area;
    Vec2 Uv, UvAcross, UvUp;
    glm::vec4 Color, ColorAcross, ColorUp;

    // Of a pair of triangles that make a rectangle, if they are laid evenly.
    static std::optional<Flat> Of(std::span<const ScreenVertex> pair);
    ScreenVertex At(Vec2 position) const;
    // The part of it within `piece`, which lies inside it, as a pair of triangles.
    std::array<ScreenVertex, 6> Quad(const Bounds& piece) const;

    // What is left of the rectangle with the holes cut out, as pairs of triangles, added to `triangles`.
    void AddPieces(std::span<const Bounds> holes, std::vector<ScreenVertex>& triangles) const;
};

}  // namespace Engine
