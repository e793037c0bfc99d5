/*
 * Stages the rescue of a sleeping girl, won by giving hearts instead of dealing damage. Stepping
 * on the small circles lowers a shared count; once it is used up, the big circle pulls the role to
 * its middle and, after a charge, switches on SendBloodCtrl. That component turns hearts into
 * balls and flies them to the girl, and the balls that count lower the blood need until BeginSave
 * plays the waking and AfterSave frees her. If the girl is free already, a room hook replaces all
 * of this. For a role with a girl, both ways lead to LeaveForGood, which opens the exit.
 */
#include "monsters/bosses/new_lover_boss.h"

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/tools/my_tools.h"
#include "core/tools/vector_tool.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster_ctrl.h"
#include "monsters/core/monster_parts.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "player/roles/role_face.h"
#include "player/stats/heart_system.h"
#include "world/grid/map.h"
#include "world/rooms/monsters_behaviour.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr const char* SaveFolder = "Ef/_Prefab/SavePrefab/";
constexpr const char* GirlFolder = "Girl/_Prefab/";
constexpr const char* GirlTag = "girlMonster";

// The outer small circles lean in towards the middle column; the middle one and the sleeping girl sit a little low.
constexpr float SmallCircleInset = 0.09f, CircleLift = 0.04f;
constexpr Vec3 CrossOffset{-0.03f, 0.44f, -0.2f}, CircleWomanOffset{0, -0.07f, 0.1f};

// Trophies lie on their circle, in front of it.
constexpr Vec3 TrophyOffset{0, 0, -0.1f};
constexpr float TrophyShrinkTime = 0.8f;

// The waking: the spell breaks, the circle under her lights up, she stirs, and then she is free.
constexpr float CircleWomanDelay = 5.5f, WakeDelay = 2, FreeDelay = 6;

constexpr float GirlBlockTime = 0.6f;

// The row that the layout of circles and girl is counted from.
constexpr int LayoutRow = 2;

// A ball's flight: its size, the sway of its curve and its time.
constexpr float BallScaleMin = 1, BallScaleMax = 2, BallSway = 0.5f, BallTimeMin = 0.4f, BallTimeMax = 0.8f;
// 21 points make 20 equal steps, so the curve is sampled at 0, 0.05, 0.1 and so on up to exactly
// 1, with both ends included.
constexpr int BallPathPoints = 21;

// Small enough that only the role standing on a circle's own cell reaches it.
constexpr Vec2 CircleContactSize{0.2f};

// Where an interface object sits on the canvas, in the canvas's own units.
Vec2 OnCanvas(ObjectRef canvas, ObjectRef object) {
    // A missing object, or one without a rectangle, counts as the canvas origin, so a heart's
    // flight still has a start and an end.
    if (!object || !object->Rect()) return Vec2(0);
    return canvas->Rect()->ScreenToLocal(object->Rect()->ScreenBounds().Center());
}

std::string GfIdOfRole() {
    return Game().NowRoleFace ? Game().NowRoleFace->GetGfId() : "";
}

// The girl's flag is kept on the role's row of the progress file.
void SaveGfFree() {
    // Needs a role face. Both callers make sure of it by checking that GfIdOfRole is not empty,
    // since it gives an empty id when there is no face.
    const RoleFace& face = *Game().NowRoleFace;
    if (const auto row = Game().GameDataManager->GetJsonRoleViaDataName(face.ThisDataName)) row->GfLock = false;
    Game().GameDataManager->SaveSetToJson();
}

Vec3 CellPosition(const Map& map, Point cell) {
    return map.Blocks[cell]->Position();
}

ObjectRef MakeEffect(const char* name, Vec3 position, ObjectRef parent = {}) {
    return MyTools::CreateGameObject(SaveFolder + std::string(name), position, parent);
}

// Skips animators that were not set, as happens with the cross and the woman's circle when the
// role has no girl.
void Play(const Handle<Animator>& animator, std::string_view state) {
    if (animator) animator->Play(state);
}

void BuildCircle(ObjectRef object, const char* sprite, const char* controller) {
    object->Add<SpriteRenderer>(sprite);
    object->Add<Animator>(controller);
    object->Add<BoxCollider>(CircleContactSize);
}

}  // namespace

