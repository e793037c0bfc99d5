// The line monster marks another monster, then strings a beam to it that burns once it has reached full width.
#include "core/audio_manager.h"
#include "core/tools/my_tools.h"
#include "monsters/core/monster_parts.h"
#include "monsters/core/ordinary_monster.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr const char* LaserPath = "Ef/_Prefab/Laser";
// The mark shrinks from 3 at 5 a second, so it takes 0.6 seconds to close on its target.
constexpr float MarkStartScale = 3, MarkShrinkSpeed = 5;
// From there the beam needs about 0.71 seconds (0.64 / 0.9) to reach burning width.
constexpr float MaxLaserWidth = 0.64f, WideningSpeed = 0.9f;

// How thick the beam is drawn for each unit of width, and how faint it is while it cannot hurt yet.
constexpr float ThicknessPerWidth = 0.25f, HarmlessAlpha = 0.45f;
constexpr float HeadScale = 3;
constexpr Vec3 InFront{0, 0, -0.1f};

// Works in two phases, driven by OnUpdate while there is a living target. First the mark shrinks
// over the target; once its scale is 0, CastLaser widens the beam frame by frame, and at
// MaxLaserWidth it burns.
class RotateLaser final : public Component {
public:
    // The width is not reset here: EndLaser does that, so each cast must be ended before the next
    // begins.
    void BeginLaser(Handle<Monster> monster) {
        _targetMonster = monster;
        _targetScale = MarkStartScale;
    }

    // Hides nothing itself; the next OnUpdate finds no target and switches the display off.
    void EndLaser() {
        _targetMonster = {};
        _laserWidth = 0;
    }

    void OnCreate() override {
        _lineRenderer = Object->Get<LineRenderer>();
        _lineMonsterTargetGameObject = Object->RequireChild("target");
        _headGameObject = Object->RequireChild("headTarget");
        IsDisplayLaser(false);
    }

    void OnUpdate() override {
        // A target that dies during the skill takes the mark and the beam away with it.
        if (!_targetMonster || !_targetMonster->isAlive) return IsDisplayLaser(false);
        const Vec3 end = _targetMonster->GameObject->Position() + InFront;
        _targetScale = glm::max(_targetScale - Time::Delta() * MarkShrinkSpeed, 0.0f);
        _lineMonsterTargetGameObject->SetLocalScale(_targetScale);
        _lineMonsterTargetGameObject->SetPosition(end);
        // The exact comparison holds because the scale is clamped to 0 above.
        if (_targetScale == 0) CastLaser(end);
    }

private:
    void IsDisplayLaser(bool on) {
        _headGameObject->SetActive(on);
        _lineRenderer->SetEnabled(on);
        Object->Get<SpriteRenderer>()->SetEnabled(on);
        if (!on) _lineMonsterTargetGameObject->SetLocalScale(0);
    }

    void CastLaser(Vec3 end) {
        // Compared before and after widening, so the zap sounds on the one frame in which full
        // width is reached, not on each frame of burning.
        const bool wasBurning = _laserWidth >= MaxLaserWidth;
        _laserWidth = glm::min(_laserWidth + Time::Delta() * WideningSpeed, MaxLaserWidth);
        const bool isBurning = _laserWidth >= MaxLaserWidth;
        if (isBurning && !wasBurning) PlaySfx("sfx_zap");

        IsDisplayLaser(true);
        _headGameObject->SetPosition(end);
        _lineRenderer->StartWidth = _lineRenderer->EndWidth = _laserWidth * ThicknessPerWidth;
        _lineRenderer->Tint.a = isBurning ? 1 : HarmlessAlpha;
        _lineRenderer->Points = {Object->Position(), end};
        if (isBurning) Burn(Object->Position(), end);
    }

    static void Burn(Vec2 from, Vec2 to) {
        // A monster that marked itself gives a beam of no length, which has no direction to
        // normalise.
        if (from == to) return;
        for (const RayHit& hit : Contacts::CastRay(from, Normalized(to - from), glm::distance(from, to)))
            if (hit.Object->Tag() == MonsterTag::Role) HurtRole();
    }

    Handle<Monster> _targetMonster;
    Handle<LineRenderer> _lineRenderer;
    ObjectRef _lineMonsterTargetGameObject, _headGameObject;
    float _targetScale = 0;
    float _laserWidth = 0;
};

class LineMonster final : public SkilledMonster {
public:
    explicit LineMonster(const MonsterSite& site)
        : SkilledMonster(LineKind, site), _rotateLaser(Instantiate(LaserPath, GameObject)->Get<RotateLaser>()) {
        StartWithSkill<RandomMoveBehaviour>("MonsterRush_idle");
    }

private:
    void Cast() override {
        if (IsArrest) return;
        Animator->Play("MonsterRush_act");
        _rotateLaser->BeginLaser(GetOneAliveMonser());
    }

    void EndSkill_0() override { _rotateLaser->EndLaser(); }

    // Itself, when it is alone.
    Handle<Monster> GetOneAliveMonser() {
        const Handle<Monster> self = this;
        // A copy, so that removing itself does not strike this monster from the room's own list.
        auto others = Rome->MonstersBehaviour->MonstersAliveList;
        std::erase(others, self);
        return others.empty() ? self : MyTools::GetOneRandomElement(others);
    }

    Handle<RotateLaser> _rotateLaser;
};

void BuildLaser(ObjectRef object) {
    object->SetLocalPosition(InFront);
    object->Add<LineRenderer>()->Sprite = "monster_rush_beam";
    object->Add<SpriteRenderer>("rotateLaserHead");
    GameObject::Create("target", object)->Add<SpriteRenderer>("lineMonsterTargetPng");
    const ObjectRef head = GameObject::Create("headTarget", object);
    head->SetLocalScale(HeadScale);
    AddAnimatedSprite(head, "rotateLaserHead", "Shot");
    // Added last, since OnCreate looks up the line renderer and, by name, both children.
    object->Add<RotateLaser>();
}

void Register() {
    RegisterKindTemplate(LineKind, "Rush");
    RegisterTemplates({{LaserPath, BuildLaser}});
}

}  // namespace

const MonsterKind LineKind{"rush", 7, "monsterRush", 0.45f, CreateKind<LineMonster>, Register};

}  // namespace Tessimar
