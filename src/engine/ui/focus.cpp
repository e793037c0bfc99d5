#include "engine/ui/focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/device/device.h"
#include "engine/process_state.h"
#include "engine/render/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/handlers.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace Engine::Focus {
namespace {

constexpr Vec2 Headings[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
constexpr float ScrollStep = 80;

// How much worse a control is for lying beside the arrow's path than for lying further along it.
constexpr float SidewaysPenalty = 3;

struct State {
    ObjectRef Selected, Submitted;
    bool IsShown = false;
    Sprite Frame;

    // The controls that the player moved to, one for each screen or panel still open, oldest first.
    std::vector<ObjectRef> Trail;
} state;

const ProcessState::Resets resets([] { state = {}; });

Bounds BoundsOf(const ObjectRef& object) {
    return object->Rect()->ScreenBounds();
}

bool IsOnScreen(Vec2 point) {
    return Bounds{{0, 0}, Device::ScreenSize()}.Contains(point);
}

bool IsUncovered(const ObjectRef& object) {
    const Vec2 center = BoundsOf(object).Center();
    const ObjectRef hit = IsOnScreen(center) ? Pointer::HitTest(center) : nullptr;
    return hit && hit->IsInside(object);
}

bool CanFocus(const ObjectRef& object) {
    const Handle<Selectable> control = object ? object->Get<Selectable>() : nullptr;
    return control && IsReachable(*control);
}

template <class T>
std::vector<Handle<T>> AllOnCanvases() {
    std::vector<Handle<T>> all;
    for (const Handle<Canvas>& canvas : Canvas::All())
        for (const Handle<T>& component : canvas->Object->GetAllInChildren<T>()) all.push_back(component);
    return all;
}

std::vector<Handle<Selectable>> ReachableControls() {
    auto controls = AllOnCanvases<Selectable>();
    std::erase_if(controls, [](const auto& control) { return !IsReachable(*control); });
    return controls;
}

void SetSelected(ObjectRef control) {
    if (control == state.Selected) return;
    TellHandlers(std::exchange(state.Selected, control), &PointerHandler::OnDeselect);
    if (!control) return;
    if (const auto view = control->GetInParents<ScrollView>()) view->Reveal(control);
    TellHandlers(control, &PointerHandler::OnSelect);
}

// Until the player moves it the focus stays with the main action, so it follows a panel that is still sliding in.
void Settle() {
    for (auto entry = state.Trail.end(); entry != state.Trail.begin();) {
        if (!CanFocus(*--entry)) continue;
        state.Trail.erase(entry + 1, state.Trail.end());
        return SetSelected(state.Trail.back());
    }
    const auto controls = ReachableControls();
    const auto main = std::find_if(controls.rbegin(), controls.rend(), [](const auto& c) { return c->IsMainAction; });
    if (main != controls.rend()) return SetSelected((*main)->Object);
    SetSelected(controls.empty() ? nullptr : controls.front()->Object);
}

// What it costs to go from one control to another with this arrow, or nothing when the other does not lie that way.
// Left and right keep to the row: a control that shares no height with the focused one is not beside it, and so an
// arrow with nothing beside the focused control leaves the focus where it is. Up and down may go aslant, to the
// nearest control below or above, since a screen's columns need not line up.
std::optional<float> CostOfMove(const Bounds& from, const Bounds& to, Vec2 heading) {
    const Vec2 across = glm::abs(Vec2(heading.y, heading.x));
    const Vec2 offset = to.Center() - from.Center();
    const float along = glm::dot(offset, heading), aside = std::abs(glm::dot(offset, across));
    const float gap = std::max(aside - glm::dot(from.Size() + to.Size(), across) / 2, 0.0f);
    const float clearance = glm::dot(glm::min(from.Size(), to.Size()), glm::abs(heading)) / 2;
    // A control that reaches back past the middle of this one, such as a wide one above a row, is not that way:
    // only its middle is.
    const float nearEdge = along - glm::dot(to.Size(), glm::abs(heading)) / 2;
    const bool isSideways = heading.x != 0;
    if (along < clearance || nearEdge <= 0 || (isSideways && gap > 0)) return std::nullopt;
    return along + SidewaysPenalty * gap + aside / SidewaysPenalty;
}

ObjectRef Nearest(Vec2 heading) {
    const Bounds from = BoundsOf(state.Selected);
    ObjectRef best;
    float bestCost = std::numeric_limits<float>::max();
    for (const Handle<Selectable>& control : ReachableControls()) {
        if (control->Object == state.Selected) continue;
        const std::optional<float> cost = CostOfMove(from, BoundsOf(control->Object), heading);
        if (!cost || *cost >= bestCost) continue;
        best = control->Object;
        bestCost = *cost;
    }
    return best;
}

// A page of text has no controls to carry the focus through it, so the arrows scroll it directly.
bool ScrollPage(Vec2 heading) {
    return heading.y != 0 && std::ranges::any_of(AllOnCanvases<ScrollView>(), [&](const Handle<ScrollView>& view) {
               return view->IsLive() && !view->Object->GetInChildren<Selectable>() && IsUncovered(view->Object) &&
                      view->ScrollBy(-heading.y * ScrollStep);
           });
}

PointerEvent KeyEventAt(const ObjectRef& object) {
    const Vec2 center = BoundsOf(object).Center();
    return {KeyFinger, center, {0, 0}, center};
}

}  // namespace

Bounds FrameBounds(const ObjectRef& control) {
    Bounds bounds = control->Rect()->LocalBounds();
    const Affine toLocal = control->WorldTransform().Inverse();
    for (const ObjectRef& child : control->Children()) {
        const Handle<Text> text = child->Get<Text>();
        const Handle<Picture> picture = child->Get<Picture>();
        const bool shows = text ? !text->Content().empty() : picture && picture->Sprite && picture->Tint.a > 0;
        if (!child->IsActive() || !child->Rect() || !shows) continue;
        const Bounds own = child->WorldTransform().Apply(child->Rect()->LocalBounds());
        const Vec2 a = toLocal.Apply(own.Min), b = toLocal.Apply(own.Max);
        bounds = {glm::min(bounds.Min, glm::min(a, b)), glm::max(bounds.Max, glm::max(a, b))};
    }
    return bounds;
}

float FrameAlpha(const Selectable& control) {
    return control.Look ? std::clamp(control.Look->Tint.a, 0.0f, 1.0f) : 1.0f;
}

ObjectRef Selected() {
    return state.Selected;
}

void Select(ObjectRef control) {
    std::erase_if(state.Trail, [](const ObjectRef& entry) { return !entry || entry == state.Selected; });
    if (control) state.Trail.push_back(control);
    SetSelected(control);
}

bool IsReachable(const Selectable& control) {
    const ObjectRef& object = control.Object;
    if (!control.IsLive() || !control.IsInteractable || control.Navigation.Kind == Navigation::Mode::None) return false;
    if (!object->Rect() || object->WorldTransform().IsCollapsed()) return false;

    const Vec2 center = BoundsOf(object).Center();
    const Handle<ScrollView> view = object->GetInParents<ScrollView>();
    if (view && !BoundsOf(view->Content->Parent()).Contains(center)) return IsUncovered(view->Object);
    return IsOnScreen(center) && Pointer::PressTargetAt(center) == object;
}

void Move(Direction direction) {
    Show();
    const Vec2 heading = Headings[static_cast<int>(direction)];
    const Handle<Selectable> control = state.Selected ? state.Selected->Get<Selectable>() : nullptr;
    if ((control && control->OnArrow(direction)) || ScrollPage(heading) || !control) return;

    const Handle<Selectable> given = control->Navigation.Targets[static_cast<int>(direction)];
    const bool takesGiven = control->Navigation.Kind == Navigation::Mode::Explicit && given && IsReachable(*given);
    if (const ObjectRef next = takesGiven ? given->Object : Nearest(heading)) Select(next);
}

void Submit() {
    Show();
    if (!state.Selected || state.Submitted) return;
    state.Submitted = state.Selected;
    const PointerEvent event = KeyEventAt(state.Submitted);
    TellHandlers(state.Submitted, &PointerHandler::OnPointerEnter, event);
    TellHandlers(state.Submitted, &PointerHandler::OnPointerDown, event);
}

bool IsShown() {
    return state.IsShown;
}

void Show() {
    if (!std::exchange(state.IsShown, true)) Settle();
}

void Hide() {
    state.IsShown = false;
    state.Trail.clear();
    SetSelected({});
}

void SetFrame(Sprite sprite) {
    state.Frame = sprite;
}

void Advance() {
    if (const ObjectRef pressed = std::exchange(state.Submitted, {})) {
        const PointerEvent event = KeyEventAt(pressed);
        const bool isClick = CanFocus(pressed);
        TellHandlers(pressed, &PointerHandler::OnPointerUp, event);
        if (isClick) TellHandlers(pressed, &PointerHandler::OnPointerClick, event);
        TellHandlers(pressed, &PointerHandler::OnPointerExit, event);
    }
    if (state.IsShown) Settle();
    TellHandlers(state.Selected, &PointerHandler::OnUpdateSelected);
}

Sprite Frame() {
    return state.Frame;
}

}  // namespace Engine::Focus