// LayoutRow is 2, so this is row 9, the same cell as WalkCell: the freed girl starts where she
// slept. WalkCell has its 9 written out, so a change of LayoutRow moves only the sleeping place.
// The map needs at least ten rows.
Point NewLoverBoss::SleepCell(const Tessimar::Map& map) {
    return {LayoutRow + 7, map.MaxNumX / 2};
}

Point NewLoverBoss::WalkCell(const Tessimar::Map& map) {
    return {9, map.MaxNumX / 2};
}

NewLoverBoss::NewLoverBoss(const MonsterSite& site) : Monster("lover", site, 0.4f), i(LayoutRow) {
    IsSparedByScareMask = true;
    _isGfLocked = Game().NowRoleFace && Game().NowRoleFace->RoleAndGfState->GfLock;
    // Without a role face the lock also counts as open. This path makes no circles, sleeping girl,
    // blood bar or shooter; the hook sets up the freed room instead.
    if (!_isGfLocked) {
        InitBoss(site);
        Rome->AfterInRomeDoSth.Add([this] { GfUnlockInRomeDo(); });
        return;
    }
    BossDieLeaveItems.reserve(3);
    InitBoss(site);
    CreateSmallCircle();
    CreateBigCircle();
    CreateWomenSaveGameObject();
    CreatBossBloodBar(0, BloodNeedMax);
    // Has to come after CreateWomenSaveGameObject, because the component goes on the object
    // adopted there. Its updates do nothing while IsActive is false, and BeginShoot is what turns
    // that on.
    if (GameObject) SendBloodCtrl = GameObject->Add<Tessimar::SendBloodCtrl>();
}

void NewLoverBoss::InitBoss(const MonsterSite& site) {
    NowY = site.Y;
    NowX = site.X;
    IsRandom = false;
    PerBlockTime = RealBlockTime = 0.4f;
    isAlive = true;
}

// Rows count from i, which starts at 2: the outer circles lie on row 5 and the middle one on row
// 4. In a room 11 columns wide m is 5, so they take columns 3, 5 and 7. Fewer than five columns
// would put an outer circle off the map.
void NewLoverBoss::CreateSmallCircle() {
    const int m = Map->MaxNumX / 2;
    const Vec3 places[] = {
        CellPosition(*Map, {i + 3, m - 2}) + Vec3(SmallCircleInset, 0, 0),
        CellPosition(*Map, {i + 2, m}) - Vec3(0, CircleLift, 0),
        CellPosition(*Map, {i + 3, m + 2}) - Vec3(SmallCircleInset, 0, 0),
    };
    for (const Vec3& place : places) {
        const ObjectRef circle = MakeEffect("CircleSmall", {Vec2(place), 0}, Rome->RomeGameObject);
        circle->Get<LoverBossSmallCircleCtrl>()->NewLoverBoss = this;
        SmallCircleGameObjects.push_back(circle);
        _circleSmallAnimators.push_back(circle->Get<Engine::Animator>());
    }
}

void NewLoverBoss::CreateBigCircle() {
    const Vec3 place = CellPosition(*Map, {i + 4, Map->MaxNumX / 2});
    BigCircleGameObject = MakeEffect("CircleBig", {Vec2(place), 0}, Rome->RomeGameObject);
    BigCircleGameObject->Get<LoverBossBigCircleCtrl>()->NewLoverBoss = this;
    _circleBigAnimator = BigCircleGameObject->Get<Engine::Animator>();
}

void NewLoverBoss::CreateWomenSaveGameObject() {
    const std::string gfId = GfIdOfRole();
    // With no girl to show, the boss adopts no object here, and the cross and the circle under her
    // are not made either.
    if (gfId.empty()) return;
    const Vec3 cell = CellPosition(*Map, SleepCell(*Map));
    const Vec3 girl{cell.x, cell.y - CircleLift, Depth};
    AdoptGameObject(MyTools::CreateGameObject(GirlFolder + gfId, girl, Rome->RomeGameObject));
    GameObject->SetName(gfId);
    _roleAnimator = GameObject->Get<Engine::Animator>();
    CrossGameObject = MakeEffect("Cross", girl + CrossOffset);
    _crossAnimator = CrossGameObject->Get<Engine::Animator>();
    CircleWomanGameObject = MakeEffect("CircleWoman", girl + CircleWomanOffset);
    _circleWomanAnimator = CircleWomanGameObject->Get<Engine::Animator>();
}

