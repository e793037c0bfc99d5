// Components that place their object's active children, once a frame before drawing, and the scroll view.
#pragma once

#include "engine/ui/pointer.h"

namespace Engine {

class Layout : public Component {
public:
    Vec2 Padding{0};

    // Makes the object as high as what it holds, as the content of a scroll view needs.
    bool FitsHeight = false;

    // Call this when the positions are needed before the frame's end.
    virtual void Arrange() = 0;

    void OnLateUpdate() override { Arrange(); }
};

// Rows of equal cells from the top, as many to a row as fit, the block centred.
class GridLayout final : public Layout {
public:
    GridLayout(Vec2 cellSize, Vec2 spacing) : CellSize(cellSize), Spacing(spacing) {}

    Vec2 CellSize, Spacing;

    void Arrange() override;
};

// From the top down, centred. Children keep their size, but a Text takes the full width and the height it needs.
class VerticalLayout final : public Layout {
public:
    explicit VerticalLayout(float spacing = 0) : Spacing(spacing) {}

    float Spacing;

    void Arrange() override;
};

// Side by side, centred. Children keep their size.
class HorizontalLayout final : public Layout {
public:
    explicit HorizontalLayout(float spacing = 0) : Spacing(spacing) {}

    float Spacing;

    void Arrange() override;
};

// Scrolls its content up and down, by drag, wheel and focus. The content hangs from the top of its parent.
class ScrollView final : public PointerHandler {
public:
    ObjectRef Content;

    // Optional. The bar hides itself while everything fits; its first child is the thumb.
    ObjectRef Bar;

    // 1 at the top, 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    bool CanScroll() const { return Range() > 0; }

    // Positive goes down. Returns false when it was already at that end.
    bool ScrollBy(float units);
    void Reveal(ObjectRef child);

    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnLateUpdate() override;

private:
    float Range() const;
    float Offset() const;
    void UpdateBar();

    float _velocity = 0;
    bool _isDragging = false;
};

}  // namespace Engine
