// The eat monster swallows the ball and the item of every cell it reaches. They count for nobody.
#include "core/data_manager.h"
#include "items/item.h"
#include "monsters/core/monster_parts.h"
#include "monsters/core/ordinary_monster.h"
#include "world/grid/map.h"

namespace Tessimar {
namespace {

class EatMonster final : public OrdinaryMonster, IOnMoveDo {
public:
    explicit EatMonster(const MonsterSite& site) : OrdinaryMonster(EatKind, site) {
        StartWith<RandomMoveBehaviour>();
        Monster::IOnMoveDo = this;
    }

private:
    void OnRepeatMoveDo() override {
        const Handle<Block> block = NowBlock();
        if (block->Code() == CellCode::Ball && block->Object->IsActive() && Game().ComboSystem) EatBall(block);
        if (!block->Item) return;
        Animator->Restart("MonsterEat");
        block->Item->EatByMonster();
    }

    void EatBall(Handle<Block> block) {
        Animator->Restart("MonsterEat");
        std::erase(Map->BloodBlocksList, block);
        std::erase(Map->allBallList, block->GetPoint());
        block->Object->SetActive(false);
        block->Vacate();

        // Last, since the exit may come to lie on this very cell.
        Map->SetBallNum(Map->BallNum() - 1);
    }
};

void Register() {
    RegisterKindTemplate(EatKind, "Eat");
}

}  // namespace

const MonsterKind EatKind{"eat", 6, "monsterEat", 1, CreateKind<EatMonster>, Register};

}  // namespace Tessimar