void NewLoverBoss::BeginShoot() {
    if (!SendBloodCtrl) return;
    SendBloodCtrl->NewLoverBoss = this;
    SendBloodCtrl->Init();
}

// Only a value of exactly 0 starts the rescue. Balls still in the air at that moment go on
// lowering the count, so a run of 1, 0, -1 calls BeginSave once. A test for 0 or less would start
// the waking again with each late ball.
void NewLoverBoss::SetBloodNeedNum(int value) {
    _bloodNeedNum = value;
    if (value == 0) BeginSave();
}

void NewLoverBoss::BeginSave() {
    _isSaving = true;
    DestroyAllBossLeaveItemGameObject();
    Play(_crossAnimator, "Cross");
    const Handle<NewLoverBoss> self = this;
    // The waits add up from the last needed ball: the circle under the girl plays at 5.5 seconds,
    // she stirs at 7.5 and AfterSave runs at 13.5. The trophies, which shrink in 0.8 seconds, are
    // long gone by then.
    Sequence(Rome->RomeGameObject)
        .AppendInterval(CircleWomanDelay)
        .AppendCallback([self] { Play(self->_circleWomanAnimator, "CircleWoman"); })
        .AppendInterval(WakeDelay)
        .AppendCallback([self] { Play(self->_roleAnimator, "wake"); })
        .AppendInterval(FreeDelay)
        .AppendCallback([self] { self->AfterSave(); });
}

void NewLoverBoss::AfterSave() {
    HideAllEf();
    Die();
    MoveToTarget();
    ChangeHeartBlock();
    if (Game().NowRoleFace) Game().NowRoleFace->UnlockRoleGf();
    if (Game().RoleSpeedSystem) Game().RoleSpeedSystem->StopRoleMove();
    // The big circle took this away when it pulled the role in, and it stays off through the
    // shooting and the whole waking.
    Game().LastItemManager->CanMove = true;
}

void NewLoverBoss::HideAllEf() {
    for (const auto& animator : _circleSmallAnimators) Play(animator, "back");
    Play(_circleBigAnimator, "back");
    Play(_circleWomanAnimator, "back");
}

void NewLoverBoss::DestroyAllBossLeaveItemGameObject() {
    // The list is emptied before the tweens start, so a second call finds nothing to shrink. Each
    // trophy is destroyed only when its own tween ends.
    for (const ObjectRef& trophy : std::exchange(BossDieLeaveItems, {})) {
        if (!trophy) continue;
        trophy->Tweens().Scale(0, TrophyShrinkTime).OnComplete([trophy] { MyTools::KillGameObject(trophy); });
    }
}

// Repaints only the outer ring of cells: on a map of 3 by 3 that is eight of the nine. Cells
// without a sprite renderer are passed over.
void NewLoverBoss::ChangeHeartBlock() {
    const int rows = Map->MaxNumY, columns = Map->MaxNumX;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            if (y == 0 || y == rows - 1 || x == 0 || x == columns - 1)
                if (const auto renderer = Map->Blocks[{y, x}]->GetSpriteRenderer()) renderer->Sprite = "health_single";
}

// Puts the girl on the room's living list but does not set her walking; Die does that itself after
// this call.
void NewLoverBoss::AddWalkingGirl(const std::string& gfId) {
    Girl = MakeForScene<GirlMonster>(gfId,
                                     MonsterSite{WalkCell(*Map).Y, WalkCell(*Map).X, Rome->RomeGameObject, Map, Rome});
    Rome->MonstersBehaviour->MonstersAliveList.push_back(Girl);
}

void NewLoverBoss::OpenEndDoor() {
    Map->ClaimCell(Map->Centre());
    const Handle<Block> door = Map->PlaceExit();
    if (const auto renderer = door->GetSpriteRenderer()) renderer->Sprite = "endDoor";
}

