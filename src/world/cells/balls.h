// The blood balls: their cells, and what eating one does.
#pragma once

#include "world/grid/block.h"

namespace Tessimar {

class BloodBlock : public Block {
public:
    static constexpr float BigBloodScaleNum = 1.5f;

    explicit BloodBlock(const CellSite& site);

    static void BigAllBlood(Handle<Tessimar::Rome> rome);
    static void SmallAllBlood(Handle<Tessimar::Rome> rome);
};

class BloodEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block> block) override;

    // Drops a boss's chest on the room's BigChestPoint.
    static void GenerateBigChest(Handle<Tessimar::Rome> rome);
};

// A ball that has been turned into a diamond: it feeds the combo and the purse, but not the run's ball count.
class DiamondEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block> block) override;
};

// The eaten ball on its way into the role.
void BuildFlyingBall(ObjectRef object);

}  // namespace Tessimar
