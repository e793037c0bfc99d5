/*
 * Decides when the game stops, resumes or quits. A component on an object kept across scenes
 * listens for the back key and for focus, and passes both to one manager or to the level's pause
 * panel. The manager counts the requests to leave, and that count also tells whether its question
 * is still open. Stopping means a time scale of 0 and paused music.
 */
#include "scenes/start/game_life.h"

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_scene_manager.h"
#include "engine/process_state.h"
#include "player/stats/heart_system.h"
#include "scenes/run/game_scene_ui_ctrl.h"
#include "scenes/start/menu_gate.h"
#include "scenes/ui/notice_panel.h"

namespace Tessimar {
namespace {

bool IsPausePanelShown() {
    return Game().GameSceneUiCtrl && Game().GameSceneUiCtrl->IsCenter();
}

}  // namespace

// The hearts are gone from the moment a run is left until the next scene comes.
bool GameLifeManager::IsRunUnderWay() {
    const auto hearts = Game().HeartSystem;
    return Scenes::ActiveName() == SceneName::Game && hearts && hearts->GetBloodNum() > 0 && !hearts->IsRunOver();
}

GameLifeManager& GameLifeManager::GetInstance() {
    static Engine::ProcessState::Lazy<GameLifeManager> lazy;
    GameLifeManager& instance = lazy.Get([] { return new GameLifeManager; });
    // The manager and its listening object are made separately, so a listener that is gone is made
    // anew at the next call.
    if (!instance._gameLifeCtrl) {
        const ObjectRef holder = GameObject::Create("GameLifeCtrl");
        holder->KeepAcrossScenes();
        instance._gameLifeCtrl = holder->Add<GameLifeCtrl>();
    }
    return instance;
}

void GameLifeManager::ExitGamePanelOut() {
    // The first call raises the count to 1 and asks; a second makes it 2 and quits without asking.
    if (++exitTime > 1) return CloseGame();
    ExitPauseGame();
    NoticePanelManager::Instance().ShowNoticePanel(
        Localization::Translate("exit_game"), Localization::Translate("give_up"), Localization::Translate("confirm"),
        JumpNoticePanelCtrl::DefaultTime, [this] { GiveUpCloseGame(); }, [this] { CloseGame(); });
}

void GameLifeManager::ExitPauseGame() {
    AudioManager::GetInstance().PauseMusic();
    Time::SetScale(0);
}

void GameLifeManager::UnPauseGame() {
    exitTime = 0;
    // The count is cleared even here, but clock and music stay stopped, or the level would run on
    // behind its pause panel.
    if (IsPausePanelShown()) return;
    Time::SetScale(1);
    AudioManager::GetInstance().UnPauseMusic();
}

void GameLifeManager::GiveUpCloseGame() {
    UnPauseGame();
}

void GameLifeManager::CloseGame() {
    exitTime = 0;
    Application::Quit();
}

void GameLifeManager::FocusPauseGame() const {
    // A count other than 0 means the question about leaving is open and has already stopped the
    // clock.
    if (IsRunUnderWay() && exitTime == 0 && Game().LevelNum() != DataManager::FinalLevel && !IsPausePanelShown())
        Game().GameSceneUiCtrl->PauseGame();
}

void GameLifeManager::OnAppFocus(bool focus) const {
    if (focus) FocusPauseGame();
}

void GameLifeCtrl::OnCreate() {
    _focusListener =
        Application::FocusChanged().Add([](bool focus) { GameLifeManager::GetInstance().OnAppFocus(focus); });
}

void GameLifeCtrl::OnDestroy() {
    Application::FocusChanged().Remove(_focusListener);
}

// The key does nothing while the next scene is on its way: that scene would inherit a stopped clock.
void GameLifeCtrl::OnUpdate() {
    if (!Input::WasBackPressed() || Scenes::IsLoading()) return;
    const std::string& scene = Scenes::ActiveName();
    // Only when no tray was there to close does the key go on to the question below.
    if (scene == SceneName::Menu && Game().MenuGate && Game().MenuGate->CloseOpenedPanel()) return;
    if (scene == SceneName::Loading || scene == SceneName::Menu)
        GameLifeManager::GetInstance().ExitGamePanelOut();
    else if (scene == SceneName::Home)
        GameSceneUiCtrl::GoMain();
    else if (GameLifeManager::IsRunUnderWay())
        IsPausePanelShown() ? Game().GameSceneUiCtrl->PlayGame() : Game().GameSceneUiCtrl->PauseGame();
}

}  // namespace Tessimar
