/*
 * Sizes canvases to the screen and draws the interface from back to front. Canvases register in
 * the shared state as they are created and enabled, and leave it as they are disabled and
 * destroyed. All sorts the enabled ones, Layers puts the windows between ordinary canvases and
 * overlays, and DrawAll walks the object tree of each layer. Opacity and the shrinking of held
 * controls are handed down that walk from parent to child.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/device/device.h"
#include "engine/device/time.h"
#include "engine/process_state.h"
#include "engine/render/painter.h"
#include "engine/scene/game_object.h"
#include "engine/ui/focus.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/window.h"

namespace Engine {
namespace {

constexpr float FocusPulseSpeed = 6, FocusBorderScale = 0.5f;

// Objects holds bare pointers that are only compared, never followed.
struct State {
    std::vector<Handle<Canvas>> Enabled;

    // The objects of the canvases that are made and not yet destroyed, enabled or not.
    std::vector<const GameObject*> Objects;
} state;

const ProcessState::Resets resets([] { state = {}; });

float PixelsPerUnit() {
    return Device::ScreenSize().y / InterfaceHeight;
}

// Stands in for a renderer on the focused control, for as long as it takes to draw the frame around it.
class FocusFrame final : public Renderer {
public:
    explicit FocusFrame(ObjectRef control) { Object = control; }

    void Draw(Painter& painter) override {
        const float margin =
            Focus::FrameMargin + Focus::FramePulse * static_cast<float>(std::sin(Time::RealNow() * FocusPulseSpeed));
        const Bounds bounds = Focus::FrameBounds(Object);
        painter.DrawSliced(Focus::Frame(), {bounds.Min - margin, bounds.Max + margin}, FocusBorderScale, Tint);
    }
};

// Leaves center where it is: at scale 0.94, a center at 100 goes to 94 + 100 * 0.06 = 100.
Affine ScalingAround(Vec2 center, float scale) {
    return {{scale, 0}, {0, scale}, center * (1 - scale)};
}

void DrawTree(Painter& painter, const ObjectRef& object, float opacity, const Affine& dip) {
    if (!object->IsActive() || object->WorldTransform().IsCollapsed()) return;
    if (const auto group = object->Get<CanvasGroup>()) opacity *= group->Alpha;
    if (opacity <= 0) return;

    const Handle<RectTransform> rect = object->Rect();
    const Bounds bounds = object->WorldTransform().Apply(rect ? rect->LocalBounds() : Bounds{});
    const auto control = object->Get<Selectable>();
    // A control whose PressedScale is 1 never counts as held. Children inherit the shrinking
    // through ownDip, which also includes that of held controls further up.
    const bool isHeld = control && control->DrawnScale() != 1;
    const Affine ownDip = isHeld ? dip * ScalingAround(bounds.Center(), control->DrawnScale()) : dip;
    if (isHeld) painter.SetExtraTransform(ownDip);

    for (const auto& component : object->Components())
        if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && renderer->IsLive())
            painter.Paint(*renderer, opacity);

    // The object's own renderers have painted by now, so the clip cuts its children but not
    // itself.
    const bool clips = static_cast<bool>(object->Get<Clip>());
    if (clips) painter.PushClip(bounds);
    // Layers lists a lifted window as a root of its own, so drawing it here too would show it
    // twice.
    for (int child = 0; child < object->ChildCount(); ++child)
        if (!Window::IsLifted(*object->ChildAt(child))) DrawTree(painter, object->ChildAt(child), opacity, ownDip);
    if (clips) painter.PopClip();

    // Drawn after PopClip, so the object's own clip does not cut the frame, and before the
    // transform is put back, so the frame shrinks with a held control.
    if (rect && Focus::IsShown() && Focus::Frame() && object == Focus::Selected()) {
        FocusFrame frame(object);
        if (control) frame.Tint.a = Focus::FrameAlpha(*control);
        painter.Paint(frame, opacity);
    }
    if (isHeld) painter.SetExtraTransform(dip);
}

}  // namespace

Vec2 ScreenToInterface(Vec2 screen) {
    return (screen - Device::ScreenSize() * 0.5f) / PixelsPerUnit();
}

Vec2 InterfaceToScreen(Vec2 position) {
    return position * PixelsPerUnit() + Device::ScreenSize() * 0.5f;
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    _reference = resolution;
    Fit();
}

// The stable sort keeps canvases of equal SortOrder in order of enabling, so one that is switched
// off and on again comes to lie over its equals.
std::vector<Handle<Canvas>> Canvas::All() {
    std::vector<Handle<Canvas>> sorted = state.Enabled;
    std::ranges::stable_sort(sorted, {}, [](const Handle<Canvas>& canvas) { return canvas->SortOrder; });
    return sorted;
}

std::vector<InterfaceLayer> Canvas::Layers() {
    std::vector<InterfaceLayer> layers;
    const auto sorted = All();
    const auto overlays =
        std::ranges::find_if(sorted, [](const auto& canvas) { return canvas->SortOrder >= OverlayOrder; });
    for (auto canvas = sorted.begin(); canvas != overlays; ++canvas) layers.push_back({*canvas, (*canvas)->Object});

    for (const Handle<Window>& window : Window::All()) {
        if (!window) continue;
        InterfaceLayer layer{window->Object->GetInParents<Canvas>(), window->Object};
        if (!layer.OnCanvas || !layer.OnCanvas->IsLive()) continue;
        // Starts at the parent because DrawTree applies the window's own group itself. Two groups
        // above with Alpha 0.5 give an Opacity of 0.25.
        for (ObjectRef above = window->Object->Parent(); above; above = above->Parent()) {
            if (const auto group = above->Get<CanvasGroup>()) {
                layer.Opacity *= group->Alpha;
                layer.CatchesPointer = layer.CatchesPointer && group->CatchesPointer;
            }
        }
        layers.push_back(layer);
    }

    for (auto canvas = overlays; canvas != sorted.end(); ++canvas) layers.push_back({*canvas, (*canvas)->Object});
    return layers;
}

void Canvas::DrawAll(Painter& painter) {
    for (const InterfaceLayer& layer : Layers()) {
        painter.BeginInterface(layer.OnCanvas->IsFiltered);
        DrawTree(painter, layer.Root, layer.Opacity, {});
    }
}

void Canvas::SetScaling(Scaling scaling) {
    _scaling = scaling;
    Fit();
}

// The scale brings any height in units back to InterfaceHeight in world space. With a 360 x 640
// reference on a 1080 x 2400 screen, ByHeight gives 288 x 640 at scale 1, and KeepsWhole gives 360
// x 800 at scale 640 / 800 = 0.8.
void Canvas::Fit() {
    const Vec2 screen = Device::ScreenSize();
    const bool isNarrower = screen.x / screen.y < _reference.x / _reference.y;
    const Vec2 size = _scaling == Scaling::KeepsWhole && isNarrower
                          ? Vec2(_reference.x, screen.y / screen.x * _reference.x)
                          : Vec2(screen.x / screen.y * _reference.y, _reference.y);
    const Handle<RectTransform> rect = Object->Rect() ? Object->Rect() : Object->Add<RectTransform>();
    if (rect->Size() == size) return;
    rect->SetPlacement({.Size = size});
    Object->SetLocalScale(InterfaceHeight / size.y);
}

// What lies below a canvas is part of the interface.
void Canvas::OnCreate() {
    state.Objects.push_back(Object.Get());
    Interface::NoteChange();
}

void Canvas::OnDestroy() {
    // Removes a single entry, so an object with two canvases stays listed until both are
    // destroyed.
    if (const auto found = std::ranges::find(state.Objects, Object.Get()); found != state.Objects.end())
        state.Objects.erase(found);
    Interface::NoteChange();
}

bool Canvas::IsBelowOne(const GameObject& object) {
    for (const GameObject* above = &object; above; above = above->Parent().Get())
        if (std::ranges::find(state.Objects, above) != state.Objects.end()) return true;
    return false;
}

void Canvas::OnEnable() {
    state.Enabled.emplace_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(state.Enabled, Handle(this));
}

ObjectRef AddCanvas(std::string name, int sortOrder) {
    const ObjectRef object = GameObject::Create(std::move(name));
    object->Add<Canvas>(sortOrder)->Fit();
    return object;
}

// The starting Alpha is read when the tween calls the outer function, not when Fade is called.
// Going from 0.8 to 0, a progress of 0.25 gives 0.6.
Tween CanvasGroup::Fade(float alpha, float seconds) {
    return Tweens().Custom(seconds, [this, alpha]() -> TargetTweens::Applier {
        return [this, alpha, from = Alpha](float progress) { Alpha = std::lerp(from, alpha, progress); };
    });
}

}  // namespace Engine
