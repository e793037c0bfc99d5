/*
 * Lets the player choose a scheme and drag or resize previews of its controls, writing each edit
 * straight into the settings in memory. Open copies the scheme and all three layouts; Cancel puts
 * those copies back, while SaveAndClose moves the live controls and writes the file. The previews
 * reach the panel through the handle and index that BindPreviews gives them. The question for a
 * new player goes through the same SelectScheme as the panel's own buttons.
 */
#include "player/controls/ctrl_setting.h"

#include <algorithm>

#include "common/style/palette.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/save/game_set_manager.h"
#include "core/tools/vector_tool.h"
#include "player/controls/cross_ctrl.h"
#include "scenes/ui/irregular_screen_fit_manager.h"
#include "world/rooms/tutorial_romes.h"

namespace Tessimar {

namespace {

constexpr float SlideTime = 0.3f;
constexpr float SliderStep = 0.1f;
constexpr Color NoPressColor{1, 1, 1, 0.5f};

void OnClick(const char* button, Action action) {
    GameObject::Require(button)->Get<Button>()->OnClick.Add(std::move(action));
}

// A scheme's button lights its icon, and wears a ring, while the scheme is in force.
void MarkChosen(ObjectRef button, bool isChosen) {
    button->RequireChild("Icon")->Get<Image>()->Tint = isChosen ? Palette::Gold : Colors::White;
    button->RequireChild("Chosen")->SetActive(isChosen);
}

}  // namespace

void CtrlSetting::OnStart() {
    _panel = GameObject::Require("CtrlSettingPanel");
    _limitLine = GameObject::Require("CtrlAreaLimitLine");
    _pauseWindow = GameObject::Find("PauseWindow");
    if (!CtrlSettingButton) CtrlSettingButton = Object->Get<Button>();
    CtrlSettingButton->OnClick.Add([this] { Open(); });
    OnClick("CtrlSettingResetButton", [this] { Reset(); });
    OnClick("ExitAndSaveCtrlSetting", [this] { SaveAndClose(); });
    BindSchemeButtons();
    BindPreviews();
    // Comes after the binding, which fills the button and preview arrays that ShowScheme uses.
    ShowScheme(SavedControlScheme());
}

// The back key ends the pause under the open panel, and leaves it as the panel found them.
void CtrlSetting::OnUpdate() {
    if (_isOpen && !Game().IsUiCenter) Cancel();
}

void CtrlSetting::BindSchemeButtons() {
    for (int scheme = 0; scheme < ControlScheme::Count; ++scheme) {
        const SchemeKind& kind = SchemeKinds[scheme];
        _quickButtons[scheme] = GameObject::Require(kind.QuickButton);
        _panelButtons[scheme] = GameObject::Require(kind.PanelButton);
        OnClick(kind.PanelButton, [this, scheme] { SelectScheme(scheme); });
        // The quick button has no panel to confirm it, so it applies and saves at once; the
        // panel's button leaves that to SaveAndClose or Cancel.
        OnClick(kind.QuickButton, [this, scheme] {
            SelectScheme(scheme);
            ApplyAndSave();
        });
    }
}

void CtrlSetting::BindPreviews() {
    for (int i = 0; i < ControlCount; ++i) {
        _previews[i] = GameObject::Require(ControlKinds[i].PreviewName);
        const auto handle = _previews[i]->Get<CtrlImagePointEventComponent>();
        handle->CtrlSetting = this;
        // Until the index is registered, the handle ignores presses and drags.
        handle->RegisterDragAction(i);
    }
    _scaleSlider = GameObject::Require("ScaleSlider")->Get<Slider>();
    _scaleSlider->OnChanged.Add([this](float value) { SetSliderValue(value); });
    // The click actions below each keep a copy of this lambda, so it may go out of scope when the
    // method ends.
    const auto nudge = [this](float step) {
        PlayButtonSound();
        _scaleSlider->SetValue(_scaleSlider->Value() + step);
    };
    OnClick("AddSliderButton", [nudge] { nudge(SliderStep); });
    OnClick("MinusSliderButton", [nudge] { nudge(-SliderStep); });
}

void CtrlSetting::SelectScheme(int scheme) {
    PlayButtonSound();
    // Both copies must agree: the live controls are placed by CrossCtrl's index, while the panel
    // and its previews go by the settings.
    GetCrossCtrl()->CtrlModeIndex = Game().Settings().CtrlModeIndex = scheme;
    ShowScheme(scheme);
    // The selection is dropped, so the slider cannot resize a preview of the new scheme until the
    // player picks one.
    PressImageButton(NoPreview);
}

void CtrlSetting::ShowScheme(int scheme) {
    for (int other = 0; other < ControlScheme::Count; ++other) {
        MarkChosen(_quickButtons[other], other == scheme);
        MarkChosen(_panelButtons[other], other == scheme);
    }
    PlaceControls(_previews, scheme, true);
}

void CtrlSetting::ApplyAndSave() {
    GetCrossCtrl()->SetCtrlButotnsBySetData(true);
    Game().GameSetManager->SaveSetToJson();
}

// The pause window gives way while the controls are arranged, so that the room above them shows.
void CtrlSetting::Open() {
    PlayButtonSound();
    _isOpen = true;
    _schemeWhenOpened = SavedControlScheme();
    // All three are copied, because the player can switch schemes and edit several before
    // cancelling.
    for (int scheme = 0; scheme < ControlScheme::Count; ++scheme)
        _layoutsWhenOpened[scheme] = SavedControlLayout(scheme);
    ShowPauseWindow(false);
    _panel->SetLocalScale(1);
    // A closing slide may still be running, and its last step would shrink the reopened panel to
    // nothing.
    _panel->Tweens().Kill();
    // The panel travels between -160 and 160, half its height of 320 either way.
    _panel->Tweens().AnchoredMoveY(PanelHeight / 2, SlideTime).Unscaled();
    PressImageButton(NoPreview);
}

void CtrlSetting::Close() {
    PlayButtonSound();
    _isOpen = false;
    ShowPauseWindow(true);
    _panel->Tweens().Kill();
    // The scale drops to zero only when the slide ends, so the panel stays visible on its way out.
    _panel->Tweens().AnchoredMoveY(-PanelHeight / 2, SlideTime).Unscaled().OnComplete([this] {
        _panel->SetLocalScale(0);
    });
}

void CtrlSetting::SaveAndClose() {
    Close();
    ApplyAndSave();
}

void CtrlSetting::Cancel() {
    // The layouts go back before ShowScheme, which places the previews from them. The live
    // controls need no new placing, since the panel's edits reach them only on saving.
    for (int scheme = 0; scheme < ControlScheme::Count; ++scheme)
        SavedControlLayout(scheme) = _layoutsWhenOpened[scheme];
    GetCrossCtrl()->CtrlModeIndex = Game().Settings().CtrlModeIndex = _schemeWhenOpened;
    ShowScheme(_schemeWhenOpened);
    Close();
}

void CtrlSetting::ShowPauseWindow(bool isShown) const {
    if (_pauseWindow) _pauseWindow->SetActive(isShown);
}

void CtrlSetting::Reset() {
    PlayButtonSound();
    const int scheme = SavedControlScheme();
    std::vector<CtrlData>& layout = SavedControlLayout(scheme);
    for (int i = 0; i < ControlCount; ++i) {
        const CtrlData& shipped = DefaultControlLayout(scheme)[i];
        // Each record keeps its own Index; only place and scale come from the default. Just the
        // current scheme is reset, and Cancel can still undo it.
        layout[i] = {layout[i].Index, shipped.X, shipped.Y, shipped.Scale};
    }
    ShowScheme(scheme);

    // The slider shows the selected preview's size as reset, or the shipped size when none is selected.
    _scaleSlider->SetValue(NowIndex == NoPreview ? 1 : layout[NowIndex].Scale);
}

void CtrlSetting::PressImageButton(int index) {
    NowIndex = index;
    // NoPreview is -1 and matches no preview, so passing it dims all seven.
    for (int i = 0; i < ControlCount; ++i) _previews[i]->Get<Image>()->Tint = i == index ? Colors::White : NoPressColor;
}

void CtrlSetting::SelectPreview(int index) {
    // The selection has to come first: the slider's handler writes its value to the selected
    // preview, which would otherwise still be the former one.
    PressImageButton(index);
    _scaleSlider->SetValue(SavedControlLayout(SavedControlScheme())[index].Scale);
}

void CtrlSetting::SetSliderValue(float value) {
    // Also keeps -1 from being used as an index below.
    if (NowIndex == NoPreview) return;
    _previews[NowIndex]->SetLocalScale(value);
    SavedControlLayout(SavedControlScheme())[NowIndex].Scale = value;
    // A preview that grows near the limit line would stick out above it, so it is pushed down
    // again.
    _previews[NowIndex]->Get<CtrlImagePointEventComponent>()->PositionCorrect();
}

Handle<CrossCtrl> CtrlSetting::GetCrossCtrl() const {
    return Game().CrossCtrl;
}

void CtrlSetting::SetTimeScale() const {
    Time::SetScale(TimeScale);
}

float CtrlSetting::UiScale() const {
    // For example, a reference height of 720 on a screen 1440 pixels high gives 0.5, and a drag of
    // 10 pixels moves a preview by 5 units.
    return Object->GetInParents<Canvas>()->ReferenceResolution().y / Device::ScreenSize().y;
}

float CtrlSetting::LimitY() const {
    return _limitLine->LocalPosition().y;
}

void CtrlImagePointEventComponent::OnPointerDown(const PointerEvent&) {
    if (IsRegistered()) CtrlSetting->SelectPreview(_index);
}

void CtrlImagePointEventComponent::OnDrag(const PointerEvent& event) {
    if (!IsRegistered()) return;
    Object->SetLocalPosition(Object->LocalPosition() + Vec3(event.Delta * CtrlSetting->UiScale(), 0));
    PositionCorrect();
}

void CtrlImagePointEventComponent::OnEndDrag(const PointerEvent&) {
    if (!IsRegistered()) return;
    CtrlData& record = SavedControlLayout(SavedControlScheme())[_index];
    // The anchored position is stored, not the local one that the drag changes, because
    // PlaceControls sets anchored positions.
    const Vec2 place = Object->Rect()->AnchoredPosition();
    record.X = place.x;
    record.Y = place.y;
}

void CtrlImagePointEventComponent::PositionCorrect() {
    // A preview 64 high at scale 1.5 has a half height of 48, so under a limit of 100 its y may be
    // at most 52. Only the upward side is bounded; x passes through unchanged.
    const float halfHeight = Object->Rect()->Size().y * Object->LocalScale().y / 2;
    const Vec3 position = Object->LocalPosition();
    Object->SetLocalPosition({position.x, std::min(position.y, CtrlSetting->LimitY() - halfHeight), 0});
}

void FirstCtrlSet::OnStart() {
    // Otherwise the panel hides itself before any button is bound.
    if (Game().Settings().TutorialPassed || Game().LevelNum() != 1) return Object->SetActive(false);
    CtrlButton1->OnClick.Add([this] { Choose(ControlScheme::OneHand); });
    CtrlButton2->OnClick.Add([this] { Choose(ControlScheme::Slide); });
    ConfirmButton->OnClick.Add([this] { SettingOut(); });
    ShowChoice(SavedControlScheme());
    VectorTool::JumpPanelOpen(Object, Jump());
}

VectorTool::PanelJump FirstCtrlSet::Jump() const {
    return {.Background = Background,
            .BackgroundImage = Background->Get<Image>(),
            .Group = Object->Get<CanvasGroup>(),
            .NormalScale = IrregularScreenFitManager::GetPanelScale(Object),
            .IsRealTime = true};
}

// The tutorial has hidden the controls by their scale, so only their places change.
void FirstCtrlSet::Choose(int scheme) {
    ShowChoice(scheme);
    CtrlSetting->SelectScheme(scheme);
    CtrlSetting->GetCrossCtrl()->SetCtrlButotnsBySetData(false);
}

void FirstCtrlSet::ShowChoice(int scheme) {
    // Every scheme but the slide counts as the first choice here, so a saved two-hands scheme also
    // shows the one-hand demo.
    const bool isSlide = scheme == ControlScheme::Slide;
    OneHandDemo->SetActive(!isSlide);
    SlideDemo->SetActive(isSlide);
    MarkChosen(CtrlButton1->Object, !isSlide);
    MarkChosen(CtrlButton2->Object, isSlide);
}

void FirstCtrlSet::SettingOut() {
    // The panel stays active until its closing jump completes, so the button could be pressed
    // again; the flag lets only the first press start the room.
    if (std::exchange(_isConfirmed, true)) return;
    PlayButtonSound();
    VectorTool::PanelJump jump = Jump();
    jump.OnComplete = [this] { Object->SetActive(false); };
    VectorTool::JumpPanelClose(Object, jump);
    T1Rome::DoSth();
}

}  // namespace Tessimar
