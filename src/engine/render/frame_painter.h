// Paints whole frames: it takes each renderer's shapes to screen pixels, drops those out of sight, and hands the
// rest to the batcher. Needs a current GL context.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/filtering.h"
#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"

namespace Engine {

class FramePainter final : public Painter {
public:
    // Draws the world and then the canvases, on the part of the surface that is the screen.
    void DrawFrame(const Bounds& screen);
    FrameStatistics Statistics() const;

    void BeginInterface(bool isFiltered) override;
    void Paint(Renderer& renderer, float opacity) override;
    void SetExtraTransform(const Affine& transform) override { _extra = transform; }
    void PushClip(const Bounds& bounds) override;
    void PopClip() override;
    void DrawSprite(Sprite sprite, const Bounds& bounds, Color tint) override;
    void DrawMesh(Sprite sprite, const Mesh& mesh, Color tint) override;
    void DrawTiled(Sprite sprite, const Bounds& bounds, Vec2 tile, Color tint) override;
    void DrawSliced(Sprite sprite, const Bounds& bounds, float unitsPerArtUnit, Color tint) override;
    void DrawGlyph(const Glyph& glyph, Vec2 pen, float size, Color tint, bool isResizing) override;
    void UseWorldSpace() override { _toPixels = _view * _extra; }
    float PixelsPerUnit() const override { return glm::length(_toPixels.AxisY); }
    int FrameNumber() const override { return _frameNumber; }

private:
    using PackedColor = std::array<std::uint8_t, 4>;

    void PaintRim(Renderer& renderer, const Affine& toPixels);
    void NoteShade(Sprite sprite, const Bounds& bounds, const Bounds& part, const Bounds& shares, Color tint);
    void NoteShade(const TextureRegion& region, const Bounds& at, const Bounds& shares, const Bounds& area, Color tint);
    bool IsInSight(const Bounds& pixels) const;
    void Note(Tints& tints, Color tint) const;
    TextureRegion RegionOf(Sprite sprite, float pixelsPerTexel, const Tints& tints);
    // With no picture, what goes past what the shape covers is its tint's; with one, the picture's in that tint.
    void Filter(Filtering filtering, const Tints& tints, Sprite picture = {}, float pixelsPerTexel = 1);
    bool MayBeUnderShade() const { return !_isPastLastShade; }
    bool IsPutOff(const Tints& tints, Sprite picture, float pixelsPerTexel);
    bool IsShadeLaidIn() const;
    float PixelsPerTexel(Sprite sprite, Vec2 drawnSize) const;
    glm::vec4 Premultiplied(Color tint) const;
    PackedColor Pack(Color tint) const;
    void AddQuad(const TextureRegion& region, const Affine& toPixels, const Bounds& bounds, const Bounds& shares,
                 Color tint);
    void AddPiece(const TextureRegion& region, const Affine& toPixels, const Bounds& bounds, const Bounds& shares,
                  const Bounds& piece, PackedColor color, bool isOpaque);
    void AddSolidAndRest(const TextureRegion& region, const Affine& toPixels, const Bounds& bounds,
                         const Bounds& shares, const Bounds& piece, PackedColor color);

    Batcher _batcher;
    TextureCache _textures;
    std::vector<Batcher::Vertex> _meshVertices;

    // Of the frame and the space being drawn. The first clip is the screen.
    ColorMatrix _cameraFilter{1}, _filter{1};
    // The renderer that painted the last shade of the frame being drawn, of the last one drawn whole, and of the one
    // before it, and whether the frame has come past that one: what is painted after it can lie under no shade, as in
    // the frame before, and is never put off. Until a frame with a shade has been drawn whole, and once that renderer
    // is gone, anything may lie under one.
    Handle<Renderer> _lastShade, _lastShadeDrawn, _lastShadeBefore;
    bool _isPastLastShade = false;
    Affine _view, _extra;
    std::vector<Bounds> _clips;
    int _frameNumber = 0;

    // Of the renderer being painted: its filter, and the number by which the textures know it, if they do.
    ColorMatrix _matrix{1};
    int _filterNumber = 0;
    Filtering _filtering = Filtering::InShader;
    Affine _toPixels;
    float _opacity = 1;
    bool _isAdditive = false, _isRim = false, _isShade = false;
};

}  // namespace Engine
