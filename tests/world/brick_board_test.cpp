// The rules of the falling-blocks board, on boards laid out by hand.
#include <gtest/gtest.h>

#include "world/rooms/bricks/brick_board.h"

namespace Tessimar {
namespace {

constexpr BrickPiece Upright{0, 0}, ZFlat{1, 0};

BrickBoard Empty(BrickPiece piece, Point box, Point shadow) {
    BrickBoard board;
    board.Piece = piece;
    board.Box = box;
    board.ShadowBox = shadow;
    board.BloodPoint = {0, 1};
    return board;
}

void FillRow(BrickBoard& board, int row, int hole = -1) {
    for (int x = 0; x < BrickBoard::Columns; ++x) board.Cells(row, x) = x != hole;
}

TEST(BrickBoard, TurnsOnlyWhereTheTurnedPieceFitsBothTheBoxAndWhereItIsFalling) {
    struct Case {
        const char* what;
        BrickPiece piece;
        Point box, shadow, fixedBrick;
        bool turns;
    };
    const Case cases[] = {
        {"free", Upright, {5, 3}, {5, 3}, {-1, -1}, true},
        // Turned flat it lies across row box + 1: clear in the box, on the fixed brick one row lower.
        {"into a brick under way", Upright, {5, 3}, {4, 3}, {5, 6}, false},
        // The Z's lowest brick is in box row 1; turned, it has one in box row 0, which would be row -1.
        {"below the floor under way", ZFlat, {0, 3}, {-1, 3}, {-1, -1}, false},
        {"the same, at rest", ZFlat, {0, 3}, {0, 3}, {-1, -1}, true},
        // Upright in column 9, the flat turn would reach columns 8 to 11.
        {"past the right edge", Upright, {5, 8}, {5, 8}, {-1, -1}, false},
    };
    for (const Case& c : cases) {
        BrickBoard board = Empty(c.piece, c.box, c.shadow);
        if (c.fixedBrick.Y >= 0) board.Cells[c.fixedBrick] = 1;
        EXPECT_EQ(board.Rotate(), c.turns) << c.what;
        EXPECT_EQ(board.Piece.BrickTypeIndex, c.turns ? 1 : 0) << c.what;
        EXPECT_EQ(board.Box, c.box) << c.what << ": the box never shifts to make room";
    }
}

TEST(BrickBoard, ShiftsOnlyWhereTheBoxAndTheShadowBothFit) {
    BrickBoard board = Empty(Upright, {5, -1}, {5, -1});
    EXPECT_FALSE(board.Shift(Steps::Left)) << "the upright piece already stands in column 0";
    EXPECT_TRUE(board.Shift(Steps::Right));
    EXPECT_EQ(board.Box, Point(5, 0));

    board.Cells(4, 2) = 1;
    board.ShadowBox = {4, 0};
    EXPECT_FALSE(board.Shift(Steps::Right)) << "one row lower there is a brick";
    EXPECT_EQ(board.Box, Point(5, 0));
    EXPECT_EQ(board.ShadowBox, Point(4, 0));
}

TEST(BrickBoard, ScoresOnceForClearingTheBloodRowAndNeverForHigherRows) {
    // The upright piece drops into column 4 and fills rows 0 to 3.
    BrickBoard board = Empty(Upright, {0, 3}, {0, 3});
    for (int row = 0; row < 3; ++row) FillRow(board, row, 4);
    const BrickBoard::Landing both = board.Land();
    EXPECT_FALSE(both.IsTooHigh);
    EXPECT_TRUE(both.HasClearedBlood);
    EXPECT_EQ(both.ClearedRows, 3);
    EXPECT_EQ(board.Cells(0, 4), 1) << "the fourth brick came down to row 0";
    EXPECT_EQ(board.BloodPoint.Y, 0);
    EXPECT_EQ(board.Cells[board.BloodPoint], 1) << "a new blood brick";

    BrickBoard high = Empty(Upright, {1, 3}, {1, 3});
    FillRow(high, 0, 7);
    FillRow(high, 1, 4);
    const BrickBoard::Landing landing = high.Land();
    EXPECT_FALSE(landing.HasClearedBlood);
    EXPECT_EQ(landing.ClearedRows, 1);
    EXPECT_EQ(high.BloodPoint, Point(0, 1));
}

TEST(BrickBoard, APieceRestingAboveTheBoardIsTooHighButItsLowerBricksStay) {
    BrickBoard board = Empty(Upright, {16, 3}, {16, 3});
    const BrickBoard::Landing landing = board.Land();
    EXPECT_TRUE(landing.IsTooHigh);
    EXPECT_EQ(board.Cells(16, 4), 1);
    EXPECT_EQ(board.Cells(17, 4), 1);
}

}  // namespace
}  // namespace Tessimar
