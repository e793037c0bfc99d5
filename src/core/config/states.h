// The two states that table rows and progress rows share. Both are stored as their numbers.
#pragma once

namespace Tessimar {

enum class LifeState {
    Alive,
    Sleep,  // keeps its progress row, but does not appear in the game
    Dead,   // loses its progress row too
};

enum class LockState {
    Lock,
    NoSee,  // earned, but not yet looked at in its gallery
    Unlock,
};

}  // namespace Tessimar
