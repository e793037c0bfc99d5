/*
 * Moves the loose parts, strings the chains between them and fires both kinds of shot. PuppetBoss
 * shows a part, sends it off, calls it back and polls isArrive, which AfterArriveCenterBlock sets.
 * The head hangs more work on its walk: Move counts the steps to the next volley, and OnArrive
 * compares the cell with the corners that MoveToTarget collected. The sword runs on a chain of
 * timers, from RepeatShoot to shoot and back, until it is stopped or PerShootDoSthAction returns
 * false.
 */
#include "monsters/bosses/puppet_limbs.h"

#include <cmath>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/object_pool.h"
#include "core/tools/my_tools.h"
#include "monsters/bosses/puppet.h"
#include "monsters/core/monster_parts.h"
#include "player/stats/heart_system.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

// The three points are Offset, SpreadOffset and ReturnOffset, then the seconds per cell. The
// heart, for one, is made at the centre, glides to (1, 0) and walks back to (0, 0). The five
// spread cells differ from each other, and so do the five return cells, so no two parts are sent
// to the same place.
constexpr PuppetLimbLayout HeartLayout{"puppetHeart", "heartOfPuppet", {0, 0}, {1, 0}, {0, 0}, 0.4f};
constexpr PuppetLimbLayout LeftHandLayout{"puppetLeftHand", "leftHand", {0, -1}, {1, -1}, {0, -1}, 0.3f};
constexpr PuppetLimbLayout RightHandLayout{"puppetRightHand", "rightHand", {0, 1}, {1, 1}, {0, 1}, 0.3f};
constexpr PuppetLimbLayout HeadLayout{"puppetHead", "head", {1, 0}, {2, 0}, {1, 0}, 0.4f};
constexpr PuppetLimbLayout LegLayout{"puppetLeg", "leg", {-1, 0}, {-1, 0}, {-2, 0}, 0.2f};

// About a cell across, so that the sword's unled shots find the heart; the other parts keep to their own cells.
constexpr float HeartRadius = 0.15f, LimbRadius = 0.11f, LinkRadius = 0.035f;
// Between the parts at Depth and the assembled heart at Depth + 0.1.
constexpr float LinkDepth = Monster::Depth + 0.05f;

constexpr const char* SwordShotPath = "bloodBulite";
constexpr const char* HeadShotPath = "bloodBuliteOfPupet";
constexpr int VolleyCells = 20;
// A diagonal is about 1.41 times as long as a straight way over the same number of cells, so its
// flight takes 1.4 times as long and the speeds nearly match.
constexpr float DiagonalStretch = 1.4f;
constexpr Point Diagonals[] = {Steps::Up + Steps::Left, Steps::Up + Steps::Right, Steps::Down + Steps::Left,
                               Steps::Down + Steps::Right};

// A step before a volley the head swells, so that the role can see it coming.
constexpr int WarningSteps = 1;

// Without a boss to aim at, the sword fires this way.
constexpr Vec2 FixedAim{1, 0.25f};
constexpr float BodyAimRise = 0.25f;
// Heading 0 plus 270 is the same angle as -90, so the sword rests as if its target lay along the x
// axis.
constexpr float SwordRest = -90, SwordTurn = 270;

// In degrees from the x axis. Shots are drawn pointing up, and so turn a quarter less.
float Heading(Vec2 way) {
    // Straight up, (0, 1), gives 90, and a shot then turns by 90 - 90 = 0.
    return Degrees(std::atan2(way.y, way.x));
}

bool RoleHasBlood() {
    return Game().HeartSystem && Game().HeartSystem->GetBloodNum() > 0;
}

void BuildLimb(ObjectRef object, Sprite sprite, const std::string& controller) {
    BuildCreature(object, sprite, controller, "puppetLimbs", LimbRadius);
}

void BuildLink(ObjectRef object) {
    object->SetTag("puppetLimbs");
    object->Add<SpriteRenderer>("puppet_link");
    object->Add<CircleCollider>(LinkRadius);
}

void BuildSwordShot(ObjectRef object) {
    // This shot gets no controller, unlike the head's; the code here ends it when its glide is
    // over.
    object->SetTag(MonsterTag::Deadly);
    object->Add<SpriteRenderer>("blood_sword_shot");
    object->Add<CircleCollider>(ShotRadius);
}

