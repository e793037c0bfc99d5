// The snail leaves a trail that slows the role. The first blow takes its shell: it then hurries, and leaves no trail.
#include "core/audio_manager.h"
#include "core/config/config_rows.h"
#include "core/object_pool.h"
#include "core/tools/my_tools.h"
#include "monsters/core/monster_parts.h"
#include "monsters/core/ordinary_monster.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float NoShellSpeed = 1.1f;

constexpr const char* MucusPath = "Ef/_Prefab/mucus";
// The depth is the z of a blot, whatever the snail's own z.
constexpr float MucusDepth = 1.5f, MucusRadius = 0.05f, DriedScale = 0.3f;
constexpr Color FreshMucus{1, 1, 1, 0.9f};
constexpr float MucusLastTime = 5, MucusFadeTime = 0.6f;
constexpr FloatRange BlotInterval{0.1f, 0.2f}, BlotScale{0.6f, 1.4f};
constexpr FloatRange ShrinkTime{0.4f, 0.7f}, ShrinkOffset{-0.5f, 0.5f};

float Draw(FloatRange range) {
    return Random::Range(range.Min, range.Max);
}

// Drops the blots. It comes with the snail's template, and the monster merely switches it through
// IsActive.
class SnailMucusCtrl final : public Component {
public:
    // While switched off, the ticker keeps its value and goes on from there later. It restarts
    // from zero after a blot, so a long frame still leaves just one.
    void OnUpdate() override {
        if (!IsActive) return;
        _timeTicker += Time::Delta();
        if (_timeTicker < _leaveMucusCdTime) return;
        GenerateMucus();
        _timeTicker = 0;
        _leaveMucusCdTime = Draw(BlotInterval);
    }

    bool IsActive = false;

private:
    // The blot hangs under the snail's parent, not under the snail, so it stays where it was
    // dropped. A pooled blot keeps its last look, which is why rotation, scale and tint are set
    // anew.
    void GenerateMucus() const {
        const Vec3 place(Vec2(Object->Position()), MucusDepth);
        const ObjectRef blot = ObjectPool::GetInstance().GetObeject(MucusPath, place, Object->Parent());
        blot->SetRotation(static_cast<float>(Random::Range(-180, 180)));
        blot->SetLocalScale(Draw(BlotScale));

        // A blot from the pool may still be fading from its last life.
        const auto picture = blot->Get<SpriteRenderer>();
        // Must come before the tint, or an old fade would go on lowering the fresh alpha.
        picture->Tweens().Kill();
        picture->Tint = FreshMucus;

        // The fade runs from 4.4 s to 5 s. The shrink starts between 3.9 s and 4.9 s and lasts 0.4
        // s to 0.7 s, so it ends between 4.3 s and 5.6 s. Its end removes the blot, sometimes
        // before the fade is over.
        constexpr float FadeStart = MucusLastTime - MucusFadeTime;
        picture->Tweens().Fade(0, MucusFadeTime).Ease(Ease::InOutQuint).Delay(FadeStart);
        const Tween shrink = blot->Tweens().Scale(DriedScale, Draw(ShrinkTime)).Ease(Ease::OutQuint);
        shrink.Delay(FadeStart + Draw(ShrinkOffset)).OnComplete([blot] { MyTools::KillGameObject(blot); });
    }

    float _leaveMucusCdTime = BlotInterval.Min;
    float _timeTicker = 0;
};

class snailMonster final : public OrdinaryMonster {
public:
    explicit snailMonster(const MonsterSite& site)
        : OrdinaryMonster(SnailKind, site), snailMucusCtrl(GameObject->Get<SnailMucusCtrl>()) {
        StartWith<FollowMoveBehaviour>();
        snailMucusCtrl->IsActive = true;
        // Gives back the shell, the trail and the configured speed together, even if the shell was
        // already lost.
        AfterSaveDoAction.Add([this] { SetIsHaveShell(true); });
    }

    // With the shell on, a blow never reaches DiePartCode: the snail stays alive and only changes
    // form. The next call finds no shell and kills it.
    void Die() override {
        if (!isAlive || !isHaveShell) return DiePartCode();
        SetIsHaveShell(false);
        AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_monster_death");
        MyTools::CreateGameObject("Partical/RedBoomParti", GameObject->Position());
    }

private:
    // The one place that changes the shell after construction, so that flag, trail, animation and
    // speed agree.
    void SetIsHaveShell(bool value) {
        isHaveShell = snailMucusCtrl->IsActive = value;
        Animator->Play(value ? "MonsterSnail" : "MonsterSnail2");
        Speed = value ? MonsterConfigData->Speed : NoShellSpeed;
    }

    Handle<SnailMucusCtrl> snailMucusCtrl;
    bool isHaveShell = true;
};

void BuildMucus(ObjectRef object) {
    object->SetTag("snailMucus");
    object->Add<SpriteRenderer>("monster_snail_mucus");
    object->Add<CircleCollider>(MucusRadius);
}

void Register() {
    // The constructor fetches this component from the finished object, so the template has to add
    // it.
    RegisterKindTemplate(SnailKind, "Snail", [](ObjectRef object) { object->Add<SnailMucusCtrl>(); });
    RegisterTemplates({{MucusPath, BuildMucus}});
}

}  // namespace

const MonsterKind SnailKind{"snail", 8, "monsterSnail", 0.36f, CreateKind<snailMonster>, Register};

}  // namespace Tessimar
