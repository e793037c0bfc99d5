/*
 * Runs the eye's beam and the darkness it brings. The skill switches the beam on and off through
 * EyeLaserCtrl; while it is on, OnUpdate casts a ray along the owner's heading each frame, and
 * SetLineRender widens the beam and draws it to the first thing that stops it. When that is the
 * role, TryToBlind darkens the shared camera mask and restarts its timer. InitLaser can fit the
 * same beam to another monster, and must run before that monster uses its EyeLaserCtrl.
 */
#include "monsters/kinds/eye.h"

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "items/item.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster_ctrl.h"
#include "monsters/core/monster_parts.h"
#include "monsters/core/ordinary_monster.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr const char *LaserPath = "Ef/_Prefab/EyeLaser", *LaserHeadPath = "Ef/_Prefab/LaserHead";

// Widths are shares of the beam's full thickness.
constexpr float WideningSpeed = 1.5f, BlindingWidth = 0.9f, FullWidth = 1;
constexpr float BeamThickness = 0.2f, BeamDepth = 2.6f, HeadDepth = 0.5f;

// The ray starts outside the eye's own trigger. Looking up, the beam climbs onto the face of the wall.
constexpr float RayStart = 0.16f, RayLength = 100, UpwardOverlap = 0.06f;

constexpr Vec3 MaskScale{30, 30, 1};
constexpr float DarkenDelay = 0.2f, DarkenTime = 0.3f, ClearTime = 1;

// The mask is scaled to nothing once the fade is over, not before, so the darkness clears
// gradually.
void ResumeColorAlpha(ObjectRef mask) {
    mask->Get<SpriteRenderer>()->Tweens().Fade(0, ClearTime).OnComplete([mask] { mask->SetLocalScale(0); });
}

// The mask's one timer restarts with every frame of contact, whichever eye is looking.
void ChangeColorAlpha(ObjectRef mask, float resumeTime) {
    // No live timer means the mask is clear or clearing, so its fade is replaced by a new
    // darkening. While the timer lives the fade is left alone; restarting it each frame would
    // renew its 0.2 second delay, and the screen would never darken.
    if (!mask->Tweens().IsAnyAlive()) {
        const RendererTweens shade = mask->Get<SpriteRenderer>()->Tweens();
        shade.Kill();
        shade.Fade(1, DarkenTime).Delay(DarkenDelay);
        mask->SetLocalScale(MaskScale);
    }
    mask->Tweens().Kill();
    mask->After(resumeTime, [mask] { ResumeColorAlpha(mask); });
}

class EyeMonster final : public SkilledMonster {
public:
    explicit EyeMonster(const MonsterSite& site) : SkilledMonster(EyeKind, site, EyeMonsterName) {
        StartWithSkill<RandomMoveBehaviour>("MonsterEatIdle");
        InitLaser(this);
    }

private:
    void Cast() override { EyeLaserCtrl->BeginLaser(); }
    void EndSkill_0() override { EyeLaserCtrl->EndLaser(); }
};

void BuildLaser(ObjectRef object) {
    object->SetLocalPosition({0, 0, BeamDepth});
    object->Add<LineRenderer>()->Sprite = "monster_eye_beam";
    object->Add<EyeLaserCtrl>();
}

void Register() {
    RegisterKindTemplate(EyeKind, "Eye", [](ObjectRef object) {
        object->Get<monsterCtrl>()->ShadowGameObject = object->RequireChild("shadow");
    });
    RegisterTemplates({
        {LaserPath, BuildLaser},
        {LaserHeadPath, [](ObjectRef object) { AddAnimatedSprite(object, "monster_eye_spot", "Shot"); }},
    });
}

// How far the beam runs before it leaves the room, through a gap in its walls, to run on over the interface.
float ReachInside(const Bounds& room, Vec2 from, Vec2 direction) {
    // The nearer wall along the two axes wins: from (2, 1) heading (1, 0) in a room ending at x 5,
    // the reach is 3. An axis without movement is skipped, which avoids dividing by zero, and a
    // start beyond the wall gives 0.
    float reach = RayLength;
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] > 0) reach = std::min(reach, (room.Max[axis] - from[axis]) / direction[axis]);
        if (direction[axis] < 0) reach = std::min(reach, (room.Min[axis] - from[axis]) / direction[axis]);
    }
    return std::max(reach, 0.0f);
}

}  // namespace

