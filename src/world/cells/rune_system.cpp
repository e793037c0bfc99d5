/*
 * Keeps a list that, when filled through AddRune, has at most one rune of a type: a match casts
 * and removes the waiting rune, and MinusRuneNum drops those whose count runs out.
 */
#include "world/cells/rune_system.h"

#include <algorithm>

#include "items/item.h"
#include "world/cells/runes.h"

namespace Tessimar {

void RuneSystem::MinusRuneNum() {
    for (RuneInfoStrunct& rune : runeList)
        if (--rune.RemainderNum <= 0) rune.Block->GetAnimator()->Play("FireRuneState");
    // Erased in a second pass, since removal inside the loop above would upset its iteration.
    std::erase_if(runeList, [](const RuneInfoStrunct& rune) { return rune.RemainderNum <= 0; });
}

void RuneSystem::AddRune(const RuneInfoStrunct& rune) {
    const auto partner = std::ranges::find(runeList, rune.Type, &RuneInfoStrunct::Type);
    if (partner == runeList.end()) {
        runeList.push_back(rune);
        rune.Block->GetAnimator()->Play("BurnFire");
        return;
    }
    partner->Block->GetAnimator()->Play("FireRuneState");
    CastRune(*partner);
    runeList.erase(partner);
}

void RuneSystem::CastRune(const RuneInfoStrunct& rune) {
    if (rune.Type != "fire") return;
    FireRuneBlock::CastFireRune(rune.Block);
    Item::AddUnlockTimes("showerHead");
}

}  // namespace Tessimar
