// The dragon lobs a fire ball onto each of its four neighbouring cells. The balls are harmless; the fires are not.
#include "core/audio_manager.h"
#include "core/tools/my_tools.h"
#include "items/item.h"
#include "monsters/core/monster_parts.h"
#include "monsters/core/ordinary_monster.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr const char* FirePath = "monsterDragonFire";
constexpr int ArcSegments = 20;
constexpr float ArcLift = 0.32f, FlightTime = 0.3f;

class DragonMonster final : public SkilledMonster {
public:
    explicit DragonMonster(const MonsterSite& site) : SkilledMonster(DragonKind, site) {
        StartWithSkill<RandomMoveBehaviour>("idle");
    }

    void Die() override {
        // Asked before the common death runs, so a call on a dragon already dead adds nothing to
        // the book's count.
        if (isAlive) Item::AddUnlockTimes("bookDragon");
        DiePartCode();
    }

private:
    void Cast() override {
        Animator->Play("cast");
        // An arrested dragon plays the cast but shoots nothing.
        if (IsArrest) return;
        for (const Point step : {Steps::Left, Steps::Right, Steps::Up, Steps::Down}) ShootOneFireBall(step);
    }

    void ShootOneFireBall(Point step) {
        // A ball that would leave the map falls back on the dragon's own cell: at the left edge,
        // the left shot goes up and comes down where the dragon stands.
        const Point target = Map->Contains(NowPoint() + step) ? NowPoint() + step : NowPoint();
        // While the room has no BackDoorBlock, the centre cell is spared from fire.
        const bool isExitCell = !Rome->BackDoorBlock && target == Map->Centre();
        const Handle<Block> block = Map->Blocks[target];
        if (isExitCell || !block->IsEnterable() || block->Code() == CellCode::Ball) return;

        const Vec3 from = GameObject->Position();
        // Parented to the room, so the ball does not move along with the walking dragon.
        const ObjectRef ball = MyTools::CreateGameObject(FirePath, from, Rome->RomeGameObject);
        const auto arc = MyTools::GetBezierOutPath(from, block->Position(), ArcSegments, ArcLift);
        // The callback runs after this method has returned, so it holds copies of the block, step
        // and ball, and nothing of the dragon.
        ball->Tweens().Path(arc, FlightTime).OnComplete([=] {
            block->FireBallArrival(step.X, step.Y);
            MyTools::KillGameObject(ball);
        });
        AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_whoosh");
    }
};

void Register() {
    RegisterKindTemplate(DragonKind, "Dragon");
    RegisterTemplates(
        {{FirePath, [](ObjectRef object) { AddAnimatedSprite(object, "monster_dragon_fire", "Wobble"); }}});
}

}  // namespace

const MonsterKind DragonKind{"dragon", 11, "monsterDragon", 0.42f, CreateKind<DragonMonster>, Register};

}  // namespace Tessimar
