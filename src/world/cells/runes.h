// The cells that hurt: fire runes, which flare up under the role, and thorns, which rise and fall with the room.
// They only set their object's tag; the role's contact handling does the hurting.
#pragma once

#include "core/tools/ticker_system.h"
#include "world/grid/block.h"

namespace Tessimar {

class FireRuneEnterBehaviour : public EnterBlockBehaviour {
public:
    explicit FireRuneEnterBehaviour(Handle<Block> block) : _block(block) {}

    // Makes any cell a fire rune: look, behaviour, code and lists.
    static Handle<FireRuneEnterBehaviour> LayOn(Handle<Block> block);

    void EnterBlock(Handle<Block> block) override;

    // Burns for a second, and hands the fire on to the next fire cell in the direction, if one is given.
    void Burn(int xDirection, int yDirection);
    void Extinguish();
    // Turns the rune into plain, free floor.
    void PutOutForGood();

private:
    void CheckDirection(int xDirection, int yDirection);

    Handle<Block> _block;
    bool _isOnBrun = false;
    bool _isPutOut = false;
};

class FireRuneBlock : public Block {
public:
    explicit FireRuneBlock(const CellSite& site);

    // The rune spits a flame at the role.
    static void CastFireRune(Handle<Block> block);
};

class ThornRuneEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block> block) override;

    // The warning, the raised thorns and the lowered thorns.
    static void NoticeRed(Handle<Block> block);
    static void ToRed(Handle<Block> block);
    static void ToWhite(Handle<Block> block);
};

class ThornRuneBlock : public Block {
public:
    explicit ThornRuneBlock(const CellSite& site);
};

// Drives all thorns of a room in step, while the role is in it.
class RomeCtrl : public Component {
public:
    explicit RomeCtrl(Handle<Tessimar::Rome> rome);

    const Handle<Tessimar::Rome> Rome;
    TickerSystem ThornTickerSystem;

    void OnUpdate() override;

private:
    TickerSystem CreateThornMyTicker();
};

void BuildFireRuneShot(ObjectRef object);

}  // namespace Tessimar