void BuildHeadShot(ObjectRef object) {
    AddAnimatedSprite(object, "puppet_shot", "Shot");
    object->Add<CircleCollider>(ShotRadius);
    object->Add<bloodBuliteOfPupetCtrl>();
}

}  // namespace

// PuppetBoss must have worked out its static positions before this runs, since the value handed in
// is kept for the whole fight. The cells are taken from the map's centre, not from the cell of the
// site.
PuppetLimb::PuppetLimb(const PuppetLimbLayout& layout, const MonsterSite& centre, Vec3 assembledPosition)
    : RecalledWalker<StepWalker>(layout.Id, MonsterSite::At(centre.Map->Centre() + layout.Offset, centre.Rome),
                                 layout.PerBlockTime),
      SpreadCell(centre.Map->Centre() + layout.SpreadOffset),
      ReturnCell(centre.Map->Centre() + layout.ReturnOffset),
      AssembledPosition(assembledPosition) {
    IsBossMonster = true;
    GenerateGameObject(layout.Template, centre.Parent);
    GameObject->SetPosition(assembledPosition);
    GameObject->SetActive(false);
}

void PuppetLimb::Die() {
    // A second call does nothing, so ClearArena may call this for a part that has already gone.
    if (isAlive) Vanish();
}

void PuppetLimb::AfterArriveCenterBlock() {
    // FnCheckIsAllLimbsArrive polls this flag; BreakLimbs and CombineLimbs clear it.
    isArrive = true;
    // Undoes the mirroring from the walk, so that the part glides into the whole figure the right
    // way round.
    SpriteRenderer->FlipX = false;
}

HeartOfPuppet::HeartOfPuppet(const MonsterSite& site) : PuppetLimb(HeartLayout, site, PuppetBoss::heartVector3) {
    IsFlip = false;
}

LeftHandOfPuppet::LeftHandOfPuppet(const MonsterSite& site)
    : PuppetLimb(LeftHandLayout, site, PuppetBoss::leftHandVector3) {}

RightHandOfPuppet::RightHandOfPuppet(const MonsterSite& site)
    : PuppetLimb(RightHandLayout, site, PuppetBoss::rightHandVector3) {}

LegOfPuppet::LegOfPuppet(const MonsterSite& site) : PuppetLimb(LegLayout, site, PuppetBoss::legVector3) {}

HeadOfPuppet::HeadOfPuppet(const MonsterSite& site) : PuppetLimb(HeadLayout, site, PuppetBoss::headVector3) {
    AudioManager& audio = AudioManager::GetInstance();
    SfxLaserAudioSource = GameObject->Add<AudioSource>();
    SfxLaserAudioSource->Clip = audio.GetSoundClip("sfx_laser");
    SfxLaserAudioSource->Loops = false;
    // The volume is read once here, so this code does not follow a later change of the setting.
    SfxLaserAudioSource->SetVolume(audio.SoundVolume());
}

// From 6, six steps count 5, 4, 3, 2, 1, 0: the head swells at 1 and fires at 0. The count is put
// back on the field itself, without a second pass through this method, and it carries over from
// one break to the next.
void HeadOfPuppet::SetBlockNumPerShoot(int steps) {
    blockNumPerShoot = steps;
    if (steps == WarningSteps) Animator->Restart("charge");
    if (steps > 0) return;
    ShootBlood();
    blockNumPerShoot = maxBlockNumPerShoot;
}

void HeadOfPuppet::Move(ObjectRef seftGameObject, Handle<Block> targetBlock, float perBlockTime) {
    // Counted before the step begins, so a volley leaves from the cell the head is about to quit.
    SetBlockNumPerShoot(blockNumPerShoot - 1);
    PuppetLimb::Move(seftGameObject, targetBlock, perBlockTime);
}

