// The ball turns red, charges to the end of its corridor, and is dizzy afterwards.
#include "common/style/palette.h"
#include "core/audio_manager.h"
#include "core/tools/state_machine.h"
#include "monsters/core/monster_ctrl.h"
#include "monsters/core/monster_parts.h"
#include "monsters/core/ordinary_monster.h"
#include "player/movement/camera.h"

namespace Tessimar {
namespace {

constexpr const char* DustPath = "Partical/BallMonsterPopParti";
constexpr float DustRate = 10;
constexpr float Never = 999999;
constexpr Vec2 CrashShake{0.4f, 0.4f};
constexpr float CrashShakeTime = 0.1f;
constexpr int CrashShakes = 2;

class BallMonster final : public OrdinaryMonster, IMonsterSkill, IOnMoveDo {
public:
    // The dust emitter hangs on GameObject, which exists once the base constructor has run, so it
    // can be made in the initialiser list.
    explicit BallMonster(const MonsterSite& site)
        : OrdinaryMonster(BallKind, site), _popEmissionModule(Instantiate(DustPath, GameObject)->Get<Particles>()) {
        StartWith<FollowMoveBehaviour>();
        Monster::IMonsterSkill = this;
        Monster::IOnMoveDo = this;
        RestIn("MonsterBall");
    }

private:
    void BeforeCast() override {
        Animator->Play("BallAngry");
        AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_warning");
    }

    // The charge ends when its cells run out, not by the clock.
    void Cast() override {
        ThisMonsterCtrl->SkillStateTicker->CdTime = Never;
        const glm::ivec2 heading = MoveDirection;
        const int cells = GetLoneNum(heading.x, heading.y);
        // With one free cell or none there is no charge: the state goes straight back to Normal
        // before any dust, sound or speed-up.
        if (cells <= 1) return Fsm->ChangeState(MonsterState::Normal);
        SetSpeedUpBlockNum(cells);
        // The target is the corridor's last free cell: from NowX 2 with heading (1, 0) and 4 free
        // cells, the road leads to x 6, and the speed-up lasts 4 cells.
        ThisMonsterCtrl->FreshToPointRoadList(NowX + heading.x * cells, NowY + heading.y * cells);
        _popEmissionModule->Style.Rate = DustRate;
        AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_whoosh");
    }

    // Counts the charge down by one for each cell reached and stops at 0, so ordinary steps leave
    // it alone.
    void OnRepeatMoveDo() override {
        if (SpeedUpBlockNum() > 0) SetSpeedUpBlockNum(SpeedUpBlockNum() - 1);
    }

    // Turns off the dust that Cast turned on.
    void EndSkill_0() override { _popEmissionModule->Style.Rate = 0; }

    void AfterCast() override {
        Animator->Play("BallDizzy");
        AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_thud");
        CameraLerpFollow::ShakeCamera(CrashShake, CrashShakeTime, CrashShakes);
    }

    Handle<Particles> _popEmissionModule;
};

void BuildDust(ObjectRef object) {
    object->SetLocalPosition({0, 0, 0.1f});
    object->Add<Particles>(
        ParticleStyle{.Sprite = "fx_puff", .StartColor = Palette::Cream, .Speed = {0, 0.2f}, .Size = {0.16f, 0.24f}});
}

void Register() {
    RegisterKindTemplate(BallKind, "Ball");
    RegisterTemplates({{DustPath, BuildDust}});
}

}  // namespace

// Row 1 of the monster table, and 0.3 as the time per block handed to Monster.
const MonsterKind BallKind{"ball", 1, "monsterBall", 0.3f, CreateKind<BallMonster>, Register};

}  // namespace Tessimar
