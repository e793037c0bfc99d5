// When the reference player lays a bomb, casts a skill, and where it points the gun.
#pragma once

#include "drive/autoplay/hands.h"
#include "drive/autoplay/plan.h"

namespace Drive::Autoplay {

class Arsenal {
public:
    // `isStuck`: no ball has been eaten for a long while, so a wall may be in the way.
    void Use(const Plan& plan, Hands& hands, bool isStuck);

    // The direction that brings the gun's sight onto a monster; none while there is no gun.
    static DirectionNew AimGun(const Plan& plan);

private:
    double _nextBomb = 0, _nextCast = 0;
};

}  // namespace Drive::Autoplay
