/*
 * Runs the flower's fight as a cycle of two phases. First the tentacles circle the room while
 * batches of buds grow, ripen and open into flowers that block their cells; then the flower
 * blooms, hides the tentacles and dashes at the role realRushNum times before it folds back and
 * starts again. Delays and tween callbacks pass control from step to step. Taking buds is what
 * wears the boss down. The static IsRushing links boss and tentacles: the boss sets it, and the
 * tentacles read it in their hit test.
 */
#include "monsters/bosses/flower.h"

#include <cmath>
#include <numbers>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "engine/process_state.h"
#include "items/item.h"
#include "items/kinds/books.h"
#include "monsters/core/monster_ctrl.h"
#include "monsters/core/monster_parts.h"
#include "player/stats/heart_system.h"
#include "world/cells/boss_cells.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr BossKind Flower{.Id = "flower",
                          .Template = "FlowerBoss",
                          .Trophy = "boss_flower_leave",
                          .Portrait = "FlowerFace",
                          .IsBossMonster = false,
                          .DyingScale = 1};

// The body that dashes, and the flowers it clears on its way, are about a cell across.
constexpr Vec2 BodySize{0.26f, 0.26f};
constexpr float TentacleRadius = 0.07f;

// Where the tentacles wait around the flower, and how much nearer than the cells they circle.
constexpr Vec3 TentacleStarts[] = {{0, 0.02f, 0.5f}, {-0.02f, 0, 0.5f}, {0, -0.02f, 0.5f}, {0.02f, 0, 0.5f}};
constexpr float LoopNearer = 2.5f;
constexpr int LoopPointNum = 8;

constexpr float BudBatchStart = 0.1f;
constexpr int BudGrowDelays = 5;
constexpr float BudGrowStep = 0.1f, BudGrowTime = 0.5f;
constexpr float RipenShares[] = {0.5f, 0.75f};

constexpr float OpenTurn = 359, OpenTurnTime = 2;
constexpr float RootShotShare = 1.5f;
constexpr float TargetNearer = 2, TargetGrowTime = 0.7f;
constexpr float HurtFlashTime = 0.2f, HurtShake = 0.08f;
constexpr int HurtVibrato = 10;

// The root line.
constexpr int RootPointNum = 10;
constexpr float RootWidth = 0.08f;
constexpr Vec3 HeadTip{0, 0.05f, 0};

void BuildFlower(ObjectRef object) {
    object->SetTag("flowerBoss");
    AddAnimatedSprite(object, "flower_boss", "Flower");
    AddShadow(object, 1.6f);
    object->Add<BoxCollider>(BodySize);
    object->Add<monsterCtrl>();
}

void BuildTentacle(ObjectRef object) {
    object->SetTag("flowerPart");
    AddAnimatedSprite(object, "flower_tentacle", "FlowerTentacle");
    object->Add<CircleCollider>(TentacleRadius);
    object->Add<PartFlowerCtrl>();
    GameObject::Create("FlowerRootHeadTarget", object)->SetLocalPosition(HeadTip);

    // The sting, drawn as far as it reaches.
    const ObjectRef sting = GameObject::Create("sting", object);
    // Centred half a reach beyond the tip, so the picture covers the same stretch as the extra
    // HeadReach of the head's ray in HitTest.
    sting->SetLocalPosition({0, HeadTip.y + PartFlowerCtrl::HeadReach / 2, -0.01f});
    sting->Add<SpriteRenderer>("flower_sting");
}

void BuildRoot(ObjectRef object) {
    const auto line = object->Add<LineRenderer>(RootWidth);
    line->Sprite = "flower_root";
}

Vec3 AtDepth(Vec2 place, float z) {
    return {place, z};
}

}  // namespace

