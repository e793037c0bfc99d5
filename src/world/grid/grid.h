// One value per cell of a room: grid[point] or grid(y, x). Reaching outside the grid throws.
#pragma once

#include <stdexcept>
#include <vector>

#include "world/grid/point.h"

namespace Tessimar {

template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int rows, int columns, const T& value = {}) : _rows(rows), _columns(columns), _cells(rows * columns, value) {}

    int Rows() const { return _rows; }
    int Columns() const { return _columns; }
    Point Centre() const { return {_rows / 2, _columns / 2}; }
    bool Contains(Point p) const { return p.Y >= 0 && p.Y < _rows && p.X >= 0 && p.X < _columns; }

    // Inside the grid, and not on its outer ring.
    bool IsInterior(Point p) const { return p.Y > 0 && p.Y < _rows - 1 && p.X > 0 && p.X < _columns - 1; }

    T& operator[](Point p) { return _cells[IndexOf(p)]; }
    const T& operator[](Point p) const { return _cells[IndexOf(p)]; }
    T& operator()(int y, int x) { return (*this)[{y, x}]; }
    const T& operator()(int y, int x) const { return (*this)[{y, x}]; }

    // Both the values and the points run from the bottom row up, each row from left to right.
    auto begin() { return _cells.begin(); }
    auto end() { return _cells.end(); }
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

    std::vector<Point> Points() const {
        std::vector<Point> points;
        points.reserve(_cells.size());
        for (int y = 0; y < _rows; ++y)
            for (int x = 0; x < _columns; ++x) points.emplace_back(y, x);
        return points;
    }

private:
    std::size_t IndexOf(Point p) const {
        if (!Contains(p)) throw std::out_of_range("a cell outside the grid");
        return p.Y * _columns + p.X;
    }

    int _rows = 0, _columns = 0;
    std::vector<T> _cells;
};

}  // namespace Tessimar
