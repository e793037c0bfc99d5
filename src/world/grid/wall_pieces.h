// The 47 pieces that walls are drawn with. The game picks a piece by its mask, and the bake draws it from that mask.
//
// A mask starts with the side neighbours up, down, left and right, '1' for a wall. Where two of them meet at a corner,
// a fifth '1' says that the cell between them is open. With three or four, the diagonals up-left, up-right, down-left
// and down-right follow, 'x' for one that cannot matter.
#pragma once

#include <string_view>

namespace Tessimar {

struct WallPiece {
    std::string_view Mask, Prefix;
};

// clang-format off
inline constexpr WallPiece WallPieces[] = {
    {"0000", "a1_"},
    {"1000", "b1_"}, {"0100", "b2_"}, {"0010", "b3_"}, {"0001", "b4_"},
    {"1100", "c9_"}, {"0011", "c10_"},
    {"0101", "c1_"}, {"0110", "c2_"}, {"1001", "c3_"}, {"1010", "c4_"},
    {"01011", "c5_"}, {"01101", "c6_"}, {"10011", "c7_"}, {"10101", "c8_"},
    {"101111xx", "d1_"}, {"101101xx", "d5_"}, {"101110xx", "d6_"}, {"101100xx", "d14_"},
    {"0111xx11", "d2_"}, {"0111xx01", "d7_"}, {"0111xx10", "d8_"}, {"0111xx00", "d13_"},
    {"11101x1x", "d3_"}, {"11100x1x", "d9_"}, {"11101x0x", "d11_"}, {"11100x0x", "d15_"},
    {"1101x1x1", "d4_"}, {"1101x0x1", "d10_"}, {"1101x1x0", "d12_"}, {"1101x0x0", "d16_"},
    {"11111111", "e0_"}, {"11110111", "e1_"}, {"11111011", "e2_"}, {"11111101", "e3_"},
    {"11111110", "e4_"}, {"11110101", "e5_"}, {"11111010", "e6_"}, {"11110011", "e7_"},
    {"11111100", "e8_"}, {"11111000", "e9_"}, {"11110100", "e10_"}, {"11110010", "e11_"},
    {"11110001", "e12_"}, {"11110000", "e13_"}, {"11110110", "e14_"}, {"11111001", "e15_"},
};
// clang-format on

}  // namespace Tessimar
