// The skull breathes a fog that hides the maze and whatever walks in it. The fog itself is harmless.
#include "monsters/core/monster_parts.h"
#include "monsters/core/ordinary_monster.h"

namespace Tessimar {
namespace {

constexpr const char* FogPath = "Partical/FogParti";
constexpr float FogRate = 12;
constexpr FloatRange TimePerCell{0.4f, 0.6f};

class SkullMonster final : public SkilledMonster {
public:
    explicit SkullMonster(const MonsterSite& site)
        : SkilledMonster(SkullKind, site), Emission(Instantiate(FogPath, GameObject)->Get<Particles>()) {
        PerBlockTime = RealBlockTime = Random::Range(TimePerCell.Min, TimePerCell.Max);
        StartWithSkill<FrontMoveBehaviour>("idle");
    }

private:
    void Cast() override {
        Animator->Play("cast");
        Emission->Style.Rate = FogRate;
    }

    void EndSkill_0() override { Emission->Style.Rate = 0; }

    Handle<Particles> Emission;
};

// Just behind the creatures, so that the skull and the role stay in sight.
void BuildFog(ObjectRef object) {
    object->SetLocalPosition({0, 0, 0.1f});
    object->Add<Particles>(ParticleStyle{.Sprite = "fx_puff",
                                         .StartColor = Color::Hex(0x9FD8C4, 0.8f),
                                         .Lifetime = {2.5f, 3.5f},
                                         .Speed = {0.1f, 0.3f},
                                         .Size = {0.3f, 0.45f},
                                         .EndSize = 2,
                                         .Spin = 20,
                                         .Drag = 0.6f});
}

void Register() {
    RegisterKindTemplate(SkullKind, "Skull");
    RegisterTemplates({{FogPath, BuildFog}});
}

}  // namespace

const MonsterKind SkullKind{"skull", 2, "monsterSkull", TimePerCell.Min, CreateKind<SkullMonster>, Register};

}  // namespace Tessimar
