// Counts the balls eaten on neighbouring cells in a row. Each cycle of the count drops a bomb halfway and an item at
// its end, better with every cycle. There is a new one for each level.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

class Block;

class ComboSystem : public Tracked {
public:
    ComboSystem();

    // The chain's last ball cell.
    Handle<Block> LastBlock;

    // With n = 0 the cell joins the chain without counting.
    void AddBall(int n, Handle<Block> block);
    void AddEmpty(int n, Handle<Block> block);
    void AddBomb(int n);
    void CheckReward(int level, Handle<Block> block);

    int MainCount() const { return mainCount; }
    void SetMainCount(int count);
    int EmptyCount() const { return emptyCount; }
    void SetEmptyCount(int count);

private:
    void CountStep(Handle<Block> block, bool showsNumber);
    void Reset();

    int maxMainNum;
    int mainCount = 0, emptyCount = 0;
};

}  // namespace Tessimar