void HeadOfPuppet::ShootBlood() {
    PlaySfx("sfx_boss_shoot");
    Animator->Restart("spit");
    const Vec3 from = GameObject->Position();
    // 20 cells at 0.3 seconds each make 6 seconds; a diagonal shot takes 6 * 1.4 = 8.4.
    const float straightTime = VolleyCells * buliteSpeedPerBlockTime;
    const auto send = [&](Point step, float seconds) {
        const ObjectRef shot = ObjectPool::GetInstance().GetObeject(HeadShotPath, from, Rome->RomeGameObject);
        // A shot from the pool may still carry the glide of its last flight, which would pull
        // against the new one.
        shot->Tweens().Kill();
        const Vec2 way = Vec2(step.X, step.Y) * float(VolleyCells) * CellPitch;
        shot->SetRotation(Heading(way) - 90);
        // Nothing is hung on the end of this glide; bloodBuliteOfPupetCtrl removes the shot when
        // it meets the role or an obstacle.
        shot->Tweens().Move(from + Vec3(way, 0), seconds);
    };
    for (const Point step : Steps::Sides) send(step, straightTime);
    for (const Point step : Diagonals) send(step, straightTime * DiagonalStretch);
}

void HeadOfPuppet::MoveToTarget() {
    // Once the head is recalled or gathered, this returns before it plans a road.
    if (!isAlive || !IsAutoMoveToTarget) return;
    PuppetLimb::MoveToTarget();
    std::vector<Point> road;
    // The road may begin with the next cell. The head's own cell is put in front, so that a turn
    // at that first cell is noticed too.
    if (!RoadList.empty() && RoadList.front()->GetPoint() != NowPoint()) road.push_back(NowPoint());
    for (const Handle<Block>& block : RoadList) road.push_back(block->GetPoint());
    turnBlockList = GetTurnBlockList(road);
}

// Compares each step with the one before and keeps the cell between two that differ. The road
// (0,0), (0,1), (0,2), (1,2), (2,2) gives (0,0), (0,2), (2,2); an empty road gives an empty list.
std::vector<Point> HeadOfPuppet::GetTurnBlockList(const std::vector<Point>& organBlockList) {
    std::vector<Point> turns;
    if (organBlockList.empty()) return turns;
    turns.push_back(organBlockList.front());
    if (organBlockList.size() > 1) {
        Point direction = organBlockList[1] - organBlockList[0];
        for (std::size_t i = 2; i < organBlockList.size(); ++i) {
            const Point step = organBlockList[i] - organBlockList[i - 1];
            if (step == direction) continue;
            turns.push_back(organBlockList[i - 1]);
            direction = step;
        }
    }
    // On a road of one cell the first cell is also the last, and is listed once.
    if (turns.back() != organBlockList.back()) turns.push_back(organBlockList.back());
    return turns;
}

void HeadOfPuppet::OnArrive() {
    CastLightSkill(NowPoint());
}

// The laser sounds at each corner of the road, but not where the road begins or ends.
void HeadOfPuppet::CastLightSkill(Point cell) {
    if (turnBlockList.empty() || IsArrest || !isAlive) return;
    const auto found = std::ranges::find(turnBlockList, cell);
    // A straight road lists just its two ends, so it stays silent.
    if (found == turnBlockList.end() || found == turnBlockList.begin() || found + 1 == turnBlockList.end()) return;
    DisplaySkill(this);
}

void bloodSwordCtrl::OnStart() {
    // The first shot comes after one RepeateTime, not at once.
    RepeatShoot();
    Object->SetRotation(SwordRest);
}

// The shots go for the heart while it is out, and else for a point a little above the body's feet.
Vec3 bloodSwordCtrl::AimPoint() const {
    if (PuppetBoss->IsHeartOut()) return PuppetBoss->heartOfPuppet->GameObject->Position();
    return PuppetBoss->GameObject->Position() + Vec3(0, BodyAimRise, 0);
}

void bloodSwordCtrl::OnUpdate() {
    // Without a boss the sword keeps the angle it has.
    if (!PuppetBoss) return;
    const Vec3 there =
        (PuppetBoss->IsHeartOut() ? PuppetBoss->heartOfPuppet->GameObject : PuppetBoss->GameObject)->Position();
    Object->SetRotation(Heading(Vec2(there - Object->Position())) + SwordTurn);
}

// A timer on the sword, so that it pauses with the room.
void bloodSwordCtrl::RepeatShoot() {
    Object->After(RepeateTime, [this] { shoot(); });
}

