#include "walls.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "world/grid/wall_pieces.h"

namespace Bake {
namespace {

constexpr int Cell = 128;

// The outline's width, and how far the top is lifted and the front and its shadow are dropped.
constexpr int Outline = 6, RimLift = 9, TopLift = 5, FaceDrop = 7, ShadowDrop = 12;

// A wall is a skeleton that keeps `Inset` from the cell's open sides, thickened by `Radius`, with puffs along it.
// Inset less the larger radius has to leave room for the outline and the lift, or they would be cut off.
struct Build {
    int Inset, Radius, PuffRadius;
    bool HasMiddlePuff;
};

const std::map<std::string, Build> Builds{
    {"l1", {.Inset = 36, .Radius = 20, .PuffRadius = 0, .HasMiddlePuff = false}},
    {"l2", {.Inset = 35, .Radius = 14, .PuffRadius = 20, .HasMiddlePuff = true}},
    {"l3", {.Inset = 45, .Radius = 18, .PuffRadius = 30, .HasMiddlePuff = false}},
};

// Which of the 3 x 3 cells around a piece it joins, by row from the top and column.
using Joins = std::array<std::array<bool, 3>, 3>;

Joins JoinsOf(std::string_view mask) {
    Joins joins{
        {{false, mask[0] == '1', false}, {mask[2] == '1', true, mask[3] == '1'}, {false, mask[1] == '1', false}}};
    for (int corner = 0; corner < 4; ++corner) {
        const int row = corner / 2 * 2, column = corner % 2 * 2;
        const bool isFilled = mask.size() == 8 ? mask[4 + corner] == '1' : mask.size() == 4;
        joins[row][column] = isFilled && joins[row][1] && joins[1][column];
    }
    return joins;
}

struct Shape {
    std::string Skeleton, Puffs;
};

// The skeleton runs on into the neighbours, and two pieces put the same puffs on the edge they share, so that the
// pictures meet without a seam.
Shape ShapeOf(const Joins& joins, const Build& build) {
    const std::array edges{-Cell / 2, build.Inset, Cell - build.Inset, Cell + Cell / 2};
    std::array<std::vector<int>, 3> puffs{{{0, build.Inset}, {build.Inset, Cell - build.Inset}, {edges[2], Cell}}};
    if (build.HasMiddlePuff) puffs[1].push_back(Cell / 2);

    Shape shape;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!joins[row][column]) continue;
            shape.Skeleton +=
                fmt::format("M{0} {1}H{2}V{3}H{0}z", edges[column], edges[row], edges[column + 1], edges[row + 1]);
            for (const int y : puffs[row])
                for (const int x : puffs[column]) shape.Puffs += fmt::format("M{} {}h.01", x, y);
        }
    }
    return shape;
}

std::string Layer(const Shape& shape, const Build& build, int grow, int drop, std::string_view colour) {
    const auto path = [](const std::string& data, int radius) {
        return fmt::format(R"(<path d="{}" stroke-width="{}"/>)", data, 2 * radius);
    };
    return fmt::format(R"svg(<g transform="translate(0 {0})" fill="{1}" stroke="{1}" stroke-linejoin="round" )svg"
                       R"(stroke-linecap="round">{2}{3}</g>)",
                       drop, colour, path(shape.Skeleton, build.Radius + grow),
                       build.PuffRadius > 0 ? path(shape.Puffs, build.PuffRadius + grow) : "");
}

std::string_view OrnamentOf(std::string_view mask) {
    const auto sides = std::ranges::count(mask.substr(0, 4), '1');
    if (sides < 2) return sides == 0 ? "pillar" : "end";
    return sides == 2 && mask[0] != mask[1] ? "corner" : "";
}

std::string Piece(const std::string& name, std::string_view mask, const Build& build) {
    const Shape shape = ShapeOf(JoinsOf(mask), build);
    const auto ink = [&](int drop) { return Layer(shape, build, Outline, drop, "#241733"); };
    const auto paint = [&](std::string_view texture, const std::string& area) {
        return fmt::format(
            R"svg(<mask id="{0}-{1}" maskUnits="userSpaceOnUse" x="0" y="0" width="{3}" height="{3}">)svg"
            R"svg({2}</mask><use href="#{1}" mask="url(#{0}-{1})"/>)svg",
            name, texture, area, Cell);
    };
    const auto area = [&](int grow, int drop) { return Layer(shape, build, grow, drop, "#fff"); };

    std::string svg = fmt::format(R"(<symbol id="{0}" viewBox="0 0 {1} {1}">)", name, Cell);
    svg += R"(<g opacity=".3">)" + Layer(shape, build, Outline / 2, ShadowDrop, "#241733") + "</g>";
    svg += ink(FaceDrop) + ink(0) + ink(-RimLift);
    svg += paint("face", area(0, FaceDrop) + area(0, 0));
    svg += paint("rim", area(0, -RimLift));
    svg += paint("top", area(TopLift - RimLift + 1, -TopLift - 1));
    if (const std::string_view ornament = OrnamentOf(mask); !ornament.empty())
        svg += fmt::format(R"(<use href="#{}"/>)", ornament);
    return svg + "</symbol>\n";
}

std::string Sheet(const Path& source) {
    const std::string floor = source.stem();
    std::string svg = ReadFile(source);
    const std::size_t end = svg.rfind("</svg>");
    if (!Builds.contains(floor) || end == std::string::npos)
        throw std::runtime_error("a sheet of walls is an SVG file named l1, l2 or l3");

    std::string pieces;
    for (const auto& [mask, prefix] : Tessimar::WallPieces)
        pieces += Piece(fmt::format("{}{}1", floor, prefix), mask, Builds.at(floor));
    return svg.insert(end, pieces);
}

}  // namespace

void WriteWalls(const std::vector<Path>& sources, const Path& folder) {
    for (const Path& source : sources) Blaming(source, [&] { WriteFile(folder / source.filename(), Sheet(source)); });
}

}  // namespace Bake
