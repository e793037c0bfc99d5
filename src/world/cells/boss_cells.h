// What bosses leave on the floor for the role to collect. Each behaviour clears its cell, and tells the boss through
// the action it was given.
#pragma once

#include "world/cells/floor.h"

namespace Tessimar {

class BossCellEnterBehaviour : public EnterBlockBehaviour {
public:
    explicit BossCellEnterBehaviour(Engine::Action action = {}) : Action(std::move(action)) {}

    Engine::Action Action;
};

// The snake's egg. It also leaves the room's EggBlockList.
class EggEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block> block) override;
};

class IronBallEnterBehaviour : public BossCellEnterBehaviour {
public:
    using BossCellEnterBehaviour::BossCellEnterBehaviour;

    void EnterBlock(Handle<Block> block) override;
};

class FlowerBallEnterBehaviour : public BossCellEnterBehaviour {
public:
    using BossCellEnterBehaviour::BossCellEnterBehaviour;

    void EnterBlock(Handle<Block> block) override;
};

using FlowerEnterBehaviour = DoNothingEnterBehaviour;

// Without an action to take it, the sword stays where it is.
class TakeSwordBlockEnterBehaviour : public BossCellEnterBehaviour {
public:
    using BossCellEnterBehaviour::BossCellEnterBehaviour;

    void EnterBlock(Handle<Block> block) override;
};
using TakeLoverSwordBlockEnterBehaviour = TakeSwordBlockEnterBehaviour;

// Only runs its action, at every entry.
class PokerBossCtrlBlockEnterBehaviour : public BossCellEnterBehaviour {
public:
    using BossCellEnterBehaviour::BossCellEnterBehaviour;

    void EnterBlock(Handle<Block> block) override;
};

}  // namespace Tessimar