FlowerBoss::FlowerBoss(const MonsterSite& site)
    : Boss(Flower, {site.Y / 2, site.X / 2, site.Parent, site.Map, site.Rome}) {
    // Static, so it outlives a flower: a new one must not start with what the last one left.
    IsRushing = false;
    IsRandom = false;
    // Indices 0 to 3 hold smallFlower1 to smallFlower4: the bud, two riper stages and the open
    // flower.
    for (int stage = 1; stage <= 4; ++stage) _smallFlowerSpriteList.emplace_back("smallFlower" + std::to_string(stage));
    animator = Animator;
    _bossBoxCollider2D = GameObject->Get<BoxCollider>();
    _bossBoxCollider2D->SetEnabled(false);
    for (const Vec3& start : TentacleStarts) {
        const ObjectRef part = MyTools::CreateGameObjectOnLocalPosition("partFlower", start, GameObject);
        part->Get<PartFlowerCtrl>()->ParentFlowerGameObject = GameObject;
        partFlowerGameObjectList.push_back(part);
    }
    CreateSequencePositonList();
    CreatBossBloodBar(allFlowerBallNum, allFlowerBallNum);
}

// The life of the boss is the number of buds still to be taken. At zero or below the death begins,
// and it goes on by itself after this returns.
void FlowerBoss::SetAllFlowerBallNum(int balls) {
    if (balls <= 0) Die();
    allFlowerBallNum = balls;
}

// A ring two cells inside the walls, counter-clockwise from the top middle.
void FlowerBoss::CreateSequencePositonList() {
    // Points are row first, then column. With 11 rows and 13 columns the ring starts at (8, 6),
    // goes to (8, 2), (5, 2) and (2, 2), and comes round to (8, 10). Even indices are the middles
    // of the four sides, which BeginAllMove relies on.
    const int rows = Map->MaxNumY, columns = Map->MaxNumX;
    const Point ring[LoopPointNum] = {
        {rows - 3, columns / 2}, {rows - 3, 2},    {rows / 2, 2},           {2, 2},
        {2, columns / 2},        {2, columns - 3}, {rows / 2, columns - 3}, {rows - 3, columns - 3}};
    for (const Point cell : ring)
        sequencePositionList.push_back(Rome->GetBlockPositionByPoint(cell) - Vec3(0, 0, LoopNearer));
}

void FlowerBoss::MoveToTarget() {
    if (isAlive && !IsDying()) BeginAllMove();
}

// Tentacle k starts at ring point 2k, so the four of them take the middles of the four sides and
// stay evenly spread, all moving at the same pace.
void FlowerBoss::BeginAllMove() {
    _allMoveSequenceList.clear();
    for (int k = 0; k < std::ssize(partFlowerGameObjectList); ++k)
        BeginOneMove(partFlowerGameObjectList[k], 2 * k, moveCircleNum);

    const float firstBatch = oneMoveDelayTime + centerToWallTime + BudBatchStart;
    for (int batch = 0; batch < moveCircleNum; ++batch)
        GameObject->After(firstBatch + batch * oneCircleTime, [this] { CreateBallFlowers(createFlowerBallNum); });
    // The tentacles are home 0.1 seconds earlier. The last batch, laid one circle before the end,
    // has by then been open for centerToWallTime.
    GameObject->After(oneMoveDelayTime + oneCircleTime * moveCircleNum + 2 * centerToWallTime + BudBatchStart,
                      [this] { FlowerBloom(); });
}

void FlowerBoss::BeginOneMove(ObjectRef part, int firstPoint, int circles) {
    const float stepTime = oneCircleTime / LoopPointNum;
    const Sequence path(part);
    path.AppendInterval(oneMoveDelayTime);
    path.Append(part->Tweens().Move(sequencePositionList[firstPoint], centerToWallTime).Ease(Ease::Linear));
    // Eight steps make a circle and the modulo wraps the ring: from point 6 a tentacle goes to 7,
    // 0, 1 and so on, and is back on 6 after its last step.
    for (int step = 1; step <= circles * LoopPointNum; ++step) {
        const Vec3 next = sequencePositionList[(firstPoint + step) % LoopPointNum];
        path.Append(part->Tweens().Move(next, stepTime).Ease(Ease::Linear));
    }
    // The position is read now, while the path is being built, so this leads back to where the
    // tentacle stood before it set out.
    path.Append(part->Tweens().Move(part->Position(), centerToWallTime).Ease(Ease::Linear));
    _allMoveSequenceList.push_back(path);
}

