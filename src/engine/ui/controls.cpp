/*
 * Turns pointer and arrow input into changes of value, and keeps the objects that show a control
 * in step with it. Input handlers go through the public setters, which drop a change that changes
 * nothing and store the new value before raising the event, so listeners already see it. Sliders
 * and text fields also refresh their looks on every late update. One shared handle says which text
 * field is being edited, so there is at most one at a time.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/device/time.h"
#include "engine/render/text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/window.h"

namespace Engine {
namespace {

constexpr float SliderKeySteps = 20, CaretBlinkTime = 0.5f;

Handle<TextField> editedField;

// In UTF-8 the bytes after a character's first have 10 as their top bits. Of the two bytes of "é",
// C3 and A9, only C3 counts.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

int CharacterCount(const std::string& utf8) {
    return static_cast<int>(std::ranges::count_if(utf8, StartsCharacter));
}

// The byte is tested before it is popped, so the loop ends just after removing a first byte. An
// empty string stays empty.
void DropLastCharacter(std::string& utf8) {
    for (bool isWhole = false; !isWhole && !utf8.empty(); utf8.pop_back()) isWhole = StartsCharacter(utf8.back());
}

}  // namespace

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable) OnClick.Raise();
}

void Toggle::SetLooks(ObjectRef on, ObjectRef off) {
    _onLook = on;
    _offLook = off;
    SetOnSilently(_isOn);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    SetOnSilently(on);
    OnChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    _isOn = on;
    if (_onLook) _onLook->SetActive(on);
    if (_offLook) _offLook->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable) SetOn(!_isOn);
}

void Slider::SetLooks(ObjectRef fill, ObjectRef knob) {
    _fill = fill;
    _knob = knob;
    OnLateUpdate();
}

void Slider::SetValue(float value) {
    // Clamping comes last, so callers may pass values beyond the range, as OnArrow and OnDrag do.
    // MinValue must not exceed MaxValue.
    value = std::clamp(IsWholeNumbers ? std::round(value) : value, MinValue, MaxValue);
    if (value == _value) return;
    _value = value;
    OnLateUpdate();
    OnChanged.Raise(value);
}

bool Slider::OnArrow(Direction direction) {
    if (direction != Direction::Left && direction != Direction::Right) return false;
    // A range of 0 to 1 moves by 0.05. With whole numbers, 0 to 5 would move by 0.25 and round
    // back to where it was, hence the least step of 1.
    const float step = std::max((MaxValue - MinValue) / SliderKeySteps, IsWholeNumbers ? 1.0f : 0.0f);
    SetValue(_value + (direction == Direction::Right ? step : -step));
    // True even at the end of the range, so Focus::Move does not carry the focus off sideways.
    return true;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // Focus::Submit presses at the control's middle with KeyFinger, which would otherwise throw
    // the value to the middle of the track.
    if (!IsInteractable || event.Finger == KeyFinger) return;
    const Handle<RectTransform> track = _knob ? _knob->Parent()->Rect() : Object->Rect();
    const float share = (track->ScreenToLocal(event.Position).x - track->LocalBounds().Min.x) / track->Size().x;
    SetValue(std::lerp(MinValue, MaxValue, share));
}

void Slider::OnLateUpdate() {
    // MinValue and MaxValue can change without SetValue, so the share is clamped again here. An
    // empty range shows as 0 instead of dividing by zero.
    const float share = MaxValue > MinValue ? std::clamp((_value - MinValue) / (MaxValue - MinValue), 0.0f, 1.0f) : 0;
    if (_fill) {
        Place place = _fill->Rect()->Placement();
        place.Stretch.x = share;
        _fill->Rect()->SetPlacement(place);
    }
    if (_knob) {
        Place place = _knob->Rect()->Placement();
        place.Anchor.x = share;
        _knob->Rect()->SetPlacement(place);
    }
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // Falls back to the first option without raising OnChanged.
    if (_value >= std::ssize(_options)) _value = 0;
    if (Caption) Caption->SetContent(_options.empty() ? "" : _options[_value]);
}

void Dropdown::SetValue(int index) {
    if (index < 0 || index >= std::ssize(_options) || index == _value) return;
    _value = index;
    if (Caption) Caption->SetContent(_options[index]);
    OnChanged.Raise(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable || _openList) return;

    // The list lies over the whole canvas, on a clear sheet that closes it when touched. It is a window of its own, so
    // that it is drawn and touched over the window that holds the dropdown.
    _openList = AddRect(Object->GetInParents<Canvas>()->Object, "Dropdown List");
    _openList->Add<Window>()->Open();
    _openList->Add<Image>(Sprite(), Colors::Clear)->CatchesPointer = true;
    const Handle<Button> sheet = _openList->Add<Button>();
    // DrawTree passes a held control's shrinking on to its children, so any other scale would
    // shrink the whole list when the sheet is pressed.
    sheet->PressedScale = 1;
    // Keeps the focus off the sheet, leaving it to the rows.
    sheet->Navigation.Kind = Navigation::Mode::None;
    sheet->OnClick.Add([this] { Close(); });

    const Bounds own = Object->Rect()->ScreenBounds();
    const Bounds box{_openList->Rect()->ScreenToLocal(own.Min), _openList->Rect()->ScreenToLocal(own.Max)};
    for (int index = 0; index < std::ssize(_options); ++index) {
        const ObjectRef row = BuildRow(_openList, _options[index]);
        // Rows hang below the dropdown: with a box 40 high centered at y = 100, they are centered
        // at 60, 20 and so on.
        row->Rect()->SetPlacement({box.Center() - Vec2(0, box.Size().y * static_cast<float>(index + 1)), box.Size()});
        // Lets the focus start on the current option.
        row->Get<Button>()->IsMainAction = index == _value;
        row->Get<Button>()->OnClick.Add([this, index] {
            Close();
            SetValue(index);
        });
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the canvas, not under the dropdown, so it would stay open, with
    // handlers that still point here.
    Close();
}

void Dropdown::Close() {
    if (!_openList) return;
    _openList->SetActive(false);
    _openList->Destroy();
}

void TextField::SetContent(std::string content) {
    while (CharacterLimit > 0 && CharacterCount(content) > CharacterLimit) DropLastCharacter(content);
    if (content == _content) return;
    _content = content;
    // Listeners get the local copy, so one that calls SetContent does not change the text under
    // the others.
    OnChanged.Raise(content);
}

Handle<TextField> TextField::Editing() {
    return editedField;
}

void TextField::Insert(const std::string& utf8) {
    std::string added = utf8;
    // Drops line breaks, tabs and other control characters. The parameter is unsigned because
    // bytes of non-ASCII characters could be negative as plain char and would fall below the
    // space.
    std::erase_if(added, [this](unsigned char c) { return c < ' ' || (IsDigitsOnly && (c < '0' || c > '9')); });
    SetContent(_content + added);
}

void TextField::Backspace() {
    std::string shorter = _content;
    DropLastCharacter(shorter);
    SetContent(shorter);
}

void TextField::EndEditing() {
    if (editedField != this) return;
    // Cleared before the event, so a listener that calls EndEditing again does not raise it twice.
    editedField = nullptr;
    OnEndEdit.Raise(_content);
}

void TextField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable) editedField = this;
}

void TextField::OnLateUpdate() {
    const bool isEdited = editedField == this;
    // With a blink time of 0.5 the caret shows at 12.3 and is hidden at 12.7.
    const bool showsCaret = isEdited && std::fmod(Time::RealNow(), 2 * CaretBlinkTime) < CaretBlinkTime;
    const std::string shown = IsPassword ? std::string(CharacterCount(_content), '*') : _content;
    if (Label) Label->SetContent(showsCaret ? shown + "|" : shown);
    if (Placeholder) Placeholder->SetActive(_content.empty() && !isEdited);
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

}  // namespace Engine
