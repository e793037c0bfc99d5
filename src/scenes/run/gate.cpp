/*
 * Sets up each level when the scene loads: it finds the HUD, prepares the backdrops and the run's
 * data, creates the role and the room, then connects labels, buttons and screen fitting. Most of
 * what it finds or makes is published in Game(), where the other controllers pick it up. Data of
 * the run is made on level 1 and carried through later loads, while rooms and scene objects are
 * made again for each level. The HUD's scales are recorded before the tutorial hides pieces by
 * scaling them to 0, and that order must be kept.
 */
#include "scenes/run/gate.h"

#include "core/config/read_only_data_manager.h"
#include "core/data_manager.h"
#include "core/level_data.h"
#include "core/object_pool.h"
#include "core/save/settings_data.h"
#include "items/passive_prop_pool.h"
#include "player/roles/role_face.h"
#include "player/roles/skill.h"
#include "player/stats/combo_system.h"
#include "player/stats/heart_system.h"
#include "player/stats/money_system.h"
#include "scenes/run/die_ui_panel.h"
#include "scenes/run/game_scene_ui_ctrl.h"
#include "scenes/ui/debug_panel.h"
#include "scenes/ui/irregular_screen_fit_manager.h"
#include "scenes/ui/scene_parts.h"
#include "world/cells/exit.h"
#include "world/grid/display_road_system.h"
#include "world/grid/map.h"
#include "world/rooms/boss_rome.h"
#include "world/rooms/main_game_rome.h"
#include "world/rooms/tutorial_romes.h"

