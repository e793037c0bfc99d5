// The cat from the cat box, and its undead cousin. They belong to no list of the room, and nothing kills them.
#pragma once

#include "monsters/core/ordinary_monster.h"

namespace Tessimar {

class Pet : public OrdinaryMonster {
public:
    void Die() override;

protected:
    Pet(const MonsterKind& kind, const MonsterSite& site, Engine::Sprite coat);
};

class CatMonster final : public Pet {
public:
    explicit CatMonster(const MonsterSite& site);
};

class ZombieCat final : public Pet {
public:
    explicit ZombieCat(const MonsterSite& site);
};

void RegisterCatTemplates();

}  // namespace Tessimar
