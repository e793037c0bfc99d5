// One cell of a room: whether it can be entered, its scene object, what lies on it and what entering it does.
// The kinds are in world/cells; this is what they share, including the changes a cell can go through in place.
#pragma once

#include "core/prelude.h"
#include "world/grid/cell_codes.h"
#include "world/grid/point.h"

namespace Tessimar {

class Block;
class FireRuneEnterBehaviour;
class Item;
class Map;
class Rome;
class ThornRuneEnterBehaviour;

// What entering a cell does. It never learns who entered: its effects go to the role and the run.
class EnterBlockBehaviour : public Tracked {
public:
    virtual void EnterBlock(Handle<Block> block) = 0;

    // Where a door leads.
    Handle<Tessimar::Rome> Rome;
};

// Where a cell is built; Map::SiteAt gives one.
struct CellSite {
    Point At;
    Handle<Tessimar::Rome> Rome;
    Handle<Tessimar::Map> Map;
};

// Values of Block::BlockInfo.
namespace BlockLabel {
inline constexpr std::string_view Ball = "blood", Grass = "grass", Emptied = "empty", Rubble = "00";
}

// The tags by which cells tell whatever touches them what they are.
namespace CellTag {
inline constexpr const char *None = "Untagged", *Stone = "stone", *Exit = "nextFloor", *Tunnel = "wallPortal";
inline constexpr const char *Fire = "dragonFire", *RaisedThorn = "thornUp";
}  // namespace CellTag

class Block : public Tracked {
public:
    static constexpr float CellPositionZ = 1, DoorPositionZ = 0.8f, DebrisPositionZ = 1.5f;

    const int IndexY, IndexX;
    const Handle<Tessimar::Rome> Rome;
    const Handle<Tessimar::Map> Map;

    // The cell's picture and collider. It stays, hidden, when a ball on it has been eaten.
    ObjectRef Object;
    std::string BlockInfo;
    Handle<Tessimar::EnterBlockBehaviour> EnterBlockBehaviour;

    // Fire spreads only into cells that have a fire behaviour.
    Handle<Tessimar::FireRuneEnterBehaviour> FireRuneEnterBehaviour;
    Handle<Tessimar::ThornRuneEnterBehaviour> ThornRuneEnterBehaviour;
    Handle<Tessimar::Item> Item;
    bool IsHaveItem = false;

    // The ball was eaten from afar because it lay alone, so it does not continue the combo's chain.
    bool IsSingleBloodBall = false;
    bool IsWallProtalBlock = false;
    bool IsRepeatEnterBlock = false;

    Point GetPoint() const { return {IndexY, IndexX}; }
    Vec3 Position() const { return Object->Position(); }

    // This cell's entry in the map's code grid.
    const std::string& Code() const;
    void SetCode(std::string_view code);

    // The setter keeps the map's two lists in step; SetPassable also tells the path finder.
    bool IsEnterable() const { return _enterable; }
    void SetIsEnterable(bool enterable);
    void SetPassable(bool passable);

    bool IsBloodBig() const { return _isBloodBig; }
    void SetIsBloodBig(bool big);

    Handle<SpriteRenderer> GetSpriteRenderer() const { return Object->Get<SpriteRenderer>(); }
    Handle<BoxCollider> GetBoxCollider() const { return Object->Get<BoxCollider>(); }

    // Added when the object has none.
    Handle<Animator> GetAnimator() const { return Object->GetOrAdd<Animator>(); }

    template <class Behaviour, class... Args>
    Handle<Behaviour> SetBehaviour(Args&&... args) {
        const auto behaviour = MakeForScene<Behaviour>(std::forward<Args>(args)...);
        EnterBlockBehaviour = behaviour;
        return behaviour;
    }

    // Runs the enter behaviour, if there is one.
    void Enter();
    void SetItem(Handle<Tessimar::Item> item);

    // Makes the cell plain, free floor as far as the rules go: code, behaviour and free-cell list. Its look stays.
    void Vacate();

    // Puts `newBlock` into its slot of the grid and hides the cell that was there. No list changes.
    static void ChangeBlock(Handle<Block> newBlock);

    // BlockBreak breaks a wall tagged "stone", once; BlockSelfBoom also redraws the walls around it.
    void BlockBreak();
    void BlockSelfBoom();

    // Clears a wall away quietly, with no debris and no loot.
    void BlockSelfBoomForDoor();
    std::vector<Handle<Block>> GetFreshStoneBlocks() const;

    // `ball` becomes the cell's object. The caller has already taken the cell out of the free-cell list.
    void ToBloodBlock(ObjectRef ball);
    void ToEmptyBlock();
    void DataBloodToEggBlock();
    void DisplayBloodToEggBlock();

    // Eats the ball at that point when nothing beside it would lead the role there.
    static void CheckSingleBloodBall(Point at, Handle<Tessimar::Rome> rome);

    // Sets empty floor burning, and turns a fire that is already there.
    void FireBallArrival(int xDirection, int yDirection);

    // A door is passed only by a role that heads straight out of the room.
    Vec2 GetDoorDirection() const;
    bool CheckCanEnterDoor() const;
    void EnterDoor();

protected:
    enum class Passage { Open, Blocked };

    Block(const CellSite& site, std::string_view templatePath, Passage passage, float z = CellPositionZ);

    // Whatever hits a wall finds its cell through this name: "column,row".
    void NameByPlace();

    // Gives the cell all that a ball has but its code and its object.
    void MakeBall();

    // The debris of a wall that breaks.
    virtual void GenerateBoomPartical() {}

private:
    bool IsStandingStone() const;
    void ClearStone();
    void ReplaceObject(ObjectRef object);

    bool _enterable;
    bool _isBloodBig = false;
    bool _hasBreakIfStone = false;
};

using BlockDelegate = Handle<Block> (*)(const CellSite& site);

// Where a cell lies inside its room.
inline Vec3 CellOffset(Point cell, float z) {
    return {cell.X * CellPitch, cell.Y * CellPitch, z};
}

// The name of a wall or door sprite on the current floor: "l2" + piece.
std::string FloorSpriteName(std::string_view piece);

}  // namespace Tessimar
