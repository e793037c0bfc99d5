/*
 * Creates the panel on first use, then toggles it, and lets each of its buttons put one item on a
 * free cell of the current room. The panel and its item grid are found again by object name, so
 * the builders and InitDebugPanel must agree on those names. Opening, closing and the back key all
 * act on the one shared handle.
 */
#include "scenes/ui/debug_panel.h"

#include "scenes/ui/irregular_screen_fit_manager.h"

#include "common/style/widgets.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/tools/my_scene_manager.h"
#include "engine/device/back_key.h"
#include "engine/process_state.h"
#include "engine/ui/pointer.h"
#include "scenes/ui/scene_parts.h"
#include "world/grid/block.h"
#include "world/grid/map.h"
#include "world/rooms/rome.h"
#include "world/rooms/side/shape_layout_tool.h"

namespace Tessimar {
namespace {

// While the panel shows on top, the back key closes it and nothing else: the run under it stays as it was. Under a
// panel that was opened over it, such as the pause panel, the press is that panel's.
bool HideOnBack() {
    const Handle<DebugPanel> panel = DebugPanel::Debu;
    if (!panel || !panel->Object->IsActiveInScene()) return false;
    // The panel counts as being on top only if whatever lies at its centre on the screen belongs
    // to it.
    const ObjectRef top = Pointer::HitTest(panel->Object->Rect()->ScreenBounds().Center());
    if (!top || !top->IsInside(panel->Object)) return false;
    panel->Object->SetActive(false);
    return true;
}

}  // namespace

void DebugPanel::DisplayDebugPanel() {
    // A new panel is left hidden by this call, so the toggle below shows it the first time too.
    InitDebugPanel();
    Debu->Object->SetActive(!Debu->Object->IsActive());
}

void DebugPanel::InitDebugPanel() {
    // The flag keeps later calls from adding a second panel and a second back key handler.
    if (isCreatePanel) return;
    isCreatePanel = true;
    Debu = Instantiate("DebugPanel/DebugPanel", GameObject::Require("Canvas"))->Get<DebugPanel>();
    Debu->Object->SetLocalScale(IrregularScreenFitManager::GetPanelScale(Debu->Object));
    // This grid is made by BuildDebugPanel, so it can be looked up only after the panel is
    // instantiated.
    const ObjectRef buttons = GameObject::Require("ItemCtrl");
    for (const auto& row : Game().Progress().JsonItem) {
        const ObjectRef button = Instantiate("DebugPanel/ItemButton", buttons);
        button->Get<Image>()->Sprite = row->Id;
        // The id is copied into the action, which outlives the loop's reference to the row.
        button->Get<Button>()->OnClick.Add([id = row->Id] { CreateItemOnRandomPoint(id); });
    }
    Debu->Object->SetActive(false);
    Input::AddBackKeyTaker(HideOnBack);
}

void DebugPanel::CreateItemOnRandomPoint(const std::string& name) {
    const Handle<Rome> room = Game().NowRome;
    const auto& factories = Game().GameDataManager->ItemCreateDictionary;
    // Without a room, a free cell or a factory for the name, nothing happens. The room test must
    // come first, as the next one dereferences it, and the last keeps `at` below from throwing.
    if (!room || room->GetMap()->realEmptyPointsList.empty() || !factories.contains(name)) return;
    const Point cell = room->GetMap()->RandomFreeCell();
    room->BlockAt(cell)->Item = factories.at(name)(cell, room, true);
}

void BuildDebugPanel(ObjectRef object) {
    object->Add<RectTransform>(Place{{0, 0}, {300, 380}});
    object->Add<DebugPanel>();
    const ObjectRef window = Style::AddPanel(object, "DebugWindow", Place::Fill());
    Style::AddLabel(window, "DebugTitle", {{0, 158}, {180, 32}}, "debug_title", Style::Sized(Style::Title, 20));
    // The toggle serves as a close action because this button can be pressed only while the panel
    // shows.
    Style::AddIconButton(window, "DebugClose", {{118, 158}, RoundButtonSize}, "icon_close")
        ->OnClick.Add(DebugPanel::DisplayDebugPanel);
    Style::AddIconButton(window, "ShapeToolButton", {{-118, 158}, RoundButtonSize}, "icon_palette")->OnClick.Add([] {
        MySceneManager::LoadScene(ShapeLayoutSceneName, DataManager::BeforeLoadSceneDo);
    });
    AddScrollGrid(window, "DebugScroll", "ItemCtrl", {{0, -24}, {272, 304}}, RoundButtonSize.x);
}

// Leaves the picture and the click action empty; InitDebugPanel sets both for each item.
void BuildDebugItemButton(ObjectRef object) {
    object->Add<RectTransform>();
    object->Add<Image>()->CatchesPointer = true;
    object->Add<Button>();
}

namespace {

const Engine::ProcessState::Restores restores(DebugPanel::isCreatePanel);

}  // namespace

}  // namespace Tessimar
