// Choosing a control scheme and arranging its controls: the settings panel, its draggable previews, and the
// question put to a new player.
#pragma once

#include <array>

#include "core/prelude.h"
#include "core/save/settings_data.h"
#include "core/tools/vector_tool.h"
#include "player/controls/control_layout.h"

namespace Tessimar {

class CrossCtrl;

// Edits change the settings in memory at once, and reach the live controls and the file when the panel is saved.
class CtrlSetting : public Component {
public:
    static constexpr int NoPreview = -1;
    static constexpr float PanelHeight = 320;

    // The button of this component's own object, unless set.
    Handle<Button> CtrlSettingButton;
    // The selected preview.
    int NowIndex = NoPreview;
    float TimeScale = 1;

    // In memory only, and on the previews.
    void SelectScheme(int scheme);
    void OneHandButtonClickFunc() { SelectScheme(ControlScheme::OneHand); }
    void TwoHandButtonClickFunc() { SelectScheme(ControlScheme::TwoHands); }
    void SlideButtonClickFunc() { SelectScheme(ControlScheme::Slide); }

    void UseWholeCtrlDataToPanel() { PlaceControls(_previews, ControlScheme::OneHand, true); }
    void UseScatterCtrlDataToPanel() { PlaceControls(_previews, ControlScheme::TwoHands, true); }
    void UseSlideCtrlDataToPanel() { PlaceControls(_previews, ControlScheme::Slide, true); }

    void PressImageButton(int index);
    // Selects a preview and puts its scale on the slider.
    void SelectPreview(int index);
    void SetSliderValue(float value);
    void SaveAndClose();
    // Closes without saving: the scheme and the layouts go back to what they were when the panel opened.
    void Cancel();
    bool IsOpen() const { return _isOpen; }

    Handle<CrossCtrl> GetCrossCtrl() const;
    void SetTimeScale() const;
    // Canvas units per screen pixel.
    float UiScale() const;
    // No preview may reach above this local y.
    float LimitY() const;

    void OnStart() override;
    void OnUpdate() override;

private:
    void BindSchemeButtons();
    void BindPreviews();
    void ShowScheme(int scheme);
    void ApplyAndSave();
    void Open();
    void Close();
    void Reset();
    void ShowPauseWindow(bool isShown) const;

    bool _isOpen = false;
    int _schemeWhenOpened = ControlScheme::OneHand;
    std::array<std::vector<CtrlData>, ControlScheme::Count> _layoutsWhenOpened;
    ObjectRef _panel, _limitLine, _pauseWindow;
    Handle<Slider> _scaleSlider;
    ControlObjects _previews;
    std::array<ObjectRef, ControlScheme::Count> _quickButtons, _panelButtons;
};

// The handle on one preview: a drag moves it, below the limit line, and stores its new place.
class CtrlImagePointEventComponent : public PointerHandler {
public:
    Handle<Tessimar::CtrlSetting> CtrlSetting;

    void RegisterDragAction(int index) { _index = index; }
    void RegisterClickAction(Action action) { PointClickAction.Add(std::move(action)); }
    void RegisterUpAction(Action action) { PointUpAction.Add(std::move(action)); }
    void PositionCorrect();

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { PointUpAction.Raise(); }
    void OnPointerClick(const PointerEvent&) override { PointClickAction.Raise(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    bool IsRegistered() const { return _index != Tessimar::CtrlSetting::NoPreview; }

    Event<> PointUpAction, PointClickAction;
    int _index = Tessimar::CtrlSetting::NoPreview;
};

// Opens on the tutorial's first level and offers the one-hand and the slide scheme.
class FirstCtrlSet : public Component {
public:
    ObjectRef OneHandDemo, SlideDemo, Background;
    Handle<Button> CtrlButton1, CtrlButton2, ConfirmButton;
    Handle<Tessimar::CtrlSetting> CtrlSetting;

    // Confirms the choice and starts the first room.
    void SettingOut();

    void OnStart() override;

private:
    VectorTool::PanelJump Jump() const;
    void Choose(int scheme);
    void ShowChoice(int scheme);

    bool _isConfirmed = false;
};

}  // namespace Tessimar
