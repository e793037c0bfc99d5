// Buttons, toggles, sliders, drop-downs and text fields: behaviour only. Their looks are other objects, which the
// builder hands them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/ui/pointer.h"

namespace Engine {

class Renderer;
class Selectable;
class Text;

enum class Direction { Up, Down, Left, Right };

struct Navigation {
    enum class Mode { Automatic, Explicit, None };

    Mode Kind = Mode::Automatic;

    // By Direction. Where an explicit target is missing or out of reach, the nearest control that way is taken.
    std::array<Handle<Selectable>, 4> Targets;
};

// A control that keys and gamepad can focus. On its own it does nothing else.
class Selectable : public PointerHandler {
public:
    bool IsInteractable = true;

    // The focus starts on a screen's main action.
    bool IsMainAction = false;
    Engine::Navigation Navigation;

    // What shows the control, where that is not the control's own picture, such as a text that blinks over a clear
    // button: the focus frame fades with it.
    Handle<Renderer> Look;

    // How far the control shrinks, as drawn, while it is held. Its placement does not change.
    float PressedScale = 0.94f;
    float DrawnScale() const { return _isHeld ? PressedScale : 1; }

    // Returns true when the control uses that arrow itself.
    virtual bool OnArrow(Direction) { return false; }

    void OnPointerDown(const PointerEvent&) override { _isHeld = IsInteractable; }
    void OnPointerUp(const PointerEvent&) override { _isHeld = false; }
    void OnDisable() override { _isHeld = false; }

private:
    bool _isHeld = false;
};

class Button : public Selectable {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEvent&) override;
};

class Toggle final : public Selectable {
public:
    Event<bool> OnChanged;

    // Active while on, and while off; either may be missing.
    void SetLooks(ObjectRef on, ObjectRef off);

    bool IsOn() const { return _isOn; }

    // Notifies when the value changes.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnPointerClick(const PointerEvent&) override;

private:
    ObjectRef _onLook, _offLook;
    bool _isOn = false;
};

// Horizontal.
class Slider final : public Selectable {
public:
    Slider() { PressedScale = 1; }

    Event<float> OnChanged;
    float MinValue = 0, MaxValue = 1;
    bool IsWholeNumbers = false;

    // The fill is stretched, and the knob anchored, over the share of their parent that the value says.
    void SetLooks(ObjectRef fill, ObjectRef knob);

    float Value() const { return _value; }

    // Notifies when the value changes.
    void SetValue(float value);

    bool OnArrow(Direction direction) override;
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnLateUpdate() override;

private:
    ObjectRef _fill, _knob;
    float _value = 0;
};

class Dropdown final : public Selectable {
public:
    Event<int> OnChanged;
    Handle<Text> Caption;

    // Makes one row of the open list, with a Button on it, under the given parent.
    std::function<ObjectRef(ObjectRef list, const std::string& option)> BuildRow;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }

    // Notifies when the value changes.
    void SetValue(int index);

    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override;

private:
    void Close();

    std::vector<std::string> _options;
    ObjectRef _openList;
    int _value = 0;
};

// One line. A tap starts editing; typed, composed and pasted text is added at the end.
class TextField final : public Selectable {
public:
    TextField() { PressedScale = 1; }

    Event<const std::string&> OnChanged, OnEndEdit;
    Handle<Text> Label;
    ObjectRef Placeholder;
    bool IsPassword = false, IsDigitsOnly = false;

    // In characters; 0 for no limit.
    int CharacterLimit = 0;

    const std::string& Content() const { return _content; }

    // Notifies when the content changes.
    void SetContent(std::string content);

    // The field being edited, or none.
    static Handle<TextField> Editing();
    void Insert(const std::string& utf8);
    void Backspace();
    void EndEditing();

    void OnPointerClick(const PointerEvent&) override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    std::string _content;
};

}  // namespace Engine
