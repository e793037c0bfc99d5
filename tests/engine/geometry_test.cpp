#include <gtest/gtest.h>

#include <vector>

#include "engine/render/geometry.h"

using namespace Engine;

namespace {

ScreenVertex At(Vec2 position, Vec2 uv = {}, std::uint8_t grey = 0xFF) {
    return {position, uv, {grey, grey, grey, 0xFF}};
}

// Two triangles that make the rectangle, across the diagonal from its low corner.
std::vector<ScreenVertex> Rectangle(const Bounds& area) {
    const ScreenVertex a = At(area.Min, {0, 0}, 0), b = At({area.Max.x, area.Min.y}, {1, 0}, 100),
                       c = At(area.Max, {1, 1}, 200), d = At({area.Min.x, area.Max.y}, {0, 1}, 100);
    return {a, b, c, a, c, d};
}

float AreaOfTriangles(std::span<const ScreenVertex> triangles) {
    float area = 0;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) area += AreaOf(triangles.subspan(first, 3));
    return area;
}

TEST(BoundsTest, AreaAndOverlapLeaveOutWhatMerelyTouches) {
    const Bounds square{{0, 0}, {2, 2}};
    EXPECT_TRUE(square.HasArea());
    EXPECT_FALSE((Bounds{{0, 0}, {2, 0}}).HasArea());
    EXPECT_FALSE((Bounds{{1, 1}, {0, 0}}).HasArea());
    EXPECT_TRUE(square.Overlap({{1, 1}, {3, 3}}));
    EXPECT_FALSE(square.Overlap({{2, 0}, {3, 2}}));
    EXPECT_FALSE(square.Overlap({{0, 2}, {2, 3}}));
    EXPECT_FALSE(square.Intersection({{3, 3}, {4, 4}}).HasArea());
    EXPECT_EQ(square.Intersection({{1, -1}, {3, 1}}).Min, Vec2(1, 0));
    EXPECT_EQ(square.Intersection({{1, -1}, {3, 1}}).Max, Vec2(2, 1));
}

TEST(GeometryTest, CuttingToARectangleKeepsTheInsideWithItsEdgesExact) {
    std::vector<ScreenVertex> triangle{At({0, 0}, {0, 0}, 0), At({10, 0}, {1, 0}, 200), At({0, 10}, {0, 1}, 0)};
    CutTo({{2, 1}, {6, 20}}, triangle);
    // Between x = 2 and 6, from y = 1 up to the slanted side.
    EXPECT_FLOAT_EQ(AreaOf(triangle), 20);
    for (const ScreenVertex& corner : triangle) {
        EXPECT_GE(corner.Position.x, 2);
        EXPECT_LE(corner.Position.x, 6);
        EXPECT_GE(corner.Position.y, 1);
        // The texture and the colour go along with the position.
        EXPECT_FLOAT_EQ(corner.Uv.x, corner.Position.x / 10);
        EXPECT_NEAR(corner.Color[0], corner.Position.x * 20, 0.5f);
    }
    std::vector<ScreenVertex> outside{At({0, 0}), At({1, 0}), At({0, 1})};
    CutTo({{2, 2}, {3, 3}}, outside);
    EXPECT_LT(outside.size(), 3);
}

