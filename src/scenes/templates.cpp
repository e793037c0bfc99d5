/*
 * Ties scene names and template paths to the functions that build them, so that other code can ask
 * for either by its key alone. Nothing is built here: the functions are only handed over.
 */
#include "scenes/templates.h"

#include "core/tools/my_scene_manager.h"
#include "scenes/home/home_gate.h"
#include "scenes/run/game_layout.h"
#include "scenes/start/menu_gate.h"
#include "scenes/start/switch_login.h"
#include "scenes/ui/debug_panel.h"
#include "scenes/ui/navigation.h"
#include "scenes/ui/notice_panel.h"
#include "world/rooms/side/shape_layout_tool.h"

namespace Tessimar {

void RegisterSceneTemplates() {
    Scenes::Register(SceneName::Loading, BuildLoadingScene);
    Scenes::Register(SceneName::Menu, BuildMenuScene);
    Scenes::Register(SceneName::Home, BuildHomeScene);
    Scenes::Register(SceneName::Game, BuildGameScene);
    Scenes::Register(ShapeLayoutSceneName, BuildShapeLayoutScene);
    // Each key must equal the string passed to Instantiate. DebugPanel::InitDebugPanel, for one,
    // asks for "DebugPanel/DebugPanel" and then "DebugPanel/ItemButton", so a key and its callers
    // have to change together.
    RegisterTemplates({
        {"Audio/AudioPlayer", [](ObjectRef object) { object->Add<AudioSource>(); }},
        {"DebugPanel/DebugPanel", BuildDebugPanel},
        {"DebugPanel/ItemButton", BuildDebugItemButton},
        {"maskColor", BuildBlindingMask},
        {"panelItemImage", BuildCarriedItemIcon},
        {"RolePanelUI", BuildRoleCard},
        {"Ui/BrickCtrl", BuildBrickControls},
        {"Ui/ItemImage", BuildGalleryIcon},
        {"Ui/JumpNoticePanel", BuildNoticePanel},
        {"Ui/JumpNoticePanelWithTwoButtons", BuildNoticePanelWithTwoButtons},
        {"Ui/SelectionHighlight", BuildSelectionHighlight},
    });
}

}  // namespace Tessimar