// Swaps the sleeping girl for a walking one. A second call returns at once, because LeaveForGood
// clears isAlive. The sleeping object is only switched off, after its attachments and tweens are
// cleared.
void NewLoverBoss::Die() {
    const std::string gfId = GfIdOfRole();
    if (gfId.empty() || !isAlive) return;
    SaveGfFree();
    AddWalkingGirl(gfId);
    Girl->MoveToTarget();
    if (GameObject) {
        CleanAttachState();
        GameObject->Tweens().Kill();
        GameObject->SetActive(false);
    }
    LeaveForGood();
}

// Reaches the same end as Die for a girl freed earlier, with no sleeping object to hide. The
// isAlive test keeps a repeated call from adding a second girl, while the border is repainted in
// any case, even for a role without a girl.
void NewLoverBoss::GfUnlockInRomeDo() {
    const std::string gfId = GfIdOfRole();
    if (!gfId.empty() && isAlive) {
        SaveGfFree();
        AddWalkingGirl(gfId);
        LeaveForGood();
    }
    ChangeHeartBlock();
}

// Once the girl is free the boss leaves the living, and the way out opens.
void NewLoverBoss::LeaveForGood() {
    DieBlock = NowBlock();
    RemoveAllViaLinePoint();
    isAlive = false;
    // Both callers have added the walking girl to the living list before this point, so she is
    // already there when the boss leaves it.
    MoveToDeadList();
    OpenEndDoor();
    AudioManager::GetInstance().PlayMusic("BGM_SaveGirl2");
}

void NewLoverBoss::HeartToBloodEf() {
    const ObjectRef canvas = Engine::GameObject::Find("Canvas");
    if (!canvas) return;
    const std::vector<Heart>& hearts = Game().HeartSystem->HeartList;
    // Searching from the back finds the last heart that is not empty. The callers therefore run
    // this effect before they take the heart, while it still shows as filled. This method changes
    // no counts itself.
    const auto last = std::find_if(hearts.rbegin(), hearts.rend(),
                                   [](const Heart& heart) { return heart.HeartState() != HeartState::Empty; });
    const Vec2 start = last == hearts.rend() ? Vec2(0) : OnCanvas(canvas, last->ImageGameObject);
    const Vec2 end = OnCanvas(canvas, Engine::GameObject::Find("DiamondNumText"));

    const ObjectRef flight = Instantiate(MyTools::PathOfItemPrefab + "heartToBlood", canvas);
    flight->SetLocalScale(1);
    flight->Rect()->SetAnchoredPosition(start);
    flight->Tweens().AnchoredMove(end, HeartFlightTime).OnComplete([flight] { MyTools::KillGameObject(flight); });
}

// Trades one heart for BallsPerHeart balls, unless IsLifeUiCenter is set. SendBloodCtrl has its
// own version, which leaves that flag out and relies on AddBloodCount to check the hearts and
// IsDown.
void NewLoverBoss::OneHeartToBlood() {
    DataManager& game = Game();
    if (game.IsLifeUiCenter) return;
    HeartToBloodEf();
    game.HeartSystem->ForceMinusOneHurt();
    game.SetAllBloodCount(game.AllBloodCount() + BallsPerHeart);
}

void SendBloodCtrl::Init() {
    IsActive = true;
}

void SendBloodCtrl::OnStart() {
    _thisMap = Game().NowRome ? Game().NowRome->GetMap() : Handle<Tessimar::Map>();
}

void SendBloodCtrl::OnUpdate() {
    if (!IsActive) return;
    // The cooldown runs down before the shot is tried, so a ball can leave in the same frame in
    // which the wait ends.
    CdTicker();
    Shoot();
}

void SendBloodCtrl::CdTicker() {
    if (ShootBloodBallCdTime > 0) ShootBloodBallCdTime -= Time::Delta();
}

// With no balls in stock a heart is turned into new ones, and shooting waits for a later frame. If
// the girl needs 3 and 2 are in flight, a heart is spent; with 3 in flight nothing happens until
// they land.
void SendBloodCtrl::Shoot() {
    DataManager& game = Game();
    if (game.AllBloodCount() <= 0) {
        // The balls on their way may already be all that the girl needs: then no heart is spent for nothing.
        if (!NewLoverBoss || _ballsInFlight < NewLoverBoss->BloodNeedNum()) AddBloodCount();
        return;
    }
    if (ShootBloodBallCdTime <= 0 && game.HeartSystem->GetBloodNum() > 0) OneShoot();
}

