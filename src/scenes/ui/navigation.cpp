/*
 * Links controls by where they stand on the screen, and moves the focus together with a highlight
 * frame. The library functions keep no state: they write the links into the controls, so the links
 * must be calculated again after controls move, appear or go. The manager waits a frame in a
 * routine before it selects, and hands one highlight object on from selection to selection.
 */
#include "scenes/ui/navigation.h"

#include <limits>

#include "common/style/widgets.h"
#include "engine/ui/focus.h"
#include "scenes/ui/event_components.h"

namespace Tessimar {

namespace UINavigationLibrary {
namespace {

using Controls = std::vector<Handle<Selectable>>;

// In the order of Engine::Direction.
constexpr Vec2 Directions[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// Empty references and objects without a Selectable are dropped, so callers may pass mixed lists.
Controls ControlsOf(const std::vector<ObjectRef>& objects) {
    Controls controls;
    for (const ObjectRef& object : objects)
        if (const auto control = object ? object->Get<Selectable>() : Handle<Selectable>()) controls.push_back(control);
    return controls;
}

// Gives an empty handle if nothing lies in the cone. At equal distance, the control that comes
// first in the list wins. With a limit of 45 degrees, an offset of (30, 40) is 36.9 degrees off up
// and 53.1 off right, so it counts only for up.
Handle<Selectable> NearestInCone(const Controls& controls, Handle<Selectable> from, Vec2 direction, float maxAngle) {
    Handle<Selectable> nearest;
    float least = std::numeric_limits<float>::max();
    for (const auto& other : controls) {
        const Vec2 offset(other->Object->Position() - from->Object->Position());
        if (other == from || glm::length(offset) >= least || AngleBetween(direction, offset) >= maxAngle) continue;
        nearest = other;
        least = glm::length(offset);
    }
    return nearest;
}

void Clear(const Controls& controls) {
    for (const auto& control : controls) control->Navigation = {Navigation::Mode::None, {}};
}

}  // namespace

// Overwrites all four links of each control. Links need not be mutual: A may lead to B while B
// leads to a control nearer to it.
void CalculateNavigation(const std::vector<ObjectRef>& objects, float maxAngle) {
    const Controls controls = ControlsOf(objects);
    for (const auto& control : controls) {
        control->Navigation.Kind = Navigation::Mode::Explicit;
        for (std::size_t i = 0; i < std::size(Directions); ++i)
            control->Navigation.Targets[i] = NearestInCone(controls, control, Directions[i], maxAngle);
    }
}

void ClearSelectableNavigation(const std::vector<ObjectRef>& objects) {
    Clear(ControlsOf(objects));
}

void ClearAllSelectableNavigation() {
    Clear(FindComponents<Selectable>());
}

}  // namespace UINavigationLibrary

// The engine's own input handling is always on.
void UiNavigationManager::OnCreate() {
    switchInputModule = Object->GetOrAdd<SwitchInputModule>();
    switchInputModule->SetEnabled(false);
}

void UiNavigationManager::Select(ObjectRef object, bool showKey, Vec2 sizeAdd, Handle<ScrollView> scrollRect) {
    _sizeAdd = sizeAdd;
    _scrollRect = scrollRect;
    StartRoutine(SelectNextFrame(object, showKey));
}

Routine UiNavigationManager::SelectNextFrame(ObjectRef object, bool showKey) {
    co_await NextFrame();
    Log::Info("UiNavigationManager Select {}", object ? object->Name() : std::string("null"));
    Focus::Select(object);
    lastSelect = object;

    // Made at the first selection and used again after that, so its parent, size and key tip must
    // be set each time.
    if (!heightlightInst) heightlightInst = Instantiate("Ui/SelectionHighlight");
    heightlightInst->SetActive(static_cast<bool>(object));
    heightlightInst->RequireChild("ui_keytip")->SetActive(showKey);
    // With nothing selected, the focus is cleared and the frame is already hidden, so there is no
    // object to attach it to.
    if (!object) co_return;
    heightlightInst->SetParent(object, false);
    heightlightInst->Rect()->SetPlacement({{0, 0}, object->Rect()->Size()});
}

void BuildSelectionHighlight(ObjectRef object) {
    object->Add<RectTransform>();
    object->Add<Image>(Focus::Frame());
    // SelectNextFrame requires a child of exactly this name.
    Style::AddImage(object, "ui_keytip", {{0, 0}, Vec2(18), Anchor::BottomRight}, "ui_check", Palette::Gold);
}

}  // namespace Tessimar