void bloodSwordCtrl::shoot() {
    // Returning here sets no new timer, so the chain ends: clearing IsStop later does not revive
    // it without a call to RepeatShoot.
    if (IsStop || !Game().NowRome) return;

    // A role that has just paid its last heart lies behind the death panel: the sword waits for the revive.
    if (!RoleHasBlood()) return RepeatShoot();

    // The shot starts one unit further back than the sword, so that the sword is drawn over it.
    const Vec3 from = Object->Position();
    const ObjectRef shot =
        ObjectPool::GetInstance().GetObeject(SwordShotPath, from + Vec3(0, 0, 1), Game().NowRome->RomeGameObject);
    shot->Tweens().Kill();
    const Vec2 way = PuppetBoss ? glm::normalize(Vec2(AimPoint() - from)) : glm::normalize(FixedAim);
    shot->SetRotation(Heading(way) - 90);
    // 30 units in 6 seconds, an even 5 units a second.
    shot->Tweens()
        .Move(shot->Position() + Vec3(way * _maxMoveDistace, 0), OneShootUseTime)
        .Ease(Ease::Linear)
        .OnComplete([shot] { MyTools::KillGameObject(shot); });
    // The payment comes after the shot has left, so a refusal stops the next one, not this one.
    // With no action set, the sword fires on for free.
    if (!PerShootDoSthAction || PerShootDoSthAction()) RepeatShoot();
}

void bloodBuliteOfPupetCtrl::OnTriggerEnter(ObjectRef other) {
    const bool isRole = other->Tag() == MonsterTag::Role;
    // Anything but the role or an obstacle is flown through, other monsters included.
    if (!isRole && !IsObstacle(other)) return;
    if (isRole && Game().HeartSystem)
        for (int i = 0; i < MinnusBloodNum; ++i) Game().HeartSystem->MinusOneBlood();
    // The glide is stopped first, so that it does not go on moving a shot that has been taken
    // away.
    Object->Tweens().Kill();
    MyTools::KillGameObject(Object);
}

void puppetLimbsLinkCtrl::OnStart() {
    CreateLinkGameObjects();
}

void puppetLimbsLinkCtrl::CreateLinkGameObjects() {
    LinkGameObjectList.reserve(LinkNum);
    for (int i = 0; i < LinkNum; ++i)
        LinkGameObjectList.push_back(MyTools::CreateGameObject("linkPuppet", Vec3(0), AnotherGameObject));
}

void puppetLimbsLinkCtrl::OnUpdate() {
    SetLinkGameObjectPosition();
}

void puppetLimbsLinkCtrl::SetLinkGameObjectPosition() {
    // With no other end there is no line to lay the links on.
    if (!AnotherGameObject) return;
    const Vec2 own(Object->Position()), other(AnotherGameObject->Position());
    const float turn = Heading(other - own) + 90;
    for (std::size_t i = 0; i < LinkGameObjectList.size(); ++i) {
        // With 10 links the line is cut into 11 equal parts: the first link sits 1/11 of the way
        // from the other part and the last 10/11, so none lies on a part itself.
        const Vec2 at = other + float(i + 1) * (own - other) / float(LinkGameObjectList.size() + 1);
        // Placed in the world and not relative to the parent, so the motion of the part that
        // carries the links does not shift them.
        LinkGameObjectList[i]->SetPosition(Vec3(at, LinkDepth));
        LinkGameObjectList[i]->SetRotation(turn);
    }
}

void RegisterPuppetLimbTemplates() {
    RegisterTemplates({
        {HeartLayout.Template,
         [](ObjectRef object) { BuildCreature(object, "puppet_heart", "PuppetHeart", "puppetHeart", HeartRadius); }},
        {LeftHandLayout.Template,
         [](ObjectRef object) {
             BuildLimb(object, "puppet_hand", "PuppetHand");
             // One end of each pair carries the chain, here and on the head. CreateLimbs fetches
             // the component from these two and names the other ends, the right hand and the leg.
             object->Add<puppetLimbsLinkCtrl>();
         }},
        {RightHandLayout.Template, [](ObjectRef object) { BuildLimb(object, "puppet_hand", "PuppetHand"); }},
        {LegLayout.Template, [](ObjectRef object) { BuildLimb(object, "puppet_leg", "PuppetLeg"); }},
        {HeadLayout.Template,
         [](ObjectRef object) {
             BuildLimb(object, "puppet_head", "PuppetHead");
             object->Add<puppetLimbsLinkCtrl>();
         }},
        {"linkPuppet", BuildLink},
        {SwordShotPath, BuildSwordShot},
        {HeadShotPath, BuildHeadShot},
    });
}

}  // namespace Tessimar
