/*
 * Keeps the board as a grid of fixed bricks and tests each move of the falling piece before making
 * it. Box and ShadowBox are the two ends of a step under way, and Shift and Rotate need the piece
 * to fit at both, or it could end up inside a fixed brick. Land fixes the piece, clears rows and
 * reports the outcome; the caller then takes the next piece, unless the landing was too high.
 */
#include "world/rooms/bricks/brick_board.h"

#include <algorithm>
#include <numeric>

#include "core/tools/my_tools.h"

namespace Tessimar {
namespace {

constexpr int MostHoles = 4;

// Each type's frames, in the order it turns. A frame is its box from the bottom row up, '1' for a brick.
const std::vector<std::string_view> Frames[BrickPiece::TypeCount] = {
    {"0100010001000100", "0000111100000000"},
    {"0000011011000000", "0100011000100000"},
    {"0000110001100000", "0010011001000000"},
    {"0000011001000100", "0000010001110000", "0000001000100110", "0000111000100000"},
    {"0000011000100010", "0000011101000000", "0100010001100000", "0000001011100000"},
    {"0000011001100000"},
    {"0000111001000000", "0100011001000000", "0100111000000000", "0100110001000000"},
};

BrickPiece RandomPiece() {
    return {.BrickType = Random::Range(0, BrickPiece::TypeCount)};
}

}  // namespace

std::vector<Point> BrickPiece::Bricks() const {
    const std::string_view frame = Frames[BrickType][BrickTypeIndex];
    std::vector<Point> bricks;
    // Index 6 is row 6 / 4 = 1 and column 6 % 4 = 2.
    for (int index = 0; index < BoxSize * BoxSize; ++index)
        if (frame[index] == '1') bricks.emplace_back(index / BoxSize, index % BoxSize);
    return bricks;
}

BrickPiece BrickPiece::Rotated() const {
    return {BrickType, (BrickTypeIndex + 1) % static_cast<int>(Frames[BrickType].size())};
}

// Piece is left as it is: on a new board the first to fall is type 0 in its first frame.
void BrickBoard::SetUp() {
    NextPiece = RandomPiece();
    std::vector<int> columns(Columns);
    std::iota(columns.begin(), columns.end(), 0);
    const int filled = Columns - Random::Range(1, MostHoles + 1);
    for (const int x : MyTools::GetListRandomElement(columns, filled)) Cells(0, x) = 1;
    PlaceBloodBrick();
}

void BrickBoard::PlaceBloodBrick() {
    BloodPoint = {0, Random::Range(1, Columns)};
    Cells[BloodPoint] = 1;
}

bool BrickBoard::Fits(const BrickPiece& piece, Point box) const {
    return std::ranges::all_of(piece.Bricks(), [&](Point brick) {
        const Point p = box + brick;
        // Rows above the board count as empty, which lets a piece start there, and testing the row
        // first keeps Cells from being read out of range.
        return p.X >= 0 && p.X < Columns && p.Y >= 0 && (p.Y >= Rows || !Cells[p]);
    });
}

bool BrickBoard::Shift(Point step) {
    if (!Fits(Piece, Box + step) || !Fits(Piece, ShadowBox + step)) return false;
    Box = Box + step;
    ShadowBox = ShadowBox + step;
    return true;
}

bool BrickBoard::Rotate() {
    const BrickPiece turned = Piece.Rotated();
    if (!Fits(turned, Box) || !Fits(turned, ShadowBox)) return false;
    Piece = turned;
    return true;
}

BrickBoard::Landing BrickBoard::Land() {
    Landing landing;
    for (const Point brick : Piece.Bricks()) {
        if (Cells.Contains(Box + brick))
            Cells[Box + brick] = 1;
        else
            landing.IsTooHigh = true;
    }
    if (landing.IsTooHigh) return landing;

    // Has to be read before the rows move, since clearing the bottom row drops another into its
    // place.
    landing.HasClearedBlood = IsFull(BloodPoint.Y);
    // The row index stays put while its row is full, because the rows above drop into it. With
    // rows 0 and 1 full, row 0 is cleared twice.
    for (int row = 0; row < Rows; ++row)
        for (; IsFull(row); ++landing.ClearedRows) KillOneLineAndDown(row);
    if (landing.HasClearedBlood) PlaceBloodBrick();
    return landing;
}

bool BrickBoard::IsFull(int row) const {
    const auto first = Cells.begin() + row * Columns;
    return std::count(first, first + Columns, 1) == Columns;
}

// shift_left moves the rows above down by one and returns the end of what it moved, so the fill
// empties the top row.
void BrickBoard::KillOneLineAndDown(int row) {
    std::fill(std::shift_left(Cells.begin() + row * Columns, Cells.end(), Columns), Cells.end(), 0);
}

void BrickBoard::TakeNextPiece() {
    Piece = std::exchange(NextPiece, RandomPiece());
    Box = ShadowBox = Origin;
}

}  // namespace Tessimar
