/*
 * Finds the tactics for a boss by trying a table of makers in order, each of which answers only
 * for its own kind. The first tactics made are returned and belong to the caller.
 */
#include "drive/autoplay/boss_tactics.h"

#include "drive/autoplay/tactics/arena.h"
#include "drive/autoplay/tactics/duel.h"
#include "drive/autoplay/tactics/final.h"
#include "drive/autoplay/tactics/flower.h"
#include "drive/autoplay/tactics/puppet.h"

namespace Drive::Autoplay {
namespace {

using TacticsMaker = std::unique_ptr<BossTactics> (*)(Handle<Monster>);

// Tactics are constructed from a handle to their own kind of boss.
template <class Boss, class Tactics>
std::unique_ptr<BossTactics> Against(Handle<Monster> monster) {
    // The cast gives an empty handle for another kind of boss, and the null returned then sends
    // TacticsAgainst on to the next maker.
    const Handle<Boss> boss = monster.As<Boss>();
    return boss ? std::make_unique<Tactics>(boss) : nullptr;
}

const std::vector<TacticsMaker> Makers = {
    Against<SnakeBoss, SnakeTactics>,    Against<ThornBoss, ThornTactics>, Against<PopBoss, FrogTactics>,
    Against<FlowerBoss, FlowerTactics>,  Against<PokerBoss, DuelTactics>,  Against<PuppetBoss, PuppetTactics>,
    Against<NewLoverBoss, FinalTactics>,
};

}  // namespace

std::unique_ptr<BossTactics> TacticsAgainst(Handle<Monster> boss) {
    for (const TacticsMaker make : Makers)
        if (auto tactics = make(boss)) return tactics;
    return nullptr;
}

}  // namespace Drive::Autoplay
