/*
 * Brings the engine and the game up in a fixed order, then passes frames and changes of focus on
 * to them. The constructor starts the runtime first, sets up what the scenes will use, and only
 * then loads the loading scene. From then on Step drives the game: the account server's clock is
 * set before the engine's frame, and the keys are looked at after it.
 */
#include "host/desktop_host.h"

#include "common/templates.h"
#include "core/data_manager.h"
#include "core/tools/my_scene_manager.h"
#include "engine/device/back_key.h"
#include "engine/render/filtering.h"
#include "engine/ui/focus.h"
#include "host/platform/sheet.h"
#include "identity/templates.h"
#include "items/templates.h"
#include "monsters/templates.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/templates.h"
#include "player/templates.h"
#include "scenes/templates.h"
#include "world/templates.h"

namespace Host {

using namespace Tessimar;

namespace {

void RegisterAllTemplates() {
    OstraCommon::RegisterCommonTemplates();
    OstraRealName::RegisterIdentityTemplates();
    RegisterWorldTemplates();
    RegisterPlayerTemplates();
    RegisterMonsterTemplates();
    RegisterItemTemplates();
    RegisterSceneTemplates();
    RegisterPlatformTemplates();
}

}  // namespace

DesktopHost::DesktopHost(const Options& options) {
    Runtime::Start(options.Runtime);
    if (!options.Language.empty()) Localization::SetLanguage(options.Language);
    Accounts.emplace(options.Accounts);
    Focus::SetFrame("ui_focus");
    Engine::SetOrdinaryFilter(DataManager::OrdinaryFilter);
    Input::AddBackKeyTaker(Sheet::DismissAny);
    RegisterAllTemplates();
    // Added before the load, so that the first scene cannot come up unheard.
    Scenes::FirstSceneCreated().Add(SdkManager::CreateAgent);
    Scenes::Load(SceneName::Loading);
    Runtime::Step(0);
}

DesktopHost::~DesktopHost() {
    // This body runs before the members are destroyed, so the accounts and the keys still exist
    // while the runtime stops.
    Runtime::Stop();
}

void DesktopHost::Step(float realSeconds) {
    Accounts->KeepTime();
    Runtime::Step(realSeconds);
    _keys.Update();
}

void DesktopHost::SetFocus(bool hasFocus) {
    Application::FocusChanged().Raise(hasFocus);
    Application::PauseChanged().Raise(!hasFocus);
}

}  // namespace Host
