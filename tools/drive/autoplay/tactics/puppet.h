// How the reference player beats the puppet.
#pragma once

#include "drive/autoplay/boss_tactics.h"
#include "monsters/bosses/puppet.h"

namespace Drive::Autoplay {

// Takes the sword, then keeps its target in the sword's line: the body while it walks, the heart while the puppet is
// broken. The sword does not lead its shots, so the role stands where the target is coming toward it or going away.
class PuppetTactics final : public BossTactics {
public:
    explicit PuppetTactics(Handle<PuppetBoss> puppet) : _puppet(puppet) {}

    void Advise(Plan& plan, Hands& hands) override;

private:
    Handle<PuppetBoss> _puppet;
};

}  // namespace Drive::Autoplay
