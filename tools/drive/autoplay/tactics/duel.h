// How the reference player plays the seller's cards, for diamonds and for hearts.
#pragma once

#include "drive/autoplay/boss_tactics.h"
#include "monsters/bosses/poker.h"

namespace Drive::Autoplay {

// Sits down at the table and plays every round by its own card: it raises high cards, bluffs with the rest, and
// shows only against a bet when its card stands a chance. Leaves the money table once no more can be played there.
class DuelTactics final : public BossTactics {
public:
    explicit DuelTactics(Handle<PokerBoss> seller) : _seller(seller) {}

    void Advise(Plan& plan, Hands& hands) override;

private:
    void Play(Hands& hands);
    void GoToTable(Plan& plan);

    Handle<PokerBoss> _seller;
    int _raises = 0;
};

}  // namespace Drive::Autoplay