void FlowerBoss::CreateBallFlowers(int n) {
    // The batches are timed ahead in BeginAllMove, so one can still fall due after the death has
    // begun.
    if (IsDying()) return;
    for (const Point cell : MyTools::GetListRandomElement(Map->realEmptyPointsList, n)) {
        const Handle<Block> block = LayOnCell(cell, _smallFlowerSpriteList[0]);
        block->SetBehaviour<FlowerBallEnterBehaviour>([this, block] { TakeFlowerBall(block); });
        FlowerBallBlockList.push_back(block);

        const ObjectRef bud = block->Object;
        bud->SetLocalScale(Vec3(0));
        bud->Tweens().Scale(1, BudGrowTime).Delay(BudGrowStep * Random::Range(0, BudGrowDelays));
        for (int stage = 0; stage < std::ssize(RipenShares); ++stage)
            bud->After(oneCircleTime * RipenShares[stage], [this, block, stage] {
                block->GetSpriteRenderer()->Sprite = _smallFlowerSpriteList[stage + 1];
            });
        bud->After(oneCircleTime, [this, block] { OpenFlowerBall(block); });
    }
}

// Turns a ripe bud into an obstacle. The new behaviour replaces the one that led to
// TakeFlowerBall, and smallFlowerCtrl gets the block and the boss so that a dash can clear the
// cell again.
void FlowerBoss::OpenFlowerBall(Handle<Block> block) {
    block->GetSpriteRenderer()->Sprite = _smallFlowerSpriteList[3];
    block->Object->SetActive(true);
    block->SetBehaviour<FlowerEnterBehaviour>();
    block->SetPassable(false);
    const auto flower = block->Object->Add<smallFlowerCtrl>();
    flower->Block = block;
    flower->FlowerBoss = this;
    block->Object->Tweens()
        .Rotate(block->Object->LocalRotation() + OpenTurn, OpenTurnTime)
        .Ease(Ease::Linear)
        .Loops(Endless);
    std::erase(FlowerBallBlockList, block);
    FlowerBlockList.push_back(block);
}

void FlowerBoss::TakeFlowerBall(Handle<Block> block) {
    std::erase(FlowerBallBlockList, block);
    // Buds still in the room may be taken while the boss is dying; the count must not sink below
    // zero, nor the bar lose another point.
    if (allFlowerBallNum <= 0) return;
    SetAllFlowerBallNum(allFlowerBallNum - 1);
    LoseBarPoint();
    ShakeEfForHurt();
}

void FlowerBoss::ShakeEfForHurt() {
    sequence.Kill();
    const auto tint = SpriteRenderer->Tweens();
    sequence = Sequence(GameObject);
    sequence.Append(tint.Tint(Colors::Black, HurtFlashTime))
        .Join(GameObject->Tweens().Shake(Vec2(HurtShake), HurtFlashTime, HurtVibrato))
        .Append(tint.Tint(Colors::White, HurtFlashTime));
}

void FlowerBoss::FlowerBloom() {
    animator->Play("Flower_bloom");
    GameObject->After(_flowerBloomUseTime, [this] { BeginRush(); });
}

void FlowerBoss::BeginRush() {
    ShowParts(false);
    FreshColliderState(true);
    rushNum = realRushNum;
    AfterOneRush();
}

void FlowerBoss::AfterOneRush() {
    IsRushing = false;
    const ObjectRef root = partFlowerGameObjectList.front();
    root->SetActive(false);
    root->SetParent(GameObject);
    // Counts down before it compares: with realRushNum at 3 the values 2, 1 and 0 each bring a
    // dash, and -1 ends the series.
    if (--rushNum < 0) {
        animator->Play("Flower_bloom_back");
        GameObject->After(_flowerBloomUseTime, [this] { FlowerBloomBack(); });
    } else {
        GameObject->After(rushWaitTime, [this] { RootRush(); });
    }
}

void FlowerBoss::RootRush() {
    IsRushing = true;
    PlaySfx("sfx_thorn_out");
    const ObjectRef root = partFlowerGameObjectList.front();
    // Moved out to the room, or the flower would carry the root along when it dashes.
    root->SetParent(Rome->RomeGameObject);
    root->SetActive(true);
    // Fixed at launch: root, sign and dash all go to the cell the role stood on at this moment.
    const Vec3 target = AtDepth(Vec2(Rome->NowOnBlock->Position()), root->Position().z);
    root->Tweens().Move(target, RootShotShare * GetRushTime()).Ease(Ease::Linear).OnComplete([this, target] {
        OneRush(target);
    });

    const ObjectRef sign = MyTools::CreateGameObject(MyTools::PathOfEfPrefab + "boomTarget",
                                                     target - Vec3(0, 0, TargetNearer), Rome->RomeGameObject);
    sign->SetLocalScale(Vec3(0));
    sign->Tweens().Scale(1, TargetGrowTime).Ease(Ease::Linear).OnComplete([sign] { MyTools::KillGameObject(sign); });
}

