// Canvases, and what groups, clips and shows pictures on them. The world positions of interface objects lie in
// interface space: its origin is the middle of the screen, which is always InterfaceHeight units high.
#pragma once

#include "engine/base/noted.h"
#include "engine/render/renderer.h"
#include "engine/ui/interface_version.h"

namespace Engine {

inline constexpr float InterfaceHeight = 640;

Vec2 ScreenToInterface(Vec2 screen);
Vec2 InterfaceToScreen(Vec2 position);

class Canvas;

// What is drawn in one go: a canvas, or a window that is lifted out of its canvas (engine/ui/window.h) and takes its
// canvas's filter, and the fading and the touchability of the objects above it.
struct InterfaceLayer {
    Handle<Canvas> OnCanvas;
    ObjectRef Root;
    float Opacity = 1;
    bool CatchesPointer = true;
};

// Covers the screen, and is as many units high as its reference resolution says, or, when it keeps the whole of
// its reference resolution, at least as many units high and wide. Give it a top-level object.
class Canvas final : public Component {
public:
    // How the canvas meets a screen of another shape than its reference resolution.
    enum class Scaling {
        // As high as the reference; the width follows the screen's shape, and on a screen narrower than the
        // reference a layout made for the reference width runs past the sides.
        ByHeight,
        // The reference fits whole: on a narrower screen the canvas is as wide as the reference and taller, on a
        // wider one as high and wider. What is laid out within the reference stays on the screen.
        KeepsWhole,
    };

    // Canvases from this order up lie over the windows too.
    static constexpr int OverlayOrder = 10000;

    explicit Canvas(int sortOrder = 0) : SortOrder(sortOrder) {}

    // Higher is drawn later and touched first.
    Noted<int, &Interface::NoteChange> SortOrder;

    // Whether the main camera's colour filter covers this canvas too.
    bool IsFiltered = true;

    Vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vec2 resolution);

    Scaling ScalesBy() const { return _scaling; }
    void SetScaling(Scaling scaling);

    // The live canvases, back to front.
    static std::vector<Handle<Canvas>> All();

    // Back to front: the canvases below the overlays, the windows, the overlays.
    static std::vector<InterfaceLayer> Layers();

    // Draws every canvas. Renderers below a canvas are drawn here, and not with the world.
    static void DrawAll(Painter& painter);

    // Whether the object or one above it has a canvas, enabled or not.
    static bool IsBelowOne(const GameObject& object);

    // Sizes the canvas to the screen.
    void Fit();

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 _reference{360, InterfaceHeight};
    Scaling _scaling = Scaling::ByHeight;
};

// A top-level object with a canvas.
ObjectRef AddCanvas(std::string name, int sortOrder = 0);

// Fades, and can switch off, everything below it.
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    Noted<bool, &Interface::NoteChange> CatchesPointer = true;

    TargetTweens Tweens() { return TargetTweens(this); }
    Tween Fade(float alpha, float seconds);
};

// Children are neither drawn nor touched outside this object's rectangle.
class Clip final : public Component {};

// What fills a rectangle and can stop a finger. Derive from it to draw a mesh of your own.
class Graphic : public Picture {
public:
    // Even when clear. Scale 0 catches nothing.
    Noted<bool, &Interface::NoteChange> CatchesPointer = false;

    // Narrows the hit test inside the rectangle. A graphic that catches the pointer and changes this answer by
    // itself calls Interface::NoteChange.
    virtual bool IsHit(Vec2 /*localPoint*/) const { return true; }
};

// A sprite, sliced if it has borders, or plain colour when it has none.
class Image final : public Graphic {
public:
    enum class FillMode { Horizontal, Vertical, Radial };

    explicit Image(Engine::Sprite sprite = {}, Color tint = {}) {
        Sprite = sprite;
        Tint = tint;
    }

    // For sprites without borders: fit inside the rectangle instead of stretching.
    bool KeepsAspect = true;

    // Canvas units per art unit of a sliced sprite's borders.
    float BorderScale = 0.5f;

    // The share that is shown: from the left, from the bottom, or clockwise from the top.
    float FillAmount = 1;
    FillMode Fill = FillMode::Horizontal;

    void Draw(Painter& painter) override;
};

}  // namespace Engine
