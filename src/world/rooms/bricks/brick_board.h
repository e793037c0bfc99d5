// The rules of the falling-blocks game, without time or pictures: the board, the falling piece and the blood brick.
#pragma once

#include <string_view>

#include "world/grid/grid.h"

namespace Tessimar {

// One of the seven shapes in one of its turns, drawn in a 4 x 4 box.
struct BrickPiece {
    static constexpr int BoxSize = 4, TypeCount = 7;

    int BrickType = 0, BrickTypeIndex = 0;

    // Where its bricks lie in the box.
    std::vector<Point> Bricks() const;
    BrickPiece Rotated() const;
};

class BrickBoard {
public:
    // Pieces start above the visible rows.
    static constexpr int Columns = 10, Rows = 18;
    static constexpr Point Origin{Rows, 3};

    struct Landing {
        bool IsTooHigh = false, HasClearedBlood = false;
        int ClearedRows = 0;
    };

    // 1 for a fixed brick.
    Grid<char> Cells{Rows, Columns};
    BrickPiece Piece, NextPiece;

    // The board cell of the piece's box, and where it will be when the step under way is over.
    Point Box = Origin, ShadowBox = Origin;

    // In the bottom row. Clearing that row scores.
    Point BloodPoint;

    // Lays the bottom row, with a few holes and the blood brick, and draws the next piece.
    void SetUp();

    bool CheckCanMoveDown() const { return Fits(Piece, Box + Steps::Down); }

    // These two do nothing, and give false, when the piece would not fit.
    bool Shift(Point step);
    bool Rotate();

    // Fixes the piece where it is and clears the full rows.
    Landing Land();
    void TakeNextPiece();

private:
    bool Fits(const BrickPiece& piece, Point box) const;
    bool IsFull(int row) const;
    void KillOneLineAndDown(int row);
    void PlaceBloodBrick();
};

}  // namespace Tessimar
