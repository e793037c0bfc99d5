/*
 * Shows a message over the running scene, with one confirm button or two named ones. Each call
 * fetches the panel, making it if need be, brings it to the front, fills in the texts and the
 * button actions, and opens it last. The panels are used again, so whatever differs between
 * notices must be set on each call. Where the scene has no canvas for notices, the call does
 * nothing and its actions are dropped without running.
 */
#include "scenes/ui/notice_panel.h"

#include <map>

#include "common/style/widgets.h"
#include "engine/process_state.h"
#include "scenes/ui/scene_parts.h"

namespace Tessimar {
namespace {

constexpr float ButtonY = -46;

// Takes the manager's handle by reference, so that a panel made here is kept for the next call.
// The canvas is looked up first: in a scene that is not listed, or whose canvas is absent, the
// result is empty even if a panel is held.
Handle<JumpNoticePanelCtrl> BringToFront(Handle<JumpNoticePanelCtrl>& panel, std::string_view path) {
    static const std::map<std::string, std::string> config{
        {"Menu", "Canvas"}, {"Home", "CanvasInfoPanel"}, {"Game", "CanvasStar"}};
    const auto canvasName = config.find(Scenes::ActiveName());
    const ObjectRef canvas = canvasName == config.end() ? ObjectRef() : GameObject::Find(canvasName->second);
    if (!canvas) return {};
    if (!panel) panel = Instantiate(path, canvas)->Get<JumpNoticePanelCtrl>();
    // Last among its siblings, it is drawn over the rest of the canvas.
    panel->Object->SetAsLastSibling();
    return panel;
}

void SetAction(Handle<JumpNoticePanelCtrl> panel, Handle<Button> button, Action action, float time) {
    // The panel still carries the listeners of the notice before. Without this, their actions
    // would run again.
    button->OnClick.Clear();
    // An empty action is left out, and the button then only closes the panel.
    if (action) button->OnClick.Add(std::move(action));
    button->OnClick.Add([panel, time] { panel->Close(true, time); });
}

// Makes what both kinds share. The caller adds the buttons, and handles of the other kind stay
// empty, so each ShowNoticePanel must get the panel of its own kind.
Handle<JumpNoticePanelCtrl> BuildWindow(ObjectRef object) {
    object->Add<RectTransform>(Place::Fill());
    object->Add<Window>();
    const auto panel = object->Add<JumpNoticePanelCtrl>();
    panel->Bg = AddDimmer(object, "NoticeBg");
    panel->PanelGameObject = AddPopUp(object, "NoticeWindow", {{0, 0}, {296, 180}});
    panel->MessageText =
        Style::AddLabel(panel->PanelGameObject, "NoticeText", {{0, 32}, {256, 76}}, "", Style::Sized(Style::Title, 22));
    return panel;
}

}  // namespace

void JumpNoticePanelCtrl::Open(bool update, float time) {
    Object->Get<Window>()->Open();
    OpenPopUp(PanelGameObject, Bg, update, {}, time);
}

void JumpNoticePanelCtrl::Close(bool update, float time) {
    // The window is told at once, while the closing animation has yet to run.
    Object->Get<Window>()->Close();
    ClosePopUp(PanelGameObject, Bg, update, {}, time);
}

NoticePanelManager& NoticePanelManager::Instance() {
    static Engine::ProcessState::Lazy<NoticePanelManager> instance;
    return instance.Get([] { return new NoticePanelManager; });
}

Handle<JumpNoticePanelCtrl> NoticePanelManager::GetJumpNoticePanelCtrl() {
    return BringToFront(_jumpNoticePanelCtrl, "Ui/JumpNoticePanel");
}

Handle<JumpNoticePanelCtrl> NoticePanelManager::GetJumpNoticePanelCtrlWithTwoButtons() {
    return BringToFront(_jumpNoticePanelCtrlWithTwoButtons, "Ui/JumpNoticePanelWithTwoButtons");
}

void NoticePanelManager::ShowNoticePanel(const std::string& info, Action onConfirm) {
    const auto panel = GetJumpNoticePanelCtrl();
    if (!panel) return;
    panel->MessageText->SetContent(info);
    SetAction(panel, panel->confirmButton, std::move(onConfirm), JumpNoticePanelCtrl::DefaultTime);
    panel->Open(true);
}

// The one `time` is used both for opening and for closing by either button.
void NoticePanelManager::ShowNoticePanel(const std::string& panelInfo, const std::string& leftButtonName,
                                         const std::string& rightButtonName, float time, Action actionLeft,
                                         Action actionRight) {
    const auto panel = GetJumpNoticePanelCtrlWithTwoButtons();
    if (!panel) return;
    panel->MessageText->SetContent(panelInfo);
    panel->leftButtonTmp->SetContent(leftButtonName);
    panel->rightButtonTmp->SetContent(rightButtonName);
    SetAction(panel, panel->leftButton, std::move(actionLeft), time);
    SetAction(panel, panel->rightButton, std::move(actionRight), time);
    panel->Open(true, time);
}

void BuildNoticePanel(ObjectRef object) {
    const auto panel = BuildWindow(object);
    panel->confirmButton = Style::AddButton(panel->PanelGameObject, "NoticeConfirmButton",
                                            {{0, ButtonY}, HalfButtonSize}, "confirm", Style::ButtonKind::Main);
    panel->confirmButtonTmp = panel->confirmButton->Object->GetInChildren<Text>();
}

void BuildNoticePanelWithTwoButtons(ObjectRef object) {
    const auto panel = BuildWindow(object);
    // The two places lie 134 units apart and each button is 124 wide, which leaves a gap of 10.
    // The labels start empty because ShowNoticePanel fills them in.
    panel->leftButton = Style::AddButton(panel->PanelGameObject, "NoticeLeftButton", {{-67, ButtonY}, HalfButtonSize},
                                         "", Style::ButtonKind::Main);
    panel->rightButton =
        Style::AddButton(panel->PanelGameObject, "NoticeRightButton", {{67, ButtonY}, HalfButtonSize}, "");
    panel->leftButtonTmp = panel->leftButton->Object->GetInChildren<Text>();
    panel->rightButtonTmp = panel->rightButton->Object->GetInChildren<Text>();
}

}  // namespace Tessimar
