/*
 * Runs a room's life: the role's entry and exit, the opening curtain, the pausing and waking of
 * monsters, and the camera size, role speed and floor that follow from the grid. ChangeRome leaves
 * one room, which freezes it, and then enters the other; the wake-up comes separately, through
 * AfterCameraArrive or RestoreRome. HaveStartMove decides what waking means, since monsters that
 * have not started must go on waiting. Game().NowRome is the shared record of where the role is,
 * and InRome sets it.
 */
#include "world/rooms/rome.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "core/tools/state_machine.h"
#include "monsters/core/monster.h"
#include "monsters/core/monster_ctrl.h"
#include "monsters/kinds/spider.h"
#include "player/movement/camera.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "world/cells/doors.h"
#include "world/cells/exit.h"
#include "world/cells/runes.h"
#include "world/rooms/scenery.h"

namespace Tessimar {
namespace {

constexpr float RoleDepth = -3, CurtainDepth = -5, FloorDepth = 100, WeatherDepth = 50;

// The role starts this far below the centre of a boss's arena.
constexpr Point BossLevelStart{-4, 0};
constexpr float UsualBossFightDelay = 2.5f;

constexpr float CurtainDelay = 0.6f, CurtainTime = 0.5f, CurtainShift = 3, CurtainScale = 3, LevelTextFadeTime = 0.4f;

// The grid and one more row at each end fill this share of the view's height.
constexpr float GridShareOfView = 0.8f, ViewMargin = 0.1f, ZoomTime = 0.3f;

// How much of a room's extra camera size becomes extra speed.
constexpr float SpeedPerSize = 0.35f;

// A monster with a SpiderBodyCtrl is judged by the snow on that alone; its ThisMonsterCtrl is not
// asked.
bool IsSnowedIn(const Monster& monster) {
    if (monster.SpiderBodyCtrl) return monster.SpiderBodyCtrl->SnowDegreeNum() > 0;
    return monster.ThisMonsterCtrl->SnowDegreeNum() > 0;
}

void Freeze(Monster& monster) {
    monster.Active = false;
    monster.GameObject->Tweens().Pause();
    // The plant and snowed-in monsters keep their present state instead of going to Sleep, though
    // their tweens are paused like the others'.
    if (monster.Fsm && monster.Name != PlantMonsterName && !IsSnowedIn(monster))
        monster.Fsm->ChangeState(MonsterState::Sleep);
}

void Restore(Monster& monster) {
    if (monster.Fsm) {
        monster.Active = true;
        // For a spider, both its own control and its body must be free of snow; for the rest the
        // two tests are the same.
        const bool isFree = monster.ThisMonsterCtrl->SnowDegreeNum() <= 0 && !IsSnowedIn(monster);
        // Active is already set by now, but the tweens stay paused unless the monster is in Normal
        // and free of snow. Monsters without a state machine skip these tests.
        if (monster.Fsm->State() != MonsterState::Normal || !isFree) return;
    }
    monster.GameObject->Tweens().Resume();
}

void DisableLevelInfoText() {
    const Handle<Text> text = GameObject::Require("levelInfoText")->Get<Text>();
    text->Tweens().Tint(Colors::Clear, LevelTextFadeTime).OnComplete([text] { text->SetEnabled(false); });
}

}  // namespace

Rome::Rome() : RomeGameObject(GameObject::Create("Rome")) {}

Vec3 Rome::GetBlockPositionByPoint(Point p) const {
    return Vec3(ActivePosition, 0) + CellOffset(p, Block::CellPositionZ);
}

Bounds Rome::Area() const {
    const Grid<Handle<Block>>& cells = GetMap()->Blocks;
    // Cell positions are centres, so half a cell is added at each end: 11 columns have centres 10
    // pitches apart, and the area is 11 wide.
    const Vec2 half(CellPitch / 2), last = GetBlockPositionByPoint({cells.Rows() - 1, cells.Columns() - 1});
    return {Vec2(GetBlockPositionByPoint({0, 0})) - half, last + half};
}

Point Rome::GetMonsterPointFromRome(Handle<Rome> rome, int dx, int dy) {
    const Point centre = rome->GetMap()->Centre();
    std::vector<Point> balls = rome->GetMap()->allBallList;
    // A ball is dropped only when it is near in both directions. With dx and dy of 2 that clears
    // the 5 by 5 cells round the centre, while a ball 3 columns away in the centre's own row
    // stays.
    std::erase_if(balls, [&](Point p) { return std::abs(p.X - centre.X) <= dx && std::abs(p.Y - centre.Y) <= dy; });
    return MyTools::GetOneRandomElement(balls);
}

bool Rome::IsBossLevel() {
    return Game().LevelNum() % Map::SmallLevelNum == 0;
}

void Rome::InRome() {
    DataManager& game = Game();
    // Set before the entry steps, because StartMove refuses to act in a room that is not active.
    // During those steps NowRome still names the previous room.
    IsActive = true;
    AfterInRomeDoSth.Raise();
    game.NowRome = this;
    if (isNewRome) PlaceRoleForFirstEntry();
    isNewRome = false;
    // On a first entry NowOnBlock has just been chosen; later it is still the cell the role left
    // from.
    game.RoleGameObject->SetPosition({Vec2(NowOnBlock->Position()), RoleDepth});

    if (game.CameraLerpFollow) {
        game.CameraLerpFollow->CemeraMove();
        game.CameraLerpFollow->LerpCemeraOrthographicSize(ZoomTime, this);
    }
    BalanceSpeedByOrthoSize();
}

void Rome::PlaceRoleForFirstEntry() {
    // A side room puts the role at its way back, and has no curtain and no camera jump.
    if (BackDoorBlock) {
        NowOnBlock = BackDoorBlock;
        return;
    }
    DataManager::RoleBeginPoint = GetMap()->Centre() + (IsBossRome ? BossLevelStart : Point());
    NowOnBlock = BlockAt(DataManager::RoleBeginPoint);
    CameraLerpFollow::SetCameraToMapCenter();
    Black(CurtainTime);
}

void Rome::Black(float duration) {
    const Vec2 centre = GetNextFloorDoorBlock()->Position();
    const Vec2 scale = Vec2(GetMap()->MaxNumX, GetMap()->MaxNumY) * CurtainScale;

    // Before a boss the curtain stays shut, and then is simply gone.
    const float shift = IsBossLevel() ? 0 : CurtainShift;
    IsCurtainShut = true;
    for (const float side : {1.0f, -1.0f}) {
        // Each half stands half its own height from the centre, so that the two meet there: 11
        // rows give a scale of 33, and the halves stand 16.5 cells above and below.
        const Vec3 position(centre.x, centre.y + side * scale.y * CellPitch / 2, CurtainDepth);
        const ObjectRef half = MyTools::CreateGameObject("black", position, Camera::Main()->Object);
        half->SetLocalScale({scale, 1});
        const Tween slide = half->Tweens().LocalMoveY(half->LocalPosition().y + side * shift, duration);
        // Both halves share one delay and duration, so the second one's end can clear the flag for
        // both, 0.6 + 0.5 = 1.1 seconds after a first entry. Before a boss the slide covers no
        // distance but still runs, for its end removes the halves.
        slide.Delay(CurtainDelay).Ease(Ease::InCubic).OnComplete([this, half, isLast = side < 0] {
            MyTools::KillGameObject(half);
            if (isLast) IsCurtainShut = false;
        });
        // Tied to one half only, so the text is faded once.
        if (side > 0) slide.OnStart(DisableLevelInfoText);
    }
}

void Rome::OutRome() {
    IsActive = false;
    FreeseRome();
    PlaySfx("sfx_movement_dooropen");
}

void Rome::ChangeRome(Handle<Rome> from, Handle<Rome> to) {
    // The room being left must be the one the role is in; otherwise nothing changes rooms, though
    // the role is still stopped below.
    if (from && to && from != to && from == Game().NowRome) {
        from->OutRome();
        to->InRome();
        // Comes after both calls, when each room's IsActive has its new value.
        for (const Handle<Rome>& rome : {from, to}) rome->GetMap()->DisplayRoadSystem->FreshDisplay();
    } else {
        MyTools::LogInEditorMode("进出房间有问题！");
    }
    if (Game().RoleSpeedSystem) Game().RoleSpeedSystem->StopRoleMove();
}

void Rome::NoteRoleMoved() {
    // Tried again at every step until it succeeds, because StartMove does nothing while the alive
    // list is empty.
    if (!HaveStartMove) MonstersBehaviour->StartMove();
    // The exchange sets the flag before the event is raised, so a step noted by a listener cannot
    // raise it again.
    if (!std::exchange(RoleMoved, true)) AfterRoleMovedDo.Raise();
}

void Rome::FreeseRome() {
    for (const Handle<Monster>& monster : std::vector(MonstersBehaviour->MonstersAliveList))
        if (monster && monster->GameObject) Freeze(*monster);
    for (const ObjectRef& object : ShouldPauseGameObjectList)
        if (object) object->Tweens().Pause();
}

void Rome::RestoreRome() {
    ResumeHeldObjects();
    if (HaveStartMove) {
        for (const Handle<Monster>& monster : MonstersBehaviour->MonstersAliveList)
            if (monster && monster->GameObject) Restore(*monster);
    } else if (IsBossRome) {
        const auto& config = GameConfigManager::GetInstance();
        // The role may leave during the delay; StartMove checks IsActive and HaveStartMove itself,
        // so a late call then does nothing.
        Tweens::DelayedCall(config.GetFloatConfigDataViaId("BossFightDelay", UsualBossFightDelay),
                            [this] { MonstersBehaviour->StartMove(); });
    }
}

// Monsters that have not started go on waiting for the role's first step; but an egg thrown while the role was away,
// or anything else that was paused with the room, runs again now.
void Rome::AfterCameraArrive() {
    // A boss room that has not started must not go through RestoreRome here, as that would begin
    // the countdown to its fight.
    if (HaveStartMove)
        RestoreRome();
    else
        ResumeHeldObjects();
}

void Rome::ResumeHeldObjects() {
    for (const ObjectRef& object : ShouldPauseGameObjectList)
        if (object) object->Tweens().Resume();
}

// An orthographic size is half the view's height. With 13 rows and 11 columns on a 16:9 screen,
// the height needs 15 / 0.8 / 2 = 9.375 pitches and the width about 3.1, so the height decides.
float Rome::GetThisRomeCameraOrthographicSize() const {
    const Vec2 screen = Device::ScreenSize();
    const float toFitWidth = screen.y / screen.x * GetMap()->MaxNumX * CellPitch * 0.5f;
    const float toFitHeight = (GetMap()->MaxNumY + 2) * CellPitch / GridShareOfView * 0.5f;
    return std::max(toFitWidth, toFitHeight) + ViewMargin;
}

void Rome::FirstSetCameraSize() {
    Camera::Main()->OrthographicSize = GetThisRomeCameraOrthographicSize();
    CameraLerpFollow::SetCameraToMapCenter();
}

void Rome::BalanceSpeedByOrthoSize() const {
    DataManager& game = Game();
    // Only part of the difference counts: a room 1.2 times the original size gives 0.2 * 0.35 + 1
    // = 1.07 times the original rate, and one of 0.8 gives 0.93.
    const float extraSize = GetThisRomeCameraOrthographicSize() / game.originOrthSize - 1;
    game.SpeedRate = (extraSize * SpeedPerSize + 1) * game.originSpeedRate;

    // While a level is being built, the role has not started yet.
    const Handle<RoleSpeedSystem> speed = game.RoleSpeedSystem;
    if (!speed || !speed->MoveCtrl) return;
    // Worked out from BaseSpeed and not from the current speed, so the rates of successive rooms
    // do not multiply.
    speed->DefaultSpeed = speed->BaseSpeed * game.SpeedRate;
    speed->MoveCtrl->Speed = speed->DefaultSpeed;
}

void Rome::CreateFloorPanel() {
    const int floor = FloorOfLevel(Game().LevelNum());
    // The parent stands on the centre of cell (0, 0), so the grid's corner is half a cell back.
    const Vec3 corner(Vec2(-CellPitch / 2), FloorDepth);
    const ObjectRef panel =
        MyTools::CreateGameObjectOnLocalPosition(fmt::format("Floor/floorPanelLevel{}", floor), corner, RomeGameObject);
    if (const auto mapping = panel->Get<FloorMeshMapping>()) {
        mapping->MeshGridNumX = GetMap()->MaxNumX;
        mapping->MeshGridNumY = GetMap()->MaxNumY;
        mapping->GeneratePanel();
    } else {
        const Vec2 size = Vec2(GetMap()->MaxNumX, GetMap()->MaxNumY) * CellPitch;
        // A sprite is placed by its middle, so it moves half its size from the corner; a generated
        // mesh starts at the corner.
        panel->SetLocalPosition(corner + Vec3(size / 2.0f, 0));
        panel->Get<SpriteRenderer>()->DrawnSize = size;
        panel->RequireChild("pattern")->Get<SpriteRenderer>()->DrawnSize = size - 2 * CellPitch;
    }
    // A side room must have its BackDoorBlock before this runs, or it gets a backdrop too.
    if (!BackDoorBlock) AddFloorBackdrop(floor);
    AddWeather(fmt::format("Floor/weatherLevel{}", floor));
}

void Rome::AddWeather(const std::string& templatePath) {
    const Vec3 centre = CellOffset(GetMap()->Centre(), WeatherDepth);
    const ObjectRef weather = MyTools::CreateGameObjectOnLocalPosition(templatePath, centre, RomeGameObject);
    // Three cells less than the grid each way, which keeps the particles' source 1.5 cells inside
    // every edge.
    weather->Get<Particles>()->Style.ShapeSize = Vec2(GetMap()->MaxNumX - 3, GetMap()->MaxNumY - 3) * CellPitch;
}

void Rome::AddThornCtrl() {
    RomeCtrl = RomeGameObject->Add<Tessimar::RomeCtrl>(this);
}

void Rome::ChooseFloorMusic() {
    // Only stores the name; the music starts when PlayFloorMusic runs, so this must come first.
    AudioManager::GetInstance()._gameMusicNameThisFloor = "BGM_game1";
}

void Rome::PlayFloorMusic() {
    AudioManager& audio = AudioManager::GetInstance();
    audio.PlayMusic(audio._gameMusicNameThisFloor);
}

}  // namespace Tessimar