// The role may have moved since the root left: the dash takes as long as the way to where it is now.
void FlowerBoss::OneRush(Vec3 target) {
    GameObject->Tweens().Move(AtDepth(Vec2(target), Depth), GetRushTime()).Ease(Ease::Linear).OnComplete([this] {
        AfterOneRush();
    });
}

// Measured to the role, not to the target. At a speed of 4, a role 6 units away gives 1.5 seconds
// for the dash and 2.25 for the root; if the role is within 2 units when the root lands, the dash
// takes half a second.
float FlowerBoss::GetRushTime() const {
    return glm::distance(Vec2(GameObject->Position()), Vec2(Rome->NowOnBlock->Position())) / rushSpeedPerSecond;
}

void FlowerBoss::FlowerBloomBack() {
    ShowParts(true);
    BeginAllMove();
    FreshColliderState(false);
}

void FlowerBoss::ShowParts(bool isShown) {
    for (const ObjectRef& part : partFlowerGameObjectList) part->SetActive(isShown);
}

// Body, buds and flowers switch together: on for the dashes, so that the body can run into open
// flowers, and off once the dashes are over.
void FlowerBoss::FreshColliderState(bool isOn) {
    _bossBoxCollider2D->SetEnabled(isOn);
    for (const auto* list : {&FlowerBlockList, &FlowerBallBlockList})
        for (const Handle<Block>& block : *list)
            if (const auto collider = block->GetBoxCollider()) collider->SetEnabled(isOn);
}

void FlowerBoss::ChangeFlowerBlockToEmpty(Handle<Block> block) {
    std::erase(FlowerBlockList, block);
    if (const auto flower = block->Object->Get<smallFlowerCtrl>()) flower->Remove();
    ChangeFlowerBallBlockToEmpty(block);
}

void FlowerBoss::ChangeFlowerBallBlockToEmpty(Handle<Block> block) {
    std::erase(FlowerBallBlockList, block);
    const ObjectRef object = block->Object;
    // Growth and the endless turn would otherwise go on changing the scale and rotation reset
    // below.
    object->Tweens().Kill();
    object->SetLocalRotation(0);
    object->SetLocalScale(Vec3(1));
    object->SetActive(false);
    block->GetSpriteRenderer()->Sprite = {};
    if (const auto collider = block->GetBoxCollider()) collider->SetEnabled(true);
    block->SetPassable(true);
    block->Vacate();
}

// A root in flight must not bring a dash, and no new cycle may start.
void FlowerBoss::OnDying() {
    IsRushing = false;
    for (const Sequence& path : std::exchange(_allMoveSequenceList, {})) path.Kill();
    for (const ObjectRef& part : partFlowerGameObjectList) part->Tweens().Kill();
    sequence.Kill();
    // The flash may have been killed halfway to black.
    SpriteRenderer->Tint = Colors::White;
}

void FlowerBoss::ClearArena() {
    CleanAllSmallFlowersAndBalls();
    ShowParts(false);
}

void FlowerBoss::CleanAllSmallFlowersAndBalls() {
    // Over copies, because the calls erase from the very lists being walked.
    for (const Handle<Block>& block : std::vector(FlowerBlockList)) ChangeFlowerBlockToEmpty(block);
    for (const Handle<Block>& block : std::vector(FlowerBallBlockList)) ChangeFlowerBallBlockToEmpty(block);
}

void FlowerBoss::AfterDeath() {
    Item::AddUnlockTimes(BookFlowerItem::ItemDataName);
}

