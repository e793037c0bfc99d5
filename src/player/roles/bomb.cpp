/*
 * A bomb is dropped by the button, reads the carried items once when it starts, and then runs on
 * timers set on its own object: fuse, animation, blast, removal. The blast does two separate jobs.
 * Walls break once, from a list of cells, while rays are cast again in every update until the
 * object is destroyed, so monsters that walk into the flames later are hit too. The room is
 * remembered at the start, and all wall work goes through it.
 */
#include "player/roles/bomb.h"

#include "common/style/palette.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "items/components/shots.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster.h"
#include "monsters/core/monster_ctrl.h"
#include "player/controls/action_button.h"
#include "player/movement/camera.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "player/stats/counters.h"
#include "world/rooms/rome.h"

namespace Tessimar {

namespace {

constexpr float FuseTime = 1, CountTime = 0.33f;
// From the end of the fuse.
constexpr float ShakeDelay = 0.2f, BlastDelay = 0.5f;
// Counted from the drop, the fuse ends at 1 s, the camera shakes at 1.2 s and the blast starts at
// 1.5 s. The flames end at 1.7 s, or at 3.7 s with the blue pill.
constexpr float BlastTime = 0.2f, BluePillTime = 2;
constexpr float CountdownDepth = -8;
// In cells: a ray reaches to the far side of the last cell that it covers.
constexpr float RayReach = 1.5f;

// Both the controller and its monster may be missing, in which case the hit is ignored.
void KillMonsterOf(ObjectRef object) {
    const auto ctrl = object->Get<monsterCtrl>();
    if (ctrl && ctrl->thisMonster) ctrl->thisMonster->Die();
}

// A white heart inside the coloured flames, and a puff that outlasts them.
void AddBlastEffects(ObjectRef bomb) {
    constexpr float CoreScale = 0.62f;
    const ObjectRef core = GameObject::Create("core", bomb);
    core->SetLocalPosition({0, 0, -0.1f});
    core->SetLocalScale(CoreScale);
    core->Add<SpriteRenderer>(bomb->Get<SpriteRenderer>()->Sprite, Palette::Cream);

    // The smoke gets no parent, unlike the core, so destroying the bomb does not take it along. It
    // therefore needs a world position, and removes itself when its particles are done.
    const ObjectRef smoke = GameObject::Create("smoke");
    smoke->SetPosition(core->Position());
    smoke->Add<Particles>(ParticleStyle{.Sprite = "fx_puff",
                                        .StartColor = Palette::Cream,
                                        .Burst = 16,
                                        .Speed = {0.5f, 1.5f},
                                        .Size = {0.12f, 0.24f},
                                        .Drag = 3,
                                        .DestroyWhenDone = true});
}

// Turns a step around when it would lead to the room's rim.
int AwayFromRim(int from, int step, int size) {
    // With size 10, results from 2 to 8 are kept: from 8 a step of 1 would give 9, so -1 is
    // returned. A zero step stays zero.
    return from + step < 2 || from + step >= size - 1 ? -step : step;
}

}  // namespace

void BoomberButton::Skill() {
    DataManager& game = Game();
    if (!game.NowRome) return;
    if (game.BoomberNum() <= 0) return SkillBombEf("no_bomb");
    // A double drop still costs a single bomb, as the count is lowered once, before either is
    // created.
    game.ChangeBoom(-1);
    const auto drop = [&] { return MyTools::CreateGameObject("fireBoomber", Vec3(0), game.NowRome->RomeGameObject); };
    drop()->SetName("BoomberGameObject");
    // The flag has to be set before the new bomb's OnStart runs, because the cell is chosen there.
    if (game.LastItemManager->IsHaveDoubleBomb) drop()->Get<FireBoomber>()->IsAnotherBomb = true;
}

void BoomberButton::SkillBombEf(const std::string& term) {
    constexpr float RestScale = 2, PeakScale = 3;
    ShowCounterNotice(Game().BombImageRectTransform, Localization::Translate(term), RestScale, PeakScale);
}

void FireBoomber::CheckIsHaveBomb(int nowBombNum) {
    if (const auto picture = Game().BomberButtonImage) ShowUsable(picture, nowBombNum != 0);
}

// Fixes the bomb's reach, directions and flame time from the items held now; what the role picks
// up during the fuse no longer changes this bomb.
void FireBoomber::OnStart() {
    const DataManager& game = Game();
    const LastItemManager& carried = *game.LastItemManager;
    _rome = game.NowRome;
    _boomLastTime = BlastTime + (carried.IsHaveBluePill ? BluePillTime : 0);
    IshaveExtraPower = carried.IsHaveExtraPower;
    BoomberLevel = carried.IsHaveC3H5N3O9 ? 1 : 0;

    const Point cell = IsAnotherBomb ? ChooseNeighbourCell() : game.RoleSpeedSystem->MoveCtrl->GetNowPoint();
    ArrayX = cell.X;
    ArrayY = cell.Y;
    Object->SetLocalPosition({Vec2(ArrayX, ArrayY) * CellPitch, 0});
    Object->Get<SpriteRenderer>()->Tint = MyTools::GetOneRandomElement(game.ColorList);
    _countdown =
        MyTools::CreateGameObjectOnLocalPosition("BomberCountText", {0, 0, CountdownDepth}, Object)->Get<Text>();
    Object->After(FuseTime, [this] { BoomAnima(); });
}

// One of the eight around the role; the diagonal ones are twice as likely.
Point FireBoomber::ChooseNeighbourCell() const {
    // Range leaves out its upper bound, so one axis gets -1, 0 or 1 and the other always -1 or 1.
    // The step can thus never be (0, 0), the role's own cell.
    const int any = Random::Range(-1, 2), sure = Random::Range(0, 2) == 1 ? 1 : -1;
    const Point step = Random::Range(0, 2) == 1 ? Point(sure, any) : Point(any, sure);
    const Point role = _rome->NowOnBlock->GetPoint();
    const Handle<Map> map = _rome->GetMap();
    // Point takes the row first, hence Y before X here and in CellsToBreak.
    return role + Point(AwayFromRim(role.Y, step.Y, map->MaxNumY), AwayFromRim(role.X, step.X, map->MaxNumX));
}

void FireBoomber::OnUpdate() {
    CountDown();
    if (_isCastRay) CastRays();
}

// The prefab's own text stands until 0.33 s, then "2" until 0.66 s, "1" until 1 s, and nothing
// after that. The end of the fuse is tested first because the later test would also match it.
void FireBoomber::CountDown() {
    timeTiker += Time::Delta();
    if (timeTiker >= FuseTime)
        _countdown->SetContent("");
    else if (timeTiker >= CountTime)
        _countdown->SetContent(timeTiker < 2 * CountTime ? "2" : "1");
}

void FireBoomber::BoomAnima() {
    constexpr Vec2 Strength{0.3f};
    constexpr float ShakeTime = 0.2f;
    constexpr int Vibrato = 40;
    AudioManager::GetInstance().PlayNewSound(GameObject::Create("boomberBoomAudio", Object), "sfx_exp_boom");
    Object->After(ShakeDelay, [=] { CameraLerpFollow::ShakeCamera(Strength, ShakeTime, Vibrato); });
    Object->After(BlastDelay, [this] { Booming(); });
    // The name joins level and directions: level 1 with extra power plays "FireBoomberTwoX2".
    Object->Get<Animator>()->Play(
        fmt::format("FireBoomber{}{}", BoomberLevel == 0 ? "One" : "Two", IshaveExtraPower ? "X2" : ""));
}

void FireBoomber::Booming() {
    // From here on OnUpdate casts the rays; nothing resets the flag, so they last as long as the
    // object.
    _isCastRay = true;
    AddBlastEffects(Object);
    Object->After(_boomLastTime, [this] { Object->Destroy(); });
    const std::vector<Point> boomArrivePoint = CellsToBreak();
    for (const Point cell : boomArrivePoint) _rome->BlockAt(cell)->BlockBreak();
    // A second loop, so that the stones around each cell are refreshed only after all the walls
    // have been broken.
    for (const Point cell : boomArrivePoint)
        _rome->GetMap()->FreshPartStoneDisplay(_rome->BlockAt(cell)->GetFreshStoneBlocks());
}

std::vector<Point> FireBoomber::Directions() const {
    std::vector<Point> steps{Steps::Left, Steps::Right, Steps::Down, Steps::Up};
    if (IshaveExtraPower) steps.insert(steps.end(), std::begin(Steps::Diagonals), std::end(Steps::Diagonals));
    return steps;
}

// A near wall does not shield a far one, and the outer ring never breaks.
std::vector<Point> FireBoomber::CellsToBreak() const {
    // Starts with the bomb's own cell. Level 0 with four directions lists 1 + 4 cells, level 1
    // with eight lists 1 + 2 * 8 = 17, before the filter.
    std::vector<Point> cells{{ArrayY, ArrayX}};
    for (int distance = 1; distance <= BoomberLevel + 1; ++distance)
        for (const Point step : Directions())
            cells.emplace_back(ArrayY + step.Y * distance, ArrayX + step.X * distance);
    const auto& blocks = _rome->GetMap()->Blocks;
    // IsInterior must be asked first: it keeps cells outside the grid from being used as an index.
    // Enterable cells have no wall to break and are dropped as well.
    std::erase_if(cells, [&](Point cell) { return !blocks.IsInterior(cell) || blocks[cell]->IsEnterable(); });
    return cells;
}

void FireBoomber::CastRays() const {
    // Measured from the bomb's centre: 1.5 cells at level 0, 2.5 at level 1. The step is
    // normalized below, so diagonal rays are as long as straight ones.
    const float length = (static_cast<float>(BoomberLevel) + RayReach) * CellPitch;
    for (const Point step : Directions()) {
        const auto hits = Contacts::CastRay(Vec2(Object->Position()), Normalized(Vec2(step.X, step.Y)), length);
        for (const RayHit& hit : hits) {
            if (hit.Object->Tag() == "monster") KillMonsterOf(hit.Object);
            // A spider's body is a child object; the monster controller is looked up on its
            // parent.
            if (hit.Object->Tag() == "spiderBody") KillMonsterOf(hit.Object->Parent());
        }
        // Runs after the monsters along this ray have been dealt with, over the same list of hits.
        for (const RayHit& hit : hits)
            if (hit.Object->Tag() == "touchBomb") boomberBuliteCtrl::TouchBombBoomSelf(hit.Object);
    }
}

}  // namespace Tessimar
