// Plain floor, and floor with an item on it.
#pragma once

#include "world/grid/block.h"

namespace Tessimar {

// Counts a step without a ball against the combo, and ends what the cell before offered on the skill button.
class EmptyEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block> block) override;
};

// A wall that the role flies over: like empty floor, but the step is not held against the combo.
class StoneEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block> block) override;
};

class DoNothingEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block>) override {}
};

// Picks up the cell's item.
class HaveItemEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block> block) override;
};

class EmptyBlock : public Block {
public:
    explicit EmptyBlock(const CellSite& site);
};

// Floor that a room may look up by its name.
class AltarBlock : public EmptyBlock {
public:
    explicit AltarBlock(const CellSite& site) : EmptyBlock(site) { NameByPlace(); }
};
using RoleFaceBlock = AltarBlock;

// Floor on which the shape room lays a diamond or a balloon; the cell's code says which.
class DiamondBlock : public AltarBlock {
public:
    explicit DiamondBlock(const CellSite& site) : AltarBlock(site) { SetBehaviour<HaveItemEnterBehaviour>(); }
};
using BallonBlock = DiamondBlock;

// Tell the combo of a cell without a ball: `steps` count against it, while a bridging cell carries the chain on.
void CountEmptySteps(int steps, Handle<Block> block);
void BridgeCombo(Handle<Block> block);

// Stops the role on the cell it has just entered, and keeps that cell from being entered again.
void HoldRole();

// What every cell's template starts from: a picture, and a trigger so that the cell can burn or prick.
void BuildFloorCell(ObjectRef object, Sprite sprite);

}  // namespace Tessimar