void SendBloodCtrl::AddBloodCount() {
    const DataManager& game = Game();
    if (game.HeartSystem->GetBloodNum() > 0 && !game.IsDown) OneHeartToBlood();
}

void SendBloodCtrl::OneHeartToBlood() {
    DataManager& game = Game();
    HeartToBloodEf();
    game.HeartSystem->ForceMinusOneHurt();
    game.SetAllBloodCount(game.AllBloodCount() + Tessimar::NewLoverBoss::BallsPerHeart);
}

void SendBloodCtrl::HeartToBloodEf() {
    Tessimar::NewLoverBoss::HeartToBloodEf();
}

void SendBloodCtrl::OneShoot() {
    DataManager& game = Game();
    // The full wait is set again and time overrun in the last frame is not carried over, so at
    // most one ball leaves per frame.
    ShootBloodBallCdTime = _shootBloodBallCdTime;
    game.SetAllBloodCount(game.AllBloodCount() - 1);

    const ObjectRef ball = MyTools::CreateGameObject("EndBloodBall", game.RoleGameObject->Position());
    const float size = Random::Range(BallScaleMin, BallScaleMax);
    ball->SetLocalScale({size, size, 1});

    const Vec3 p0 = ball->Position();
    const Vec3 p3{Vec2(NewLoverBoss->GameObject->Position()), 0};
    const float sway = Random::Range(-BallSway, BallSway);
    // Both control points shift by the same sway, one at the height of the start and one at the
    // height of the end, so the path bows to one side. A sway of 0.5 moves its midpoint 0.375
    // units off the straight line.
    const Vec3 p1{p0.x + sway, p0.y, 0}, p2{p3.x + sway, p3.y, 0};
    std::vector<Vec3> path;
    for (int k = 0; k < BallPathPoints; ++k)
        path.push_back(VectorTool::CalculateCubicBezierPoint(k / float(BallPathPoints - 1), p0, p1, p2, p3));

    ++_ballsInFlight;
    const Handle<SendBloodCtrl> self = this;
    ball->Tweens()
        .Path(std::move(path), Random::Range(BallTimeMin, BallTimeMax))
        .Ease(Ease::OutCubic)
        .OnComplete([self, ball] {
            // The shooter may be gone before the ball lands. The handle then tests false and the
            // ball is still removed.
            if (self)
                self->AfterOneShootArrive(ball);
            else
                MyTools::KillGameObject(ball);
        });
}

void SendBloodCtrl::AfterOneShootArrive(ObjectRef ball) {
    // Lowered for every landing, whether or not the ball counts. Otherwise Shoot would go on
    // expecting balls that have already landed and hold back hearts.
    --_ballsInFlight;
    // A ball that lands when the role has no hearts left is removed without counting for the girl.
    if (Game().HeartSystem->GetBloodNum() > 0 && NewLoverBoss) {
        NewLoverBoss->SetBloodNeedNum(NewLoverBoss->BloodNeedNum() - 1);
        NewLoverBoss->SetDisplayBloodNum(NewLoverBoss->DisplayBloodNum() + 1);
        if (NewLoverBoss->BloodNeedNum() <= 0) IsActive = false;
    }
    MyTools::KillGameObject(ball);
}

void LoverBossSmallCircleCtrl::OnTriggerEnter(ObjectRef other) {
    if (other->Tag() != MonsterTag::Role || !NewLoverBoss) return;
    // With its collider off the circle cannot be stepped on again, so it lowers the count only
    // once.
    Object->Get<BoxCollider>()->SetEnabled(false);
    NewLoverBoss->SetSmallCircleActiveNum(NewLoverBoss->SmallCircleActiveNum() - 1);
    Object->Get<Engine::Animator>()->Play("CircleSmall");
    AudioManager::GetInstance().PlayNewSound(Object, "sfx_chime");
    AddBossLeaveItem();
}

std::optional<std::string> LoverBossSmallCircleCtrl::GetOneBossLeaveItemName() {
    std::vector<Handle<Monster>>& bosses = Game().BossList;
    if (bosses.empty()) return std::nullopt;
    const Handle<Monster> boss = bosses.front();
    // The entry is used up even if the boss is gone or left no item. That circle then stays bare,
    // and the next one moves on to the following boss.
    bosses.erase(bosses.begin());
    if (!boss || boss->Boss_leave_ItemName.empty()) return std::nullopt;
    return boss->Boss_leave_ItemName;
}

