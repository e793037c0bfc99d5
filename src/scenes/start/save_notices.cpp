#include "scenes/start/save_notices.h"

#include "core/data_manager.h"
#include "core/save/save_health.h"
#include "core/tools/my_scene_manager.h"
#include "engine/device/files.h"
#include "scenes/run/game_scene_ui_ctrl.h"
#include "scenes/start/game_life.h"

namespace Tessimar {
namespace {

// How often the writes that failed are tried again, in real seconds, when no other write comes to try them first.
constexpr double RetryInterval = 5;

}  // namespace

void SaveNoticeCtrl::Start() {
    static Handle<SaveNoticeCtrl> watcher;
    if (watcher) return;
    const ObjectRef holder = GameObject::Create("SaveNoticeCtrl");
    holder->KeepAcrossScenes();
    watcher = holder->Add<SaveNoticeCtrl>();
}

// The last level's rescue must not be stopped, so a notice waits for the run's end there.
bool SaveNoticeCtrl::CanShowNow() const {
    if (Scenes::IsLoading() || Scenes::ActiveName() == SceneName::Loading) return false;
    return !GameLifeManager::IsRunUnderWay() || Game().LevelNum() != DataManager::FinalLevel;
}

void SaveNoticeCtrl::OnUpdate() {
    if (Time::RealNow() >= _nextRetry) {
        _nextRetry = Time::RealNow() + RetryInterval;
        Files::RetryFailedWrites();
    }

    // A panel that went with its scene was never answered, and needs no answer now.
    if (_isShowing && _panel) return;
    _isShowing = false;
    if (SaveHealth::PendingNotice() == SaveHealth::Notice::None || !CanShowNow()) return;

    _panel = NoticePanelManager::Instance().GetJumpNoticePanelCtrl();
    if (!_panel) return;
    // Nobody reads while the monsters walk.
    const auto run = Game().GameSceneUiCtrl;
    if (GameLifeManager::IsRunUnderWay() && run && !run->IsCenter()) run->PauseGame();
    _isShowing = true;
    NoticePanelManager::Instance().ShowNoticePanel(SaveHealth::TakeNotice().Text(), [this] { _isShowing = false; });
}

}  // namespace Tessimar