// A sine wave along the line from start to end, faded by an envelope that is zero at the start and
// small near the end. Length 2 at 5 points a unit gives 10 points, the last at 1.8: the wave stops
// up to one spacing short of the end.
std::vector<Vec3> TentacleWave(Vec2 start, Vec2 end, float perUnitRadians, float perUnitPoints, float height,
                               float phase) {
    const Vec2 d = end - start;
    const float length = glm::length(d);
    const int n = static_cast<int>(std::ceil(length * perUnitPoints));
    // Also catches a length of zero, which the normalising and the division below could not take.
    if (n < 2) return {AtDepth(start, 0), AtDepth(end, 0)};
    const Vec2 side = glm::normalize(Vec2(-d.y, d.x));
    std::vector<Vec3> points;
    points.reserve(n);
    for (int i = 0; i < n; ++i) {
        const float s = static_cast<float>(i) / perUnitPoints, t = s / length;
        const float wave = std::sin(s * perUnitRadians + phase), envelope = std::sin(std::numbers::pi_v<float> * t);
        points.push_back(AtDepth(start + d * t + side * (wave * height * envelope), 0));
    }
    return points;
}

void PartFlowerCtrl::OnStart() {
    _flowerRootHeadTargetTransform = Object->RequireChild("FlowerRootHeadTarget");
    _rootGameObject = MyTools::CreateGameObjectOnLocalPosition("Boss/Flower/flowerRoot", Vec3(0), Object);
    _lineRenderer = _rootGameObject->Get<LineRenderer>();
    _lineRenderer->Points.assign(RootPointNum, Object->Position());
}

void PartFlowerCtrl::OnUpdate() {
    if (!ParentFlowerGameObject) return;
    std::vector<Vec3>& drawn = _lineRenderer->Points;
    if (drawn.size() >= 2) {
        const Vec2 first = Vec2(drawn[1] - drawn[0]);
        // Uses the points of the frame before. They lead towards the flower, and the added 90
        // degrees turn the head away from it: with the flower straight below, -90 + 90 leaves the
        // tentacle upright.
        if (first != Vec2(0)) Object->SetRotation(Degrees(std::atan2(first.y, first.x)) + 90);
    }
    drawn = TentacleWave(Vec2(Object->Position()), Vec2(ParentFlowerGameObject->Position()), WaveRadiansPerUnit,
                         WavePointsPerUnit, WaveHeight, static_cast<float>(Time::Now()));
    HitTest(drawn);
}

// A ray along every few points of the root, and one from its start past the head's tip.
void PartFlowerCtrl::HitTest(const std::vector<Vec3>& points) const {
    const int n = std::ssize(points), k = n / _perRayCastPointDistanceNum;
    if (n < _perRayCastPointDistanceNum) return;
    // The head's sting counts while the tentacles circle, not while the root shoots or the flower
    // dashes.
    if (!FlowerBoss::IsRushing) {
        const Vec2 tip = Vec2(_flowerRootHeadTargetTransform->Position());
        CastRay(Vec2(points[0]), tip, glm::distance(Vec2(points[0]), tip) + HeadReach);
    }
    for (int j = 1; j <= k; ++j) {
        const Vec2 from = Vec2(points[_perRayCastPointDistanceNum * (j - 1)]);
        // The last ray runs to the final point and takes up the remainder. Eleven points with a
        // step of 3 give rays 0 to 3, 3 to 6 and 6 to 10; with nine points, index 9 would lie past
        // the end.
        const Vec2 to = Vec2(j == k ? points.back() : points[_perRayCastPointDistanceNum * j]);
        CastRay(from, to, glm::distance(from, to));
    }
}

void PartFlowerCtrl::CastRay(Vec2 from, Vec2 to, float distance) const {
    if (to == from) return;
    for (const RayHit& hit : Contacts::CastRay(from, glm::normalize(to - from), distance))
        if (hit.Object->Tag() == _playerTag && Game().HeartSystem) Game().HeartSystem->MinusOneBlood();
}

// A dash clears the open flowers in its path. Buds do not carry this component yet, so the body
// passes over them.
void smallFlowerCtrl::OnTriggerEnter(ObjectRef other) {
    if (other->Tag() == "flowerBoss" && FlowerBoss && Block) FlowerBoss->ChangeFlowerBlockToEmpty(Block);
}

void RegisterFlowerTemplates() {
    RegisterTemplates({
        {Flower.Template, BuildFlower},
        {"partFlower", BuildTentacle},
        {"Boss/Flower/flowerRoot", BuildRoot},
    });
}

namespace {

const Engine::ProcessState::Restores restores(FlowerBoss::IsRushing);

}  // namespace

}  // namespace Tessimar
