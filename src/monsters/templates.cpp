/*
 * Gathers the template registration of effects, monster kinds and bosses behind one call. Kinds
 * register themselves through the function stored in their MonsterKind, while the cat and the
 * bosses are called by name.
 */
#include "monsters/templates.h"

#include "monsters/bosses/boss_intro.h"
#include "monsters/bosses/flower.h"
#include "monsters/bosses/frog.h"
#include "monsters/bosses/new_lover_boss.h"
#include "monsters/bosses/poker.h"
#include "monsters/bosses/puppet.h"
#include "monsters/bosses/snake.h"
#include "monsters/bosses/thorn.h"
#include "monsters/core/monster_parts.h"
#include "monsters/kinds/cat.h"

namespace Tessimar {

void RegisterMonsterTemplates() {
    RegisterMonsterEffectTemplates();
    // A kind added to MonsterKinds() needs no further line here.
    for (const MonsterKind* kind : MonsterKinds()) kind->RegisterTemplates();
    RegisterCatTemplates();

    RegisterBossTemplates();
    RegisterBossIntroTemplates();
    RegisterSnakeTemplates();
    RegisterThornTemplates();
    RegisterFrogTemplates();
    RegisterFlowerTemplates();
    RegisterPokerTemplates();
    RegisterPuppetTemplates();
    RegisterLoverTemplates();
}

}  // namespace Tessimar
