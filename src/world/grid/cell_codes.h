// The two-character cell codes that the game's rules look at. cells/cell_table.cpp lists all that a layout may use.
#pragma once

#include <string_view>

namespace Tessimar::CellCode {

inline constexpr std::string_view Empty = "00", Ball = "01", Wall = "02", FireRune = "03", Thorn = "04", Exit = "06";
inline constexpr std::string_view TreeWall = "16", Balloon = "21", Diamond = "22", WallPortal = "29", SpeedUp = "30";
inline constexpr std::string_view Iron = "32", Switch = "33", MonsterEgg = "34", Grass = "35";

// Written while a room lives; no layout holds them.
inline constexpr std::string_view Door = "xx", EggOnBall = "eg", BossCell = "05";

}  // namespace Tessimar::CellCode
