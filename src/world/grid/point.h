// A cell coordinate, row first. Row 0 is the bottom row of a room and column 0 its left column.
#pragma once

namespace Tessimar {

// World units from one cell's centre to the next.
inline constexpr float CellPitch = 0.32f;

struct Point {
    int Y = 0, X = 0;

    constexpr Point() = default;
    constexpr Point(int y, int x) : Y(y), X(x) {}

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {Y + other.Y, X + other.X}; }
    constexpr Point operator-(Point other) const { return {Y - other.Y, X - other.X}; }
};

// From a cell to its neighbours.
namespace Steps {
inline constexpr Point Up{1, 0}, Down{-1, 0}, Left{0, -1}, Right{0, 1};
inline constexpr Point Sides[] = {Up, Down, Right, Left};
inline constexpr Point Diagonals[] = {Up + Left, Down + Left, Up + Right, Down + Right};
}  // namespace Steps

}  // namespace Tessimar
