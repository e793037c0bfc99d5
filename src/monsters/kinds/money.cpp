// The thief. Whenever it gets at the role, some of the balls eaten in this run fly back onto the floor.
#include <algorithm>

#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "monsters/core/monster_parts.h"
#include "monsters/core/ordinary_monster.h"
#include "world/grid/map.h"

namespace Tessimar {
namespace {

constexpr const char* BallPath = "bloodBack";
constexpr int perTimeGetRoleBloodNum = 5;
constexpr float FlightTimePerUnit = 0.64f;

class MoneyMonster final : public OrdinaryMonster {
public:
    explicit MoneyMonster(const MonsterSite& site) : OrdinaryMonster(MoneyKind, site) {
        StartWith<FrontMoveBehaviour>();
        FsmActionsDictionary["Happy_Enter"] = [this] { Happy_Enter(); };
    }

private:
    void Happy_Enter() {
        const int freeCells = static_cast<int>(Map->realEmptyPointsList.size());
        const int stolen = std::min({perTimeGetRoleBloodNum, freeCells, Game().AllBloodCount()});
        Game().SetAllBloodCount(Game().AllBloodCount() - stolen);
        for (int i = 0; i < stolen; ++i)
            ThrowBack(Map->Blocks[MyTools::GetOneRandomElement(Map->realEmptyPointsList, true)]);
    }

    void ThrowBack(Handle<Block> block) {
        const Vec3 from = GameObject->Position(), to = block->Position();
        const ObjectRef ball = MyTools::CreateGameObject(BallPath, from);
        const float seconds = glm::distance(Vec2(from), Vec2(to)) * FlightTimePerUnit;
        ball->Tweens().Move(to, seconds).OnComplete([=, this] { ChangeToBloodBlock(ball, block); });
    }

    // The exit may have taken the cell while the ball was in the air.
    void ChangeToBloodBlock(ObjectRef ball, Handle<Block> block) const {
        if (Map->Blocks[block->GetPoint()] == block)
            block->ToBloodBlock(ball);
        else
            ball->Destroy();
    }
};

void Register() {
    RegisterKindTemplate(MoneyKind, "Thief");
    RegisterTemplates({{BallPath, [](ObjectRef object) { object->Add<SpriteRenderer>("bloodBall"); }}});
}

}  // namespace

const MonsterKind MoneyKind{"money", 13, "MonsterTheif", 0.32f, CreateKind<MoneyMonster>, Register};

}  // namespace Tessimar