namespace Tessimar {
namespace {

// The last small level of each big level is a boss room and takes no random map. With 5 small
// levels in each of 4 big ones, that makes (5 - 1) * 4 = 16 maps.
constexpr int MainRoomCount = (Map::SmallLevelNum - 1) * Map::BigLevelNum;
// CreateRoom still builds a tutorial room on level 3, but DisableUiForTutorial hides nothing from
// that level on.
constexpr int TutorialLevelCount = 3;
constexpr Vec3 BlindingMaskPosition{2.88f, 1.91f, -2.4f};

// Out of sight, and already turned to the count page.
constexpr Vec2 SpentDeathPanelPosition{-1000, 600};

// Scales the pieces to 0 but leaves them active, so they can later grow back to the scales that
// Gate has recorded. A true flag changes nothing; it does not bring a hidden piece back.
void HideUnless(bool isIntroduced, std::initializer_list<ObjectRef> pieces) {
    if (isIntroduced) return;
    for (const ObjectRef& piece : pieces) piece->SetLocalScale(0);
}

}  // namespace

void Gate::OnCreate() {
    // The canvases are fitted in OnCreate, ahead of the OnStart work that reads sizes from them.
    auto& screen = IrregularScreenFitManager::Instance();
    screen.InitCanvas();
    screen.FitCanvases({"Canvas", "CanvasStar", "CanvasDynamic"});
}

void Gate::OnStart() {
    DataManager& game = Game();
    game.Gate = this;
    // Game() outlives the scene, so what the previous level may have left there is reset before
    // anything is built.
    game.IsLifeUiCenter = false;
    game.MainCamera = Camera::Main();
    Tweens::SetTimeScale(1);

    // Before the room is built: the tutorial's rooms hide pieces of the HUD.
    FindHud();
    PrepareBackdrops();
    PrepareRun();
    ObjectPool::GetInstance().AddFullBlockObjectToPool();
    // Made once for the run and kept across levels, while CreateHeartSystem runs on each.
    // GameSceneUiCtrl::LeaveRun reads an empty handle as a run that has ended.
    if (!game.HeartSystem) game.HeartSystem = MakeForRun<HeartSystem>();
    game.HeartSystem->CreateHeartSystem();
    game.CreateAndInitRole(false);
    EnterRoom();

    InitUiAndCtrl();
    // The heart system comes from the previous level, so a hurt state from its last moments must
    // not carry over.
    game.HeartSystem->isHurt = false;
    Skill::InitSkills();
    DebugPanel::isCreatePanel = false;
    game.NowRoleFace->IsOnTrial = false;
    BindButtons();
    FitToScreen();
}

void Gate::FindHud() {
    // Finds a piece and notes its scale in one step. If this ran after the piece had been hidden,
    // the noted scale would be 0 and the tutorial's reveal would grow it to nothing.
    const auto find = [](const char* name, Vec3& scale) {
        const ObjectRef piece = GameObject::Require(name);
        scale = piece->LocalScale();
        return piece;
    };
    CrossCtrlGameObject = find("CrossCtrl", CrossCtrlvector3);
    FirstSkillButtonGameObject = find("FirstSkillButtonImage", FirstSkillButtonvector3);
    BoomberButtonGameObject = find("BoomberButtonImage", BoomberButtonvector3);
    DiamondNumGameObject = find("DiamondNumText", DiamondNumvector3);
    BloodballNumberGameObject = find("BloodBallNumText", BloodballNumbervector3);
    BombNumberGameObject = find("BombNumText", BombNumvector3);
    PauseButtonGameObject = find("PauseButton", PauseButtonvector3);
    DiamondPnGameObject = GameObject::Require("DiamondImage");
    BombPnGameObject = GameObject::Require("BombPng");
    BloodPnGameObject = GameObject::Require("BloodBallPng");

    DataManager& game = Game();
    game.GameSceneScreenSize = Named<Canvas>("Canvas")->ReferenceResolution();
    game.DynamicCavasGameObject = GameObject::Require("CanvasDynamic");
    // These are the pictures that GameSceneUiCtrl slides away and back together with the number
    // texts, which InitUiAndCtrl supplies.
    game.DiamondImageRectTransform = DiamondPnGameObject->Rect();
    game.BombImageRectTransform = BombPnGameObject->Rect();
    game.BloodImageRectTransform = BloodPnGameObject->Rect();
}

void Gate::PrepareBackdrops() {
    DataManager& game = Game();
    DiePanelBackgroundImageGameObject = GameObject::Require("DiePanelBackground");
    // The pause panel and the death panel share one backdrop, so a change to its image or colour
    // shows in both.
    game.PausePanelBackgroundGameObject = DiePanelBackgroundImageGameObject;
    game.PausePanelBackgroundImage = DiePanelBackgroundImageGameObject->Get<Image>();
    game.PausePanelBackgroundRectTransform = DiePanelBackgroundImageGameObject->Rect();

    const ObjectRef vignette = GameObject::Require("Vignetting");
    // Stretched over its whole parent and put first among the siblings, so that the rest of the
    // canvas is drawn over it.
    vignette->Rect()->SetSize(vignette->Parent()->Rect()->Size());
    vignette->SetAsFirstSibling();

    game.SetFourBlackCornerPng();
    game.CameraMastGameObject = Instantiate("maskColor", Object);
    // The mask is a child of this object, so the position is relative to it. The scale of 0 keeps
    // it out of sight until it is needed.
    game.CameraMastGameObject->SetLocalPosition(BlindingMaskPosition);
    game.CameraMastGameObject->SetLocalScale(0);
}

void Gate::PrepareRun() {
    DataManager& game = Game();
    // Level 1 starts a run. Later levels keep the maps, level data and pool made there, and the
    // pool just sets up its objects for the new scene.
    if (game.LevelNum() != 1) {
        game.PassivePropPool->InitGameObject();
        return;
    }
    game.SetAllBloodCount(0);
    game.KillMonsterNum = 0;
    game.MapConfigList = MainGameRomeMap::RandomMapXandY(MainRoomCount, {7, 9, 11, 13}, {9, 11, 13, 15});
    game.LevelData = MakeForRun<LevelData>();
    game.PassivePropPool = MakeForRun<PassivePropPool>(*game.GameDataManager);
    // Must follow both lines above: the new pool is registered with the new level data, so that
    // level-ups reach it.
    game.LevelData->LevelUpUpdateList.emplace_back(game.PassivePropPool);
}

Handle<Rome> Gate::CreateRoom() {
    const int level = Game().LevelNum();
    // With the tutorial not yet passed, level 1 gives T1Rome, levels 2 and 3 give T2Rome, and
    // level 4 is already a normal one.
    if (Game().Settings().TutorialPassed || level > TutorialLevelCount) return NormalLevelCtrl();
    if (level == 1) return MakeForScene<T1Rome>();
    return MakeForScene<T2Rome>();
}

Handle<Rome> Gate::NormalLevelCtrl() {
    const int level = Game().LevelNum();
    // With 5 small levels to a big one, levels 5 and 10 are boss rooms. The final level is one
    // too, whether or not it divides evenly.
    if (level % Map::SmallLevelNum == 0 || level == DataManager::FinalLevel) return MakeForScene<BossRome>();
    return MakeForScene<MainGameRome>();
}

void Gate::EnterRoom() {
    DataManager& game = Game();
    const Handle<Rome> room = CreateRoom();
    game.ComboSystem = MakeForScene<ComboSystem>();
    // Published before InRome, so that code running as the room is entered can find it through
    // Game(). The roads are drawn last, from the map of the entered room.
    game.MainRome = game.NowRome = room;
    room->InRome();
    room->GetMap()->DisplayRoadSystem->FreshDisplay();
}

void Gate::InitUiAndCtrl() {
    DataManager& game = Game();
    game.DiamondNumText = DiamondNumGameObject->Get<Text>();
    // A change of 0 leaves the amount alone; it is made now because the label has just become
    // known.
    game.MoneySystem->ChangeNum(0);
    game.BloodBallNumText = BloodballNumberGameObject->Get<Text>();
    game.BombNumText = BombNumberGameObject->Get<Text>();
    // Writes the count back to itself for the same reason: PrepareRun may have set it before the
    // label was there.
    game.SetAllBloodCount(game.AllBloodCount());
    game.UiBombImage = Named<Image>("BoomberButton");
    game.DieUiPanelRectTransform = GameObject::Require("DieUIPanel")->Rect();
    if (game.IsReLifed) game.DieUiPanelRectTransform->SetAnchoredPosition(SpentDeathPanelPosition);
}

void Gate::BindButtons() {
    // The panel is looked up at the click, so it need not exist yet when the button is bound.
    OnClickIfPresent("GiveUpButton", [] { Game().DieUiPanel->GiveUp(); });
    OnClickIfPresent("JumpLevel", [this] { ShouldDeleteJumpToNextLevel(); });
}

void Gate::FitToScreen() {
    const auto& screen = IrregularScreenFitManager::Instance();
    FitStarCounter("CanvasStar");
    for (const ObjectRef& piece : {DiamondPnGameObject, BombPnGameObject, BloodPnGameObject, DiamondNumGameObject,
                                   BombNumberGameObject, BloodballNumberGameObject, PauseButtonGameObject,
                                   GameObject::Find("LevelText"), GameObject::Find("StoreItemInfoPanel")})
        screen.SetUpGameObjectPosition(piece);
    for (const char* name :
         {"TwoHandCtrlDownButton", "OneHandCtrlDownButton", "SlideCtrlDownButton", "CtrlSettingButton"})
        screen.SetDownGameObjectPosition(GameObject::Find(name));
    GameObject::Require("PassivePropLayout")->Rect()->SetWidth(static_cast<float>(screen.UiCanvasSizeWidth));
}

// On level 2 with just the diamonds introduced, the diamond counter stays while the bomb and blood
// ball pieces, the cross pad and the first skill go to scale 0.
void Gate::DisableUiForTutorial() {
    const DataManager& game = Game();
    if (game.LevelNum() >= TutorialLevelCount) return;
    HideUnless(game.IsTutorialDisplayDiamond, {DiamondNumGameObject, DiamondPnGameObject});
    HideUnless(game.IstutorialDispalyBomb, {BombNumberGameObject, BombPnGameObject, BoomberButtonGameObject});
    HideUnless(game.IsTutorialDispalyBloodBall, {BloodballNumberGameObject, BloodPnGameObject});
    HideUnless(game.IsTutorialDispalyCrossCtrl, {CrossCtrlGameObject});
    HideUnless(game.IstutorialDispalyFirstSkill, {FirstSkillButtonGameObject});
}

void Gate::RefitTutorialControls() {
    // Read before the hiding below, which would turn the scales into 0. The controls must be at
    // their full sizes when this is called.
    CrossCtrlvector3 = CrossCtrlGameObject->LocalScale();
    FirstSkillButtonvector3 = FirstSkillButtonGameObject->LocalScale();
    BoomberButtonvector3 = BoomberButtonGameObject->LocalScale();
    // Outside the tutorial run nothing was hidden, and nothing must be.
    if (!Game().Settings().TutorialPassed) DisableUiForTutorial();
}

void Gate::ShouldDeleteJumpToNextLevel() {
    Game().GameSceneUiCtrl->SetIsCenter(false);
    // Closing the pause panel restores time only when its animation ends; the next level must not
    // wait for that.
    Time::SetScale(1);
    NextFloorEnterBehaviour::GoToNextLevel();
}

void Gate::TestCtrl1() {
    Game().Settings().WholeModeCtrlData = Game().ReadOnlyDataManager->ReadOnlyDataRootobject.WholeModeCtrlData;
}

void Gate::NewItemPanelOut() {
    if (const ObjectRef panel = GameObject::Find("NewItemPanel")) panel->Tweens().Scale(1, PopUpTime);
}

void Gate::NewItemPanelIn() {
    if (const ObjectRef panel = GameObject::Find("NewItemPanel")) panel->Tweens().Scale(0, PopUpTime);
}

}  // namespace Tessimar
