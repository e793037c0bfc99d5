// The reference player's eye for danger: monsters and their skills, shots, bosses' bodies, fire and thorns.
#pragma once

#include <map>

#include "drive/autoplay/plan.h"

namespace Tessimar {
class Monster;
}

namespace Drive::Autoplay {

class Threats {
public:
    void Warn(Plan& plan);

private:
    struct Sighting {
        ObjectRef Object;
        Vec2 Position;
    };

    void WarnOfColliders(Plan& plan);
    void WarnOfRunes(Plan& plan);
    void NoteShelter(Plan& plan);
    Vec2 VelocityOf(ObjectRef object, Vec2 position) const;

    // Where the dangerous things were at the last look; their speeds follow from that.
    std::map<const GameObject*, Sighting> _sightings;
    double _lastLook = 0, _lastUnhurt = 0, _lastUnfaded = 0;
    // The thorns keep a steady beat, which is learnt from seeing them up once.
    std::optional<double> _thornsRoseAt;
    bool _wereThornsUp = false;
};

}  // namespace Drive::Autoplay
