// The plant burrows along, harmless, then grows out of the ground and spits a volley of seeds along its heading.
#include "core/audio_manager.h"
#include "core/config/config_rows.h"
#include "core/tools/my_tools.h"
#include "monsters/core/monster_parts.h"
#include "monsters/core/ordinary_monster.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

// With ShootStepTime at 0.3 s, a full volley of five takes 1.5 s. EndSkill_0 kills whatever is
// left of it, so a skill that ends sooner fires fewer seeds.
constexpr int shootBuliteNumPerTime = 5;

// Between two seeds, and for a seed to cross a cell.
constexpr float ShootStepTime = 0.3f;
// Drawn from once per plant, in the constructor.
constexpr FloatRange BaseCooldown{0.5f, 1};

struct Aim {
    Vec2 Heading;
    const char* Seed;
    const char* Animation;
    Ease Flight;
};

// Cast compares these headings with MoveDirection by exact equality, so they must stay unit steps
// along one axis. The table outlives a cast, which lets the shooting callback keep a reference to
// its entry.
constexpr Aim Aims[] = {
    {{0, 1}, "plantBallUp", "MonsterPlant_up", Ease::OutQuad},
    {{0, -1}, "plantBallDown", "MonsterPlant_down", Ease::OutQuad},
    {{-1, 0}, "plantBallLeft", "MonsterPlant_left", Ease::OutQuad},
    {{1, 0}, "plantBallRight", "MonsterPlant_right", Ease::Linear},
};

// A seed, as a child of its room's object.
class plantBallCtrl final : public Component {
public:
    // The limits are the centres of the outermost cells, in the room's local space. In a map 10
    // cells wide, a seed is gone once its x passes 9 cells, before it reaches the tween's end at
    // 10.
    void OnUpdate() override {
        const Bounds grid{{0, 0}, Vec2(ThisMap->MaxNumX - 1, ThisMap->MaxNumY - 1) * CellPitch};
        if (!grid.Contains(Object->LocalPosition())) Object->Destroy();
    }

    // Only the role is hurt, but an obstacle or something tagged Hurts also bursts the seed. A
    // plant in mid-cast carries that tag too, so it stops seeds.
    void OnTriggerEnter(ObjectRef other) override {
        const bool isRole = other->Tag() == MonsterTag::Role;
        if (isRole) HurtRole();
        if (isRole || IsObstacle(other) || other->Tag() == MonsterTag::Hurts)
            BurstShot(Object, "Partical/plantBuliteBoomParti");
    }

    // Must be set right after creation, as Shoot does, because OnUpdate reads the map's size
    // through it.
    Handle<Map> ThisMap;
};

class PlantMonster final : public OrdinaryMonster, IMonsterSkill {
public:
    explicit PlantMonster(const MonsterSite& site)
        : OrdinaryMonster(PlantKind, site, PlantMonsterName), _shadowGameObject(GameObject->RequireChild("shadow")) {
        IsFlip = false;
        InitCdTime(Random::Range(BaseCooldown.Min, BaseCooldown.Max));
        StartWith<NoMoveBehaviour>();
        // Qualified, because the plain name would also find the interface this class inherits.
        Monster::IMonsterSkill = this;
        NoramlEnterAction.Add([this] { Withdraw(); });
        Withdraw();
        Map->ClaimCell(NowPoint());
    }

private:
    // The tag stays Harmless while the plant grows; it becomes Hurts in Cast.
    void BeforeCast() override {
        _isAboveGround = true;
        Speed = 0;
        Animator->Play("PlantGrowAnima");
        _shadowGameObject->SetActive(true);
    }

    void Cast() override {
        GameObject->SetTag(MonsterTag::Hurts);
        const glm::ivec2 heading = MoveDirection;
        // Turns the plant around when GetLoneNum gives 1 or less for its heading. This has to come
        // before the loop, which picks the aim from MoveDirection.
        if (GetLoneNum(heading.x, heading.y) <= 1) MoveDirection = -MoveDirection;
        for (const Aim& aim : Aims)
            if (aim.Heading == MoveDirection)
                _shootSequence = GameObject->After(ShootStepTime, {}).Loops(shootBuliteNumPerTime).OnLoop([this, &aim] {
                    Shoot(aim);
                });
    }

    void EndSkill_0() override { _shootSequence.Kill(); }
    void AfterCast() override { Withdraw(); }

    // Also after a skill that was cut short, so that a plant never looks dangerous while it is not.
    void Withdraw() {
        GameObject->SetTag(MonsterTag::Harmless);
        _shadowGameObject->SetActive(false);
        // Speed and animation are put back only if BeforeCast had raised the plant. The call from
        // the constructor, or a second one after AfterCast, just repeats the tag and the shadow.
        if (!std::exchange(_isAboveGround, false)) return;
        Animator->Play("PlantBackAnima");
        Speed = MonsterConfigData->Speed;
    }

    // The seed flies toward the cell just beyond the grid.
    void Shoot(const Aim& aim) {
        const Vec3 start = GameObject->Position() + Vec3(aim.Heading * CellPitch, 0);
        const ObjectRef seed = MyTools::CreateGameObject("plantBall", start, Rome->RomeGameObject);
        // One template serves the four directions, so the sprite it was built with is replaced
        // here.
        seed->Get<Engine::SpriteRenderer>()->Sprite = aim.Seed;
        seed->Get<plantBallCtrl>()->ThisMap = Map;
        Animator->Restart(aim.Animation);
        AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_shoot");

        const int axis = aim.Heading.x != 0 ? 0 : 1;
        const int cell = axis == 0 ? NowX : NowY, size = axis == 0 ? Map->MaxNumX : Map->MaxNumY;
        const bool isForward = aim.Heading[axis] > 0;
        Vec3 end = seed->LocalPosition();
        end[axis] = static_cast<float>(isForward ? size : -1) * CellPitch;
        // The seed starts one cell ahead of the plant, so the plant's own cell doesn't count. In a
        // map 10 wide, a plant at x 3 shooting right sends the seed from 4 to 10, six cells in 1.8
        // s; shooting left, from 2 to -1, three cells in 0.9 s.
        const float seconds = ShootStepTime * static_cast<float>(isForward ? size - cell - 1 : cell);
        seed->Tweens().LocalMove(end, seconds).Ease(aim.Flight);
    }

    ObjectRef _shadowGameObject;
    Tween _shootSequence;
    bool _isAboveGround = false;
};

void BuildSeed(ObjectRef object) {
    AddAnimatedSprite(object, "plantBallRight", "Shot");
    object->Add<CircleCollider>(ShotRadius);
    object->Add<plantBallCtrl>();
}

void Register() {
    RegisterKindTemplate(PlantKind, "Plant");
    RegisterTemplates({{"plantBall", BuildSeed}});
}

}  // namespace

const MonsterKind PlantKind{"plant", 4, "monsterPlant", 0.4f, CreateKind<PlantMonster>, Register};

}  // namespace Tessimar
