// What the reference player knows about beating one boss.
//
// While the boss lives, its tactics choose the goals. The player itself still dodges every collider that hurts by
// its tag (see threats.cpp), picks up items that lie about, and takes the chest and the exit afterwards.
#pragma once

#include <memory>

#include "drive/autoplay/hands.h"
#include "drive/autoplay/plan.h"

namespace Tessimar {
class Monster;
}

namespace Drive::Autoplay {

// Made anew for each fight, so it may remember things.
class BossTactics {
public:
    virtual ~BossTactics() = default;

    // Called about ten times a second, also while the role is held. Gives the plan its goals and the dangers that no
    // collider shows yet, and presses or taps whatever the fight needs beyond walking.
    virtual void Advise(Plan& plan, Hands& hands) = 0;
};

// None for a boss that needs no more than an ordinary room does.
std::unique_ptr<BossTactics> TacticsAgainst(Handle<Monster> boss);

}  // namespace Drive::Autoplay
