/*
 * Places an object's active children in a grid, a column or a row, and scrolls content that is
 * taller than its parent. Each layout walks the children in order, hands their middles to Put and
 * sets its own height last, from what it has placed. The scroll view keeps its place in the
 * content's anchored y alone: drag, glide, wheel and Reveal all end in ScrollBy, which holds that
 * value within the range.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/device/time.h"
#include "engine/render/text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

constexpr float GlideDecayPerSecond = 0.03f, SlowestGlide = 5, RevealMargin = 8, ShortestThumb = 0.1f;

// A child that is inactive or has no rectangle takes no room: those after it close the gap.
std::vector<Handle<RectTransform>> ActiveChildren(const ObjectRef& object) {
    std::vector<Handle<RectTransform>> rects;
    for (const ObjectRef& child : object->Children())
        if (child->IsActive() && child->Rect()) rects.push_back(child->Rect());
    return rects;
}

// Places a child by its middle, whatever its pivot.
void Put(const Handle<RectTransform>& rect, Vec2 anchor, Vec2 center, Vec2 size) {
    const Vec2 pivot = rect->Placement().Pivot;
    const Place place{center + (pivot - 0.5f) * size, size, anchor, pivot};
    const Place& now = rect->Placement();
    if (now.Position != place.Position || now.Size != size || now.Anchor != anchor) rect->SetPlacement(place);
}

}  // namespace

void GridLayout::Arrange() {
    const Vec2 pitch = CellSize + Spacing;
    // The last cell of a row needs no spacing after it, hence the extra Spacing.x. At width 320,
    // padding 10, cells of 90 and spacing 10, 310 / 100 gives 3 columns.
    const float room = Object->Rect()->Size().x - 2 * Padding.x + Spacing.x;
    const int columns = std::max(static_cast<int>(room / pitch.x), 1);
    const Vec2 first(-static_cast<float>(columns - 1) * pitch.x / 2, -Padding.y - CellSize.y / 2);

    int count = 0;
    for (const auto& rect : ActiveChildren(Object)) {
        Put(rect, Anchor::Top, first + pitch * Vec2(count % columns, -(count / columns)), CellSize);
        ++count;
    }
    const auto rows = static_cast<float>((count + columns - 1) / columns);
    if (FitsHeight) Object->Rect()->SetHeight(std::max(rows * pitch.y - Spacing.y, 0.0f) + 2 * Padding.y);
}

void VerticalLayout::Arrange() {
    const float width = Object->Rect()->Size().x - 2 * Padding.x;
    float depth = Padding.y;
    for (const auto& rect : ActiveChildren(Object)) {
        const Handle<Text> text = rect->Object->Get<Text>();
        const Vec2 size = text ? Vec2(width, std::ceil(text->Measure(width).y)) : rect->Size();
        Put(rect, Anchor::Top, {0, -depth - size.y / 2}, size);
        depth += size.y + Spacing;
    }
    // The loop leaves one Spacing too many. Children 40 and 60 high, with spacing 10 and padding
    // 5, end at depth 125, which makes the object 120 high. With no children, the two paddings
    // remain.
    if (FitsHeight) Object->Rect()->SetHeight(std::max(depth - Spacing, Padding.y) + Padding.y);
}

void HorizontalLayout::Arrange() {
    const auto rects = ActiveChildren(Object);
    float width = -Spacing, height = 0;
    for (const auto& rect : rects) {
        width += rect->Size().x + Spacing;
        height = std::max(height, rect->Size().y);
    }
    float left = -width / 2;
    for (const auto& rect : rects) {
        Put(rect, Anchor::Center, {left + rect->Size().x / 2, 0}, rect->Size());
        left += rect->Size().x + Spacing;
    }
    if (FitsHeight) Object->Rect()->SetHeight(height + 2 * Padding.y);
}

float ScrollView::Range() const {
    return Content ? std::max(Content->Rect()->Size().y - Content->Parent()->Rect()->Size().y, 0.0f) : 0;
}

float ScrollView::Offset() const {
    return Content ? Content->Rect()->AnchoredPosition().y : 0;
}

float ScrollView::VerticalPosition() const {
    return CanScroll() ? 1 - Offset() / Range() : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    _velocity = 0;
    ScrollBy((1 - position) * Range() - Offset());
}

// Without Content, range and offset are both 0, so this returns before it touches Content. Even 0
// units pull the offset back into a range that has shrunk.
bool ScrollView::ScrollBy(float units) {
    const float offset = std::clamp(Offset() + units, 0.0f, Range());
    if (offset == Offset()) return false;
    Content->Rect()->SetAnchoredPosition({Content->Rect()->AnchoredPosition().x, offset});
    return true;
}

void ScrollView::Reveal(ObjectRef child) {
    const Handle<RectTransform> viewport = Content->Parent()->Rect();
    const Bounds window = viewport->LocalBounds(), wanted = child->Rect()->ScreenBounds();
    // Local y points up. With the window's bottom at -100 and the child's at -130, this is 38: the
    // content scrolls down until the child clears the edge by the margin.
    const float below = window.Min.y - viewport->ScreenToLocal(wanted.Min).y + RevealMargin;
    const float above = viewport->ScreenToLocal(wanted.Max).y - window.Max.y + RevealMargin;
    _velocity = 0;
    ScrollBy(std::max(below, 0.0f) - std::max(above, 0.0f));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _isDragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Handle<RectTransform> rect = Object->Rect();
    const float units = rect->ScreenToLocal(event.Position).y - rect->ScreenToLocal(event.Position - event.Delta).y;
    ScrollBy(units);
    _velocity = std::lerp(_velocity, units / std::max(Time::RealDelta(), 0.001f), 0.5f);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
}

// The power of the frame time makes the glide independent of the frame rate: after a second, 3% of
// the speed is left.
void ScrollView::OnLateUpdate() {
    // A finger that rests before it lifts leaves no glide.
    _velocity *= _isDragging ? 0.8f : std::pow(GlideDecayPerSecond, Time::RealDelta());
    if (std::abs(_velocity) < SlowestGlide) _velocity = 0;
    ScrollBy(_isDragging ? 0 : _velocity * Time::RealDelta());
    if (Bar) UpdateBar();
}

void ScrollView::UpdateBar() {
    Bar->SetActive(CanScroll());
    if (!CanScroll()) return;
    // The share of the content in view: a window of 200 over 800 gives 0.25, and the thumb's lower
    // edge then runs from 0 to 0.75 of the bar.
    const float shown = std::max(1 - Range() / Content->Rect()->Size().y, ShortestThumb);
    Bar->ChildAt(0)->Rect()->SetPlacement(
        {.Size = {0, 0}, .Anchor = {0, VerticalPosition() * (1 - shown)}, .Stretch = {1, shown}});
}

}  // namespace Engine