const MonsterKind EyeKind{"eye", 3, "monsterEye", 0.35f, CreateKind<EyeMonster>, Register};

void Monster::InitLaser(Handle<Monster> monster) {
    monster->SfxLaserAudioSource = monster->GameObject->Add<AudioSource>();
    monster->SfxLaserAudioSource->Clip = AudioManager::GetInstance().GetSoundClip("sfx_laser");
    monster->EyeLaserCtrl = Instantiate(LaserPath, monster->GameObject)->Get<Tessimar::EyeLaserCtrl>();
    // Set before Init, which hangs the laser head on this monster's object.
    monster->EyeLaserCtrl->Monster = monster;
    monster->EyeLaserCtrl->Init();
}

void Monster::DisplaySkill(Handle<Monster> monster) {
    AudioManager::GetInstance().PlaySoundSource(monster->SfxLaserAudioSource);
}

void EyeLaserCtrl::Init() {
    _laserHeadGameObject = Instantiate(LaserHeadPath, Monster->GameObject);
    _laserHeadGameObject->SetActive(false);
}

void EyeLaserCtrl::SetIsLaser(bool isLaser) {
    // Asking for the present state changes nothing, so a beam can be re-aimed while lit without
    // starting again from zero width.
    if (isLaser == _isLaser) return;
    _isLaser = isLaser;
    _width = 0;
    Object->Get<LineRenderer>()->Points.clear();
    _laserHeadGameObject->SetActive(false);
}

void EyeLaserCtrl::BeginLaser() {
    SetIsLaser(true);
    Monster->Animator->Play("MonsterEye");
}

void EyeLaserCtrl::EndLaser() {
    SetIsLaser(false);
    Monster->Animator->Play("MonsterEatIdle");
}

void EyeLaserCtrl::SetLaserDirection(Vec2 direction) {
    _direction = direction;
    SetIsLaser(true);
}

void EyeLaserCtrl::OnUpdate() {
    if (!_isLaser) return;
    // A standing owner keeps its last heading; a beam that has never had one is not drawn.
    if (Monster->MoveDirection != Vec2(0)) _direction = Monster->MoveDirection;
    if (_direction == Vec2(0)) return;

    const Vec2 origin = Vec2(Monster->GameObject->Position()) + _direction * RayStart;
    const float reach = ReachInside(Monster->Rome->Area(), origin, _direction);
    for (const RayHit& hit : Contacts::CastRay(origin, _direction, reach)) {
        const bool isRole = hit.Object == Game().RoleGameObject;
        // The beam passes over hits that neither block nor hurt; the role, an obstacle or a body
        // tagged Hurts ends it.
        if (!isRole && !IsObstacle(hit.Object) && hit.Object->Tag() != MonsterTag::Hurts) continue;
        SetLineRender(hit.Point + Vec2(0, _direction.y > 0 ? UpwardOverlap : 0));
        // Called after SetLineRender, so the width tested there already includes this frame's
        // growth.
        if (isRole) TryToBlind();
        return;
    }
    SetLineRender(origin + _direction * reach);
}

void EyeLaserCtrl::SetLineRender(Vec2 end) {
    // At 1.5 a second the beam can blind after 0.6 seconds and is full after about 0.67, when the
    // head appears.
    _width = glm::min(_width + Time::Delta() * WideningSpeed, FullWidth);
    const auto line = Object->Get<LineRenderer>();
    line->StartWidth = line->EndWidth = _width * BeamThickness;
    line->Points = {Monster->GameObject->Position(), Vec3(end, 0)};
    _laserHeadGameObject->SetActive(_width >= FullWidth);
    _laserHeadGameObject->SetPosition(Vec3(end, HeadDepth));
}

void EyeLaserCtrl::TryToBlind() {
    const LastItemManager& carried = *Game().LastItemManager;
    const ObjectRef mask = Game().CameraMastGameObject;
    if (!carried.CanLightEye || carried.IsHaveShield || _width < BlindingWidth || !mask) return;
    Game().CastSkillMonster = Monster;
    ChangeColorAlpha(mask, carried.EyeBlindTime);
    Item::AddUnlockTimes("glass");
}

}  // namespace Tessimar
