// Small components that turn pointer events into actions which other code registers.
#pragma once

#include <functional>
#include <memory>

#include "core/prelude.h"

namespace Tessimar {

struct JsonItem;

// Each registration replaces the one before.
class ClickEventComponent final : public PointerHandler {
public:
    Action PointDownAction, PointUpAction, PointClickAction, PointEnterAction, PointExitAction;

    void RegisterDownAction(Action action) { PointDownAction = std::move(action); }
    void RegisterUpAction(Action action) { PointUpAction = std::move(action); }
    void RegisterClickAction(Action action) { PointClickAction = std::move(action); }
    void RegisterEnterAction(Action action) { PointEnterAction = std::move(action); }
    void RegisterExitAction(Action action) { PointExitAction = std::move(action); }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    // Drags end here, so that a wandering finger keeps its button held.
    bool TakesDrags() const override { return true; }
};

class MyEventerLisener final : public PointerHandler {
public:
    using VoidDelegate = std::function<void(ObjectRef)>;
    using VectorDelegate = std::function<void(ObjectRef, Vec2 screenPosition)>;

    VoidDelegate onClick, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDragOut;
    VectorDelegate onDown, onDrag;

    // The object's listener, added when it has none.
    static Handle<MyEventerLisener> Get(ObjectRef go);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    bool TakesDrags() const override { return onDrag || onDragOut; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnSelect() override;
    void OnUpdateSelected() override;
};

// Sits on the icon of a carried item. The focus of the keys counts as a pointer.
class MyPannelItemEventerLisener final : public PointerHandler {
public:
    std::shared_ptr<Tessimar::JsonItem> JsonItem;
    std::function<void(const std::shared_ptr<Tessimar::JsonItem>&)> onEnter;

    void OnPointerEnter(const PointerEvent&) override { OnSelect(); }
    void OnSelect() override;
};

// Shows a picture while its object is held.
class ButtonPressEfComponent final : public PointerHandler {
public:
    Handle<Image> PressImage;
    bool IsPress = false;

    void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerEnter(const PointerEvent&) override { SetPressed(IsPress); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }

private:
    void SetPressed(bool isPressed);
};

// Markers without behaviour: a button of a console layout, and an input module that dispatches nothing.
class SwitchButton final : public Component {};
class SwitchInputModule final : public Component {};

}  // namespace Tessimar
