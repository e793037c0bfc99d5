/*
 * Clips convex polygons, recognises upright rectangles among triangles and cuts holes out of them.
 * RectangleOf tests one pair of triangles, and RectangleCovered builds on it to test a whole grid
 * of pairs. Flat::Of turns a pair that makes a rectangle into a corner and two steps, from which
 * At, Quad and AddPieces compute the vertices of parts. Corners are compared as exact floats, so
 * vertices that should meet must carry identical positions. The scratch vectors are thread_local:
 * they keep their memory between calls, and threads do not share them.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_precision.hpp>

namespace Engine {
namespace {

ScreenVertex Between(const ScreenVertex& a, const ScreenVertex& b, float share) {
    std::array<std::uint8_t, 4> color;
    // CutAt passes a share from 0 to 1, so each mixed channel stays between its two ends and fits
    // a byte.
    for (std::size_t channel = 0; channel < color.size(); ++channel)
        color[channel] = std::uint8_t(std::lround(glm::mix(float(a.Color[channel]), float(b.Color[channel]), share)));
    // Along an upright edge the point stays exactly on it, so that pieces cut from either side meet without a gap.
    Vec2 position = glm::mix(a.Position, b.Position, share);
    for (const int axis : {0, 1})
        if (a.Position[axis] == b.Position[axis]) position[axis] = a.Position[axis];
    return {position, glm::mix(a.Uv, b.Uv, share), color};
}

// Keeps the part of a convex polygon on the low side of `limit` along one axis, or on the high side when `side` is -1.
void CutAt(std::vector<ScreenVertex>& polygon, int axis, float limit, float side, std::vector<ScreenVertex>& kept) {
    kept.clear();
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        // The modulo closes the polygon: the last point's edge leads back to the first.
        const ScreenVertex &a = polygon[index], &b = polygon[(index + 1) % polygon.size()];
        // Distances to the line, positive on the side that is kept. With limit 10 and side 1,
        // points at 4 and 14 give 6 and -4, so the share is 6 / 10 and the cut lands at 10.
        const float inA = (limit - a.Position[axis]) * side, inB = (limit - b.Position[axis]) * side;
        if (inA >= 0) kept.push_back(a);
        // An edge crosses when one end is kept and the other is not, so the divisor below is not
        // zero. A point on the line counts as kept; if its next point is outside, it is added
        // twice, which changes no area.
        if ((inA >= 0) == (inB >= 0)) continue;
        // On the line itself, so that what is cut away and what covers it meet without a gap.
        kept.push_back(Between(a, b, inA / (inA - inB)));
        kept.back().Position[axis] = limit;
    }
    // The swap hands the old buffer back as scratch for the next cut.
    polygon.swap(kept);
}

}  // namespace

Bounds BoundsOf(std::span<const ScreenVertex> vertices) {
    // An empty list leaves this as it is, with Min above Max.
    Bounds bounds = Nowhere;
    for (const ScreenVertex& vertex : vertices)
        bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    return bounds;
}

float AreaOf(std::span<const ScreenVertex> polygon) {
    // Sums the cross product of each edge, which is twice the area, signed by the direction of the
    // corners. A 2 by 3 rectangle at the origin gives 0 + 6 + 6 + 0, so 6.
    float twice = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 a = polygon[index].Position, b = polygon[(index + 1) % polygon.size()].Position;
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

void CutTo(const Bounds& rectangle, std::vector<ScreenVertex>& polygon) {
    thread_local std::vector<ScreenVertex> kept;
    // Each cut works on what the one before it left. A polygon wholly outside becomes empty, and
    // the remaining cuts then do nothing.
    for (const int axis : {0, 1}) {
        CutAt(polygon, axis, rectangle.Max[axis], 1, kept);
        CutAt(polygon, axis, rectangle.Min[axis], -1, kept);
    }
}

std::optional<Bounds> RectangleOf(std::span<const ScreenVertex> pair) {
    // The pair must hold six vertices, three for each triangle; the transform below does not check
    // the length.
    std::array<Vec2, 6> corners;
    std::ranges::transform(pair, corners.begin(), &ScreenVertex::Position);
    const Bounds bounds = BoundsOf(pair);
    const auto isCorner = [&](Vec2 p) {
        return (p.x == bounds.Min.x || p.x == bounds.Max.x) && (p.y == bounds.Min.y || p.y == bounds.Max.y);
    };
    if (!std::ranges::all_of(corners, isCorner) || !bounds.HasArea()) return std::nullopt;
    std::array<Vec2, 2> shared;
    std::size_t sharedCount = 0;
    // Counts the corners that the triangles have in common. A third match means that they repeat a
    // corner or cover the same half, and it is refused before it could be written past the array.
    for (int own = 0; own < 3; ++own)
        for (int other = 3; other < 6; ++other) {
            if (corners[own] != corners[other]) continue;
            if (sharedCount == shared.size()) return std::nullopt;
            shared[sharedCount++] = corners[own];
        }
    // The two shared corners must differ on both axes, or they are a side and not a diagonal.
    // Since a third match was refused, the remaining corners differ too and lie on opposite sides
    // of the diagonal.
    if (sharedCount != 2 || shared[0].x == shared[1].x || shared[0].y == shared[1].y) return std::nullopt;
    for (int own = 0; own < 3; ++own)
        for (int other = own + 1; other < 3; ++other)
            if (corners[own] == corners[other] || corners[own + 3] == corners[other + 3]) return std::nullopt;
    return bounds;
}

bool IsTexelExact(Vec2 low, Vec2 high, Vec2 lowTexel, Vec2 highTexel) {
    constexpr float Slack = 0.001f;
    const auto isWhole = [](float value) { return std::abs(value - std::round(value)) < Slack; };
    for (const int axis : {0, 1}) {
        // Pixels may run backwards, which mirrors the picture, while texels are expected to run
        // from low to high.
        const float pixels = high[axis] - low[axis], texels = highTexel[axis] - lowTexel[axis];
        if (std::abs(std::abs(pixels) - texels) > Slack) return false;
        // Unmirrored, texel minus pixel is constant along the axis; mirrored, their sum is. That
        // constant must be whole: pixel 10.5 on texel 0.5 gives 10, or 11 when mirrored, but pixel
        // 10 on texel 0.5 gives 9.5 and fails.
        if (!isWhole(pixels > 0 ? low[axis] - lowTexel[axis] : low[axis] + lowTexel[axis])) return false;
    }
    return true;
}

std::optional<Flat> Flat::Of(std::span<const ScreenVertex> pair) {
    const Bounds area = BoundsOf(pair);
    // Relies on a pair that RectangleOf accepts: then each corner of the bounds is the exact
    // position of some vertex.
    const auto corner = [&](Vec2 at) {
        return *std::ranges::find_if(pair, [&](const ScreenVertex& v) { return v.Position == at; });
    };
    const ScreenVertex low = corner(area.Min), across = corner({area.Max.x, area.Min.y}), high = corner(area.Max),
                       up = corner({area.Min.x, area.Max.y});
    constexpr float Slack = 1e-6f;
    // Even means that the fourth corner follows from the other three, as in a parallelogram.
    // Otherwise the two triangles would stretch the texture differently, and one formula could not
    // describe both.
    const bool isEven = glm::all(glm::lessThan(glm::abs(high.Uv - (across.Uv + up.Uv - low.Uv)), Vec2(Slack)));
    const auto color = [](const ScreenVertex& v) {
        return glm::vec4(glm::u8vec4(v.Color[0], v.Color[1], v.Color[2], v.Color[3]));
    };
    // Channels are whole numbers up to 255, which floats add and subtract exactly, so no slack is
    // needed.
    const bool isEvenlyColored = color(high) == color(across) + color(up) - color(low);
    // The corners on the diagonal occur once in each triangle. Both copies must agree, or the
    // triangles would differ along their seam.
    const bool isOneShape = std::ranges::all_of(pair, [&](const ScreenVertex& v) {
        const ScreenVertex& first = corner(v.Position);
        return v.Color == first.Color && v.Uv == first.Uv;
    });
    if (!isEven || !isEvenlyColored || !isOneShape) return std::nullopt;
    return Flat{.Area = area,
                .Uv = low.Uv,
                .UvAcross = across.Uv - low.Uv,
                .UvUp = up.Uv - low.Uv,
                .Color = color(low),
                .ColorAcross = color(across) - color(low),
                .ColorUp = color(up) - color(low)};
}

ScreenVertex Flat::At(Vec2 position) const {
    // The share of the way across the area. With x from 10 to 30, position 15 gives 0.25, and a
    // channel going from 0 to 200 becomes 50. Inside the area, channels stay between those of the
    // corners and fit a byte.
    const Vec2 share = (position - Area.Min) / Area.Size();
    const glm::vec4 color = glm::round(Color + ColorAcross * share.x + ColorUp * share.y);
    return {position,
            Uv + UvAcross * share.x + UvUp * share.y,
            {std::uint8_t(color.r), std::uint8_t(color.g), std::uint8_t(color.b), std::uint8_t(color.a)}};
}

std::array<ScreenVertex, 6> Flat::Quad(const Bounds& piece) const {
    const ScreenVertex a = At(piece.Min), b = At({piece.Max.x, piece.Min.y}), c = At(piece.Max),
                       d = At({piece.Min.x, piece.Max.y});
    // Both triangles carry the corners a and c with identical floats, so RectangleOf can recognise
    // the pair again.
    return {a, b, c, a, c, d};
}

void Flat::AddPieces(std::span<const Bounds> holes, std::vector<ScreenVertex>& triangles) const {
    thread_local std::vector<Bounds> pieces, left;
    // Starts with the whole area, and each hole is then cut from every piece that the earlier
    // holes left.
    pieces.assign(1, Area);
    for (const Bounds& hole : holes) {
        left.clear();
        for (const Bounds& piece : pieces) {
            if (!piece.Overlap(hole)) {
                left.push_back(piece);
                continue;
            }
            // Left of the hole, right of it, and below and above it between the two.
            const float low = std::max(hole.Min.x, piece.Min.x), high = std::min(hole.Max.x, piece.Max.x);
            for (const Bounds& part :
                 {Bounds{piece.Min, {low, piece.Max.y}}, Bounds{{high, piece.Min.y}, piece.Max},
                  Bounds{{low, piece.Min.y}, {high, hole.Min.y}}, Bounds{{low, hole.Max.y}, {high, piece.Max.y}}})
                if (part.HasArea()) left.push_back(part);
        }
        pieces.swap(left);
    }
    for (const Bounds& piece : pieces) {
        const std::array<ScreenVertex, 6> quad = Quad(piece);
        triangles.insert(triangles.end(), quad.begin(), quad.end());
    }
}

std::optional<Bounds> RectangleCovered(std::span<const ScreenVertex> triangles) {
    if (triangles.empty() || triangles.size() % 6 != 0) return std::nullopt;
    thread_local std::vector<Bounds> cells;
    thread_local std::vector<float> columns, rows;
    cells.clear();
    for (std::size_t first = 0; first < triangles.size(); first += 6) {
        const std::optional<Bounds> cell = RectangleOf(triangles.subspan(first, 6));
        if (!cell) return std::nullopt;
        cells.push_back(*cell);
    }
    columns.clear();
    rows.clear();
    for (const Bounds& cell : cells) {
        columns.insert(columns.end(), {cell.Min.x, cell.Max.x});
        rows.insert(rows.end(), {cell.Min.y, cell.Max.y});
    }
    // Sorted and without duplicates, these are the grid lines: n distinct values bound n - 1
    // columns or rows.
    for (std::vector<float>* edges : {&columns, &rows}) {
        std::ranges::sort(*edges);
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    if (cells.size() != (columns.size() - 1) * (rows.size() - 1)) return std::nullopt;
    thread_local std::vector<bool> isTaken;
    isTaken.assign(cells.size(), false);
    for (const Bounds& cell : cells) {
        const auto column = std::ranges::lower_bound(columns, cell.Min.x) - columns.begin();
        const auto row = std::ranges::lower_bound(rows, cell.Min.y) - rows.begin();
        // A cell must end at the very next line, or it would span several places in the grid. That
        // line exists, because the cell's own Max is among the lines and above its Min.
        if (columns[column + 1] != cell.Max.x || rows[row + 1] != cell.Max.y) return std::nullopt;
        const std::size_t index = static_cast<std::size_t>(row) * (columns.size() - 1) + column;
        // There are as many cells as places, so if no place is taken twice, none is left empty.
        if (isTaken[index]) return std::nullopt;
        isTaken[index] = true;
    }
    return Bounds{{columns.front(), rows.front()}, {columns.back(), rows.back()}};
}

}  // namespace Engine
