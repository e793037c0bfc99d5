// The maze's machinery: portals, speed pads, and iron blocks with the switch that lowers them.
#pragma once

#include "world/cells/floor.h"

namespace Tessimar {

// Sends the role straight across the room, to the opposite edge.
class WallPortalEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block> block) override;
};

class WallPortalBlock : public Block {
public:
    explicit WallPortalBlock(const CellSite& site);
};

using FloorPortalEnterBehaviour = DoNothingEnterBehaviour;

class FloorPortalBlock : public Block {
public:
    explicit FloorPortalBlock(const CellSite& site);
};

class SpeedUpEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block> block) override;
};

class SpeedUpBlock : public Block {
public:
    explicit SpeedUpBlock(const CellSite& site);
};

// Raised, and in the way, at first.
class IronBlock : public Block {
public:
    explicit IronBlock(const CellSite& site);

    void Switch(bool isLowered);
};

class SwitchBlock : public Block {
public:
    explicit SwitchBlock(const CellSite& site);

    // Lowers all iron of the room, or raises it again.
    void Switch();

private:
    bool _isOpen = false;
};

// A switch is used once, and leaves empty floor.
class SwitchEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block> block) override;
};

}  // namespace Tessimar
