// Doors between rooms. A side door builds the room behind it at once, long before the role gets there.
#pragma once

#include "world/grid/block.h"

namespace Tessimar {

// Leads to its Rome when the role heads straight out through the door.
class DoorEnterBehaviour : public EnterBlockBehaviour {
public:
    explicit DoorEnterBehaviour(Handle<Tessimar::Rome> target) { Rome = target; }

    void EnterBlock(Handle<Block> block) override { block->EnterDoor(); }
};
using DoorOfHidenEnterBehaviour = DoorEnterBehaviour;
using DoorOfStoreEnterBehaviour = DoorEnterBehaviour;
using DoorOfZaoXingEnterBehaviour = DoorEnterBehaviour;
using DoorOfChallengeEnterBehaviour = DoorEnterBehaviour;

// Leads to its Rome at once, whichever way the role is heading.
class InstantDoorEnterBehaviour : public DoorEnterBehaviour {
public:
    using DoorEnterBehaviour::DoorEnterBehaviour;

    void EnterBlock(Handle<Block> block) override;
};
using DoorOfBedEnterBehaviour = InstantDoorEnterBehaviour;
using DoorOfItemEnterBehaviour = InstantDoorEnterBehaviour;
using DoorOfMonsterEnterBehaviour = InstantDoorEnterBehaviour;
using DoorOfRewardEnterBehaviour = InstantDoorEnterBehaviour;

class DoorBlock : public Block {
public:
    Sprite LockedSprite, OpenSprite;

    // `look` names both sprites but for their ending, "Closed" or "Open".
    void SetLook(const std::string& look);

    // The room behind the door, if any.
    Handle<Tessimar::Rome> Target() const;

    bool IsLocked() const { return !IsEnterable(); }
    void SetIsLocked(bool locked);

protected:
    DoorBlock(const CellSite& site, std::string_view templatePath, Passage passage);
};

// Leads out of a side room. That room gives it its behaviour and its look.
class DoorOfBackBlock : public DoorBlock {
public:
    explicit DoorOfBackBlock(const CellSite& site);
};

// Leads into a side room. Once its key has opened it, it stays open.
class SideDoorBlock : public DoorBlock {
public:
    void OpenThisDoor() { SetIsLocked(false); }

protected:
    using RoomBuilder = Handle<Tessimar::Rome> (*)(Handle<Tessimar::Rome> backRome);

    SideDoorBlock(const CellSite& site, std::string_view look, RoomBuilder buildRoom, Passage passage);
};

class DoorOfZaoXingBlock : public SideDoorBlock {
public:
    explicit DoorOfZaoXingBlock(const CellSite& site);
};

class DoorOfStoreBlock : public SideDoorBlock {
public:
    explicit DoorOfStoreBlock(const CellSite& site);
};

// One of the six challenge rooms, drawn when the door is built.
class DoorOfChallengeBlock : public SideDoorBlock {
public:
    explicit DoorOfChallengeBlock(const CellSite& site);
};

// Open from the start.
class DoorOfPokerBlock : public SideDoorBlock {
public:
    explicit DoorOfPokerBlock(const CellSite& site);
};

// To the pit room. No room has one.
class DoorOfKengBlock : public SideDoorBlock {
public:
    explicit DoorOfKengBlock(const CellSite& site);
};

// The floor's own doors, for a side wall and for the top or bottom wall; see FloorSpriteName.
inline constexpr std::string_view SideWallDoor = "DoorVer", TopWallDoor = "DoorHor";

}  // namespace Tessimar