TEST(GeometryTest, RectanglesAreKnownFromTheirTrianglesAndGrids) {
    const std::vector<ScreenVertex> quad = Rectangle({{1, 2}, {5, 4}});
    ASSERT_TRUE(RectangleOf(quad));
    EXPECT_EQ(RectangleOf(quad)->Min, Vec2(1, 2));
    EXPECT_EQ(RectangleOf(quad)->Max, Vec2(5, 4));

    // The same triangle twice, and a pair that shares an edge but no diagonal, make none.
    std::vector<ScreenVertex> twice = quad;
    std::copy(quad.begin(), quad.begin() + 3, twice.begin() + 3);
    EXPECT_FALSE(RectangleOf(twice));
    std::vector<ScreenVertex> slanted = quad;
    slanted[2].Position = {6, 4};
    EXPECT_FALSE(RectangleOf(slanted));

    // Tiles in a full grid cover their rectangle; with one missing or doubled, they cover none.
    std::vector<ScreenVertex> tiles;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const std::vector<ScreenVertex> tile = Rectangle({Vec2(x, y), Vec2(x + 1, y + 1)});
            tiles.insert(tiles.end(), tile.begin(), tile.end());
        }
    ASSERT_TRUE(RectangleCovered(tiles));
    EXPECT_EQ(RectangleCovered(tiles)->Max, Vec2(3, 2));
    const std::vector<ScreenVertex> gap(tiles.begin(), tiles.end() - 6);
    EXPECT_FALSE(RectangleCovered(gap));
    std::vector<ScreenVertex> doubled = tiles;
    std::copy(tiles.begin(), tiles.begin() + 6, doubled.end() - 6);
    EXPECT_FALSE(RectangleCovered(doubled));
}

TEST(GeometryTest, TexelsAreExactOneToAPixelMiddleOnMiddle) {
    // Texels 10 to 42 across, 0 to 16 up, on pixels 100 to 132 and 50 to 66, or mirrored across.
    EXPECT_TRUE(IsTexelExact({100, 50}, {132, 66}, {10, 0}, {42, 16}));
    EXPECT_TRUE(IsTexelExact({132, 50}, {100, 66}, {10, 0}, {42, 16}));
    // Cut on half texels, as an opaque core is, so long as the pixels are cut there too.
    EXPECT_TRUE(IsTexelExact({100.5f, 50}, {131.5f, 66}, {10.5f, 0}, {41.5f, 16}));
    // Half a pixel off, enlarged, or shrunk.
    EXPECT_FALSE(IsTexelExact({100.5f, 50}, {132.5f, 66}, {10, 0}, {42, 16}));
    EXPECT_FALSE(IsTexelExact({100, 50}, {133, 66}, {10, 0}, {42, 16}));
    EXPECT_FALSE(IsTexelExact({100, 50}, {132, 65}, {10, 0}, {42, 16}));
}

TEST(GeometryTest, HolesAreCutOutOfAnEvenRectangleExactly) {
    const std::vector<ScreenVertex> quad = Rectangle({{0, 0}, {10, 10}});
    const std::optional<Flat> flat = Flat::Of(quad);
    ASSERT_TRUE(flat);
    const ScreenVertex middle = flat->At({5, 5});
    EXPECT_EQ(middle.Uv, Vec2(0.5f));
    EXPECT_EQ(middle.Color[0], 100);

    // Two holes that overlap each other, and one reaching past the edge.
    const std::vector<Bounds> holes{{{2, 2}, {6, 6}}, {{4, 4}, {8, 8}}, {{9, -1}, {11, 11}}};
    std::vector<ScreenVertex> pieces;
    flat->AddPieces(holes, pieces);
    EXPECT_FLOAT_EQ(AreaOfTriangles(pieces), 100 - (16 + 16 - 4) - 10);
    for (std::size_t first = 0; first < pieces.size(); first += 6) {
        const std::optional<Bounds> piece = RectangleOf(std::span(pieces).subspan(first, 6));
        ASSERT_TRUE(piece);
        for (const Bounds& hole : holes) EXPECT_FALSE(piece->Overlap(hole));
        // Each piece reads the texture and the colour where the whole did.
        for (const ScreenVertex& corner : std::span(pieces).subspan(first, 6)) {
            EXPECT_EQ(corner.Uv, corner.Position / 10.0f);
            EXPECT_EQ(corner.Color, flat->At(corner.Position).Color);
        }
    }

    // A rectangle whose colours do not change evenly cannot be cut.
    std::vector<ScreenVertex> uneven = quad;
    uneven[2].Color = uneven[4].Color = {0, 0, 0, 0xFF};
    EXPECT_FALSE(Flat::Of(uneven));
}

}  // namespace
