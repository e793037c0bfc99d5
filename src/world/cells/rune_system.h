// Runes that wait for a partner: one is lit for a number of balls, and casts when a second of its type is added.
#pragma once

#include "world/grid/block.h"

namespace Tessimar {

struct RuneInfoStrunct {
    // "fire", "ice" or "eye".
    std::string Type;
    Handle<Tessimar::Block> Block;

    // Balls left before the rune goes out.
    int RemainderNum = 0;
};

class RuneSystem {
public:
    std::vector<RuneInfoStrunct> runeList;

    void MinusRuneNum();
    void AddRune(const RuneInfoStrunct& rune);
    static void CastRune(const RuneInfoStrunct& rune);
};

}  // namespace Tessimar
