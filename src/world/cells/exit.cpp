/*
 * Holds the role on the exit and moves the game on: to the next level, to a win, or home when the
 * tutorial ends. Entering the exit only changes the skill button and stops the role; GoToNextLevel
 * does the rest when it is called. It chooses the outcome from the level number and the tutorial
 * setting, and remembers the scene load in which it acted. A new level's number and floor are set
 * before its scene is loaded.
 */
#include "world/cells/exit.h"

#include <algorithm>

#include "common/style/palette.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/save/game_set_manager.h"
#include "core/tools/my_scene_manager.h"
#include "core/tools/my_tools.h"
#include "core/tools/state_machine.h"
#include "engine/process_state.h"
#include "items/last_item_manager.h"
#include "platform/sdk/sdk_manager.h"
#include "player/roles/skill.h"
#include "player/stats/heart_system.h"
#include "player/stats/money_system.h"
#include "world/cells/floor.h"
#include "world/grid/map.h"

namespace Tessimar {
namespace {

constexpr int LastTutorialLevel = 3;
constexpr int GoodMoveDiamonds = 3;
constexpr Vec3 NoticeOffset{0, 0.22f, -5};

void RewardFlawlessLevel() {
    const LastItemManager& carried = *Game().LastItemManager;
    // This flag withholds both rewards. Without it they are checked apart, so a role that carries
    // both items gets both.
    if (carried.IsByFirstDamage) return;
    if (carried.IsHaveHeartStrong) Game().HeartSystem->AddOneblood();
    if (carried.IsHaveGoodMove) Game().MoneySystem->ChangeNum(GoodMoveDiamonds);
}

void PassTutorial() {
    SdkManager::Instance().logEvent("tutorial_complete");
    Game().Settings().TutorialPassed = true;
    Game().Settings().IsGX = true;
    Game().GameSetManager->SaveSetToJson();
}

}  // namespace

int FloorOfLevel(int level) {
    // If a floor had 5 levels, level 5 would give 4 / 5 + 1 = 1 and level 6 would give 2. The
    // clamp keeps levels beyond the run on the first or last floor.
    return std::clamp((level - 1) / Map::SmallLevelNum + 1, 1, Map::BigLevelNum);
}

NextFloorBlock::NextFloorBlock(const CellSite& site) : Block(site, "Block/nextFloor", Passage::Open) {
    SetBehaviour<NextFloorEnterBehaviour>();
    SetCode(CellCode::Exit);
    Game().NextFloorNoticeGameObject = MyTools::CreateGameObjectOnLocalPosition("NextDoorNotice", NoticeOffset, Object);
    // The exit shows what it leads to: with 5 levels to a floor, the exit of level 4 gets the boss
    // picture.
    if ((Game().LevelNum() + 1) % Tessimar::Map::SmallLevelNum == 0) GetSpriteRenderer()->Sprite = "BossHole";
    AudioManager::GetInstance().PlayNewSound(Object, "sfx_chime");
}

void NextFloorEnterBehaviour::EnterBlock(Handle<Block>) {
    Game().FirstSkillButtonCtrl->Fsm->ChangeState(FirstSkillButtonState::NextFloor);
    HoldRole();
}

namespace {

struct State {
    // The scene in which the level was last finished: the closing circle and the next-floor button can both get here.
    int FinishedLoad = -1;
} state;

// A count remembered across a reset could match a new scene's count and keep its exit from
// working.
const Engine::ProcessState::Resets resets([] { state = {}; });

}  // namespace

void NextFloorEnterBehaviour::GoToNextLevel() {
    DataManager& game = Game();
    // A role with no health left cannot finish the level, even if the circle was already closing.
    if (!game.HeartSystem || game.HeartSystem->GetBloodNum() <= 0 || state.FinishedLoad == Scenes::LoadCount()) return;
    state.FinishedLoad = Scenes::LoadCount();

    // Earlier tutorial levels fall through to the last branch and lead on like those of a normal
    // run.
    if (!game.Settings().TutorialPassed && game.LevelNum() >= LastTutorialLevel) {
        PassTutorial();
        GoHomeScene();
    } else if (game.LevelNum() >= DataManager::FinalLevel) {
        game.HeartSystem->AddGameOver(true);
    } else {
        GoNextFloorScene();
    }
}

void NextFloorEnterBehaviour::GoNextFloorScene() {
    DataManager& game = Game();
    GameObject::Require("AfterEnter")->SetLocalScale(1);
    PlaySfx("sfx_next_level");
    // Rewards are paid before the load, while this level's record of damage still stands.
    RewardFlawlessLevel();
    game.NowRome = {};
    game.SetLevelNum(game.LevelNum() + 1);
    game.FloorNum = FloorOfLevel(game.LevelNum());
    MySceneManager::LoadScene(SceneName::Game, DataManager::BeforeLoadSceneDo);
}

void NextFloorEnterBehaviour::GoHomeScene() {
    Game().IsOutUi = true;
    // With no heart system, a late call of GoToNextLevel returns at once.
    Game().HeartSystem = {};
    EndRun();
    MySceneManager::LoadScene(SceneName::Home, DataManager::BeforeLoadSceneDo);
}

void BeginGameSceneEnterBehaviour::EnterBlock(Handle<Block>) {
    // The level number is left as it is, unlike in GoNextFloorScene.
    PlaySfx("sfx_next_level");
    MySceneManager::LoadScene(SceneName::Game, DataManager::BeforeLoadSceneDo);
}

void BuildExit(ObjectRef object) {
    BuildFloorCell(object, "exitHole");
    // The tag tells contact with the exit from contact with other floor cells, which get the same
    // box.
    object->SetTag(CellTag::Exit);
    object->Add<Animator>("Block/Exit");
    object->Add<Particles>(ParticleStyle{.Sprite = "fx_spark",
                                         .StartColor = Palette::Gold,
                                         .Burst = 18,
                                         .Rate = 6,
                                         .Lifetime = {0.6f, 1},
                                         .Speed = {0.3f, 0.6f},
                                         .Drag = 1});
}

void BuildExitNotice(ObjectRef object) {
    object->Add<SpriteRenderer>("exitPointer");
    object->Add<Animator>("Block/Pointer");
}

}  // namespace Tessimar
