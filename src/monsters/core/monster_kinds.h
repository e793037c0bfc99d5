// The fourteen ordinary kinds, in the order of their table rows.
#pragma once

#include <span>

#include "monsters/core/monster.h"

namespace Tessimar {

struct MonsterKind {
    const char* Id;

    // The kind's position in the monster table.
    int Row;
    const char* TemplateName;
    float PerBlockTime;
    Handle<Monster> (*Create)(const MonsterSite& site);
    void (*RegisterTemplates)();
};

// Each is defined beside its class, in monsters/kinds.
extern const MonsterKind FishKind, BallKind, SkullKind, EyeKind, PlantKind, FatAngelKind, EatKind, LineKind, SnailKind,
    SnowKind, JellyKind, DragonKind, SpiderKind, MoneyKind;

std::span<const MonsterKind* const> MonsterKinds();

}  // namespace Tessimar
