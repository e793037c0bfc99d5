// Where renderers send their triangles. It gathers them into as few draw calls as it can.
#pragma once

#include "engine/render/font.h"
#include "engine/render/renderer.h"

namespace Engine {

class Painter {
public:
    virtual ~Painter() = default;

    // Switches from the camera's view to interface space, with or without the camera's colour filter.
    virtual void BeginInterface(bool isFiltered) = 0;

    // Draws one renderer with its object's transform, its pose and its material, faded by `opacity`.
    virtual void Paint(Renderer& renderer, float opacity) = 0;

    // Applied, in interface space, on top of what is painted from now on: the dip of a held button.
    virtual void SetExtraTransform(const Affine& transform) = 0;

    // Clips to a rectangle of interface space, inside the clips already there.
    virtual void PushClip(const Bounds& bounds) = 0;
    virtual void PopClip() = 0;

    // For Renderer::Draw, in the object's own space. An empty sprite draws plain colour here.
    virtual void DrawSprite(Sprite sprite, const Bounds& bounds, Color tint) = 0;
    virtual void DrawMesh(Sprite sprite, const Mesh& mesh, Color tint) = 0;

    // Whole copies of the sprite, `tile` apart, from the bottom left, cut off at the top and the right.
    virtual void DrawTiled(Sprite sprite, const Bounds& bounds, Vec2 tile, Color tint) = 0;

    // Keeps the sprite's borders at `unitsPerArtUnit`, and stretches the middle.
    virtual void DrawSliced(Sprite sprite, const Bounds& bounds, float unitsPerArtUnit, Color tint) = 0;

    // Draws a glyph that starts at `pen` on the baseline. At rest it is drawn pixel for pixel; while its size is
    // changing, a picture of about the right size is scaled instead.
    virtual void DrawGlyph(const Glyph& glyph, Vec2 pen, float size, Color tint, bool isResizing) = 0;

    // For the rest of this Draw, positions are the world's and not the object's.
    virtual void UseWorldSpace() = 0;

    // How many pixels high one unit is in the space being drawn in.
    virtual float PixelsPerUnit() const = 0;

    // Counts the frames painted, this one included. Steps of the game between them that are not painted do not count.
    virtual int FrameNumber() const = 0;
};

}  // namespace Engine
