// How the reference player beats the flower boss.
#pragma once

#include <map>

#include "drive/autoplay/boss_tactics.h"
#include "monsters/bosses/flower.h"

namespace Drive::Autoplay {

// Picks the buds, keeps ahead of the sweeping roots and stings, and steps off the line of each dash.
class FlowerTactics final : public BossTactics {
public:
    explicit FlowerTactics(Handle<FlowerBoss> flower) : _flower(flower) {}

    void Advise(Plan& plan, Hands& hands) override;

private:
    struct Sighting {
        Vec2 Position;
        double Time;
    };

    Vec2 VelocityOf(ObjectRef part);
    void WarnOfRoot(Plan& plan, ObjectRef part);
    void WarnOfDash(Plan& plan);

    Handle<FlowerBoss> _flower;
    std::map<const GameObject*, Sighting> _sightings;
    std::optional<Vec2> _dashTarget;
};

}  // namespace Drive::Autoplay
