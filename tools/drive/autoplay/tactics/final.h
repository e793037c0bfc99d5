// How the reference player frees its friend in the last room.
#pragma once

#include "drive/autoplay/boss_tactics.h"
#include "monsters/bosses/new_lover_boss.h"

namespace Drive::Autoplay {

// Steps on the small circles, then into the big one, and waits there while the blood flies. Once the friend is
// free, the end door is an exit like any other.
class FinalTactics final : public BossTactics {
public:
    explicit FinalTactics(Handle<NewLoverBoss> lover) : _lover(lover) {}

    void Advise(Plan& plan, Hands& hands) override;

private:
    Handle<NewLoverBoss> _lover;
};

}  // namespace Drive::Autoplay
