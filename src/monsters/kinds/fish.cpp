// The fish has no tricks: it hunts the role and bites.
#include "monsters/core/monster_parts.h"
#include "monsters/core/ordinary_monster.h"

namespace Tessimar {
namespace {

class FishMonster final : public OrdinaryMonster {
public:
    explicit FishMonster(const MonsterSite& site) : OrdinaryMonster(FishKind, site) {
        StartWith<FollowMoveBehaviour>();
    }
};

void Register() {
    RegisterKindTemplate(FishKind, "Fish");
}

}  // namespace

const MonsterKind FishKind{"fish", 0, "monsterFish", 0.32f, CreateKind<FishMonster>, Register};

}  // namespace Tessimar