void LoverBossSmallCircleCtrl::AddBossLeaveItem() {
    const auto name = GetOneBossLeaveItemName();
    if (!name) return;
    // As a child of the circle, the trophy takes its offset from the circle's place. The boss also
    // lists it, so that BeginSave can clear it away.
    const ObjectRef trophy = Engine::GameObject::Create("leave_item", Object);
    trophy->Add<SpriteRenderer>(*name);
    trophy->SetLocalPosition(TrophyOffset);
    NewLoverBoss->BossDieLeaveItems.push_back(trophy);
}

void LoverBossBigCircleCtrl::OnTriggerEnter(ObjectRef other) {
    // While small circles are still waiting, stepping here does nothing. The check runs only on
    // entering, so a role already standing here has to leave and come back.
    if (other->Tag() != MonsterTag::Role || !NewLoverBoss || NewLoverBoss->SmallCircleActiveNum() > 0) return;
    Game().LastItemManager->CanMove = false;
    MoveCtrl::State = MoveState::Ready;
    const Vec3 middle = Object->Position();
    other->Tweens()
        .Move({middle.x, middle.y, other->Position().z}, PullTime)
        .OnComplete([self = Handle<LoverBossBigCircleCtrl>(this)] {
            if (self) self->BeginShoot();
        });
}

void LoverBossBigCircleCtrl::BeginShoot() {
    Object->Get<BoxCollider>()->SetEnabled(false);
    Object->Get<Engine::Animator>()->Play("CircleBig");
    // The delayed call holds the boss by handle and checks it, as the boss may be gone when the
    // charge ends.
    Object->After(ChargeTime, [boss = NewLoverBoss] {
        if (boss) boss->BeginShoot();
    });
}

GirlMonster::GirlMonster(const std::string& gfId, const MonsterSite& site) : StepWalker("girl", site, GirlBlockTime) {
    IsRandom = true;
    IsFlip = false;
    IsSparedByScareMask = true;
    isAlive = true;
    const Vec3 cell = Map->Blocks[NowPoint()]->Position();
    // The body is chosen by the role's girl id, from the same folder as the sleeping one, and
    // placed on the cell's centre at this monster's depth.
    AdoptGameObject(MyTools::CreateGameObject(GirlFolder + gfId, {cell.x, cell.y, Depth}, site.Parent));
    GameObject->SetName(gfId);
    GameObject->SetTag(GirlTag);
    ThisMonsterCtrl = GameObject->Add<monsterCtrl>();
    ThisMonsterCtrl->Init(Rome, this);
    if (Animator) Animator->Play("run");
}

// Takes her off the living once; she leaves no item and opens no door.
void GirlMonster::Die() {
    if (!isAlive) return;
    isAlive = false;
    MoveToDeadList();
}

// The effect names here spell out SaveFolder plus the short name that MakeEffect is given, so a
// change to the folder or to a name has to be made in both places.
void RegisterLoverTemplates() {
    RegisterTemplates({
        {"Ef/_Prefab/SavePrefab/CircleSmall",
         [](ObjectRef object) {
             BuildCircle(object, "rescue_circle_small", "Rescue/CircleSmall");
             object->Add<LoverBossSmallCircleCtrl>();
         }},
        {"Ef/_Prefab/SavePrefab/CircleBig",
         [](ObjectRef object) {
             BuildCircle(object, "rescue_circle_big", "Rescue/CircleBig");
             object->Add<LoverBossBigCircleCtrl>();
         }},
        {"Ef/_Prefab/SavePrefab/Cross",
         [](ObjectRef object) {
             object->Add<SpriteRenderer>("rescue_cross");
             object->Add<Animator>("Rescue/Cross");
         }},
        {"Ef/_Prefab/SavePrefab/CircleWoman",
         [](ObjectRef object) {
             object->Add<SpriteRenderer>("rescue_circle_woman");
             object->Add<Animator>("Rescue/CircleWoman");
         }},
        {"EndBloodBall", [](ObjectRef object) { object->Add<SpriteRenderer>("rescue_blood_ball"); }},
    });
}

}  // namespace Tessimar
