/*
 * Builds the two pets on the ordinary monster's base, with a random walk. Both templates come from
 * the same builder with the same first sprite, and the Pet constructor then puts on the coat, so
 * RegisterCatTemplates has to run before a pet is made.
 */
#include "monsters/kinds/cat.h"

#include "core/audio_manager.h"
#include "core/tools/my_tools.h"
#include "monsters/core/monster_parts.h"

namespace Tessimar {
namespace {

constexpr int CoatCount = 4;

// Cats have no row of their own: they move like the fat angel.
constexpr int BorrowedRow = 5;
constexpr MonsterKind CatKind{"cat", BorrowedRow, "myCat", 0.4f, nullptr, nullptr};
constexpr MonsterKind ZombieCatKind{"zombieCat", BorrowedRow, "zombieCat", 0.7f, nullptr, nullptr};

void BuildCat(ObjectRef object) {
    BuildCreature(object, "cat_0", "Cat");
}

}  // namespace

Pet::Pet(const MonsterKind& kind, const MonsterSite& site, Engine::Sprite coat) : OrdinaryMonster(kind, site) {
    Active = true;
    // The renderer exists from the base constructor on; the coat is also kept in the monster's own
    // Sprite.
    SpriteRenderer->Sprite = Sprite = coat;
    StartWith<RandomMoveBehaviour>();
}

void Pet::Die() {
    AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_monster_death");
}

CatMonster::CatMonster(const MonsterSite& site)
    : Pet(CatKind, site, "cat_" + std::to_string(Random::Range(0, CoatCount))) {}

ZombieCat::ZombieCat(const MonsterSite& site) : Pet(ZombieCatKind, site, "zombieCat") {}

void RegisterCatTemplates() {
    RegisterTemplates({
        {MyTools::PathOfMonsterPrefab + CatKind.TemplateName, BuildCat},
        {MyTools::PathOfMonsterPrefab + ZombieCatKind.TemplateName, BuildCat},
    });
}

}  // namespace Tessimar
