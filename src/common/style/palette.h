// The game's colours.
#pragma once

#include "engine/base/math.h"

namespace Palette {

using Engine::Color;

inline constexpr Color Ink = Color::Hex(0x241733), Night = Color::Hex(0x1A1228), Cream = Color::Hex(0xFFF4E0);
inline constexpr Color Blood = Color::Hex(0xFF3B5C), Gold = Color::Hex(0xFFC93C), Diamond = Color::Hex(0x4DE3FF);
inline constexpr Color Danger = Color::Hex(0xFF7A29), Poison = Color::Hex(0xA6F03C);
inline constexpr Color Dusk = Color::Hex(0x3B2F5C), Violet = Color::Hex(0x5B4BA3), Lavender = Color::Hex(0xB7A9F2);

// Dims what lies behind a panel.
inline constexpr Color Shade = Night.WithAlpha(0.8f);

}  // namespace Palette
