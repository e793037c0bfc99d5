// The fat angel brings one dead monster back with each wave of its wand.
#include <algorithm>

#include "common/style/palette.h"
#include "core/audio_manager.h"
#include "core/tools/my_static_tools.h"
#include "monsters/core/monster_parts.h"
#include "monsters/core/ordinary_monster.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float SparkleRate = 12;

class fatAngelMonster final : public SkilledMonster {
public:
    // The sparkles were put on the template by AddSparkles, so the component is there once the
    // base constructor has made the object.
    explicit fatAngelMonster(const MonsterSite& site)
        : SkilledMonster(FatAngelKind, site), _saveEmissionModule(GameObject->Get<Particles>()) {
        StartWithSkill<FrontMoveBehaviour>("idle");
    }

private:
    void Cast() override {
        // An arrested angel casts nothing: no sparkles, no revival and no change of animation.
        if (IsArrest) return;
        _saveEmissionModule->Style.Rate = SparkleRate;
        // A reference to the room's own list: shuffling reorders it in place, which makes the
        // first fitting entry a random one.
        auto& dead = Rome->MonstersBehaviour->MonstersDeadList;
        MyStaticTools::Shuffle(dead);

        // One whose egg is out is coming back anyway, and the pieces of a boss never do.
        const auto chosen =
            std::ranges::find_if(dead, [](const auto& other) { return other->Fsm && !other->IsEggState; });
        // With nobody to bring back, the angel goes on resting, and the sparkles last until
        // EndSkill_0.
        if (chosen == dead.end()) return Animator->Play("idle");
        (*chosen)->Save_0();
        Animator->Play("MonsterAngel");
        AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_relive");
    }

    void EndSkill_0() override { _saveEmissionModule->Style.Rate = 0; }

    Handle<Particles> _saveEmissionModule;
};

void AddSparkles(ObjectRef object) {
    object->Add<Particles>(ParticleStyle{.Sprite = "fx_star",
                                         .StartColor = Palette::Gold,
                                         .Lifetime = {0.6f, 1},
                                         .Speed = {0.3f, 0.6f},
                                         .Size = {0.08f, 0.14f},
                                         .Spin = 200});
}

void Register() {
    RegisterKindTemplate(FatAngelKind, "Angel", AddSparkles);
}

}  // namespace

// Row 5 is also the one the cats borrow, so a change to it reaches them as well.
const MonsterKind FatAngelKind{"fatAngel", 5, "monsterAngel", 0.34f, CreateKind<fatAngelMonster>, Register};

}  // namespace Tessimar
