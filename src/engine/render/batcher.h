// The one place that draws with GL: it gathers triangles until the texture, the colour matrix or the clip changes.
#pragma once

#include <array>
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

using TextureId = unsigned;
using ColorMatrix = glm::mat3;

// What a frame cost the graphics driver, in pixels of triangle area. These are counts, not times, so they do not move
// with the machine's load.
struct FrameStatistics {
    // Inside the clip: all that is filled, and the part of it that is blended with what lies under it.
    double FilledPixels = 0, BlendedPixels = 0;

    // Sent to the driver but outside the clip, where none of it shows.
    double HiddenPixels = 0;

    double ScreenPixels = 0;
    int DrawCalls = 0;
};

class Batcher {
public:
    // The position is in screen pixels. The colour is multiplied by its alpha; with an alpha of 0 it adds light.
    struct Vertex {
        Vec2 Position, Uv;
        std::array<std::uint8_t, 4> Color;
    };

    // Needs a current GL context, and lasts as long as that. Throws std::runtime_error if the shaders are refused.
    Batcher();

    // Clears the surface, with `background` on the part of it that is the screen.
    void BeginFrame(const Bounds& screen, Color background);
    void SetColorMatrix(const ColorMatrix& matrix);
    void SetClip(const Bounds& pixels);

    // A picture that darkens or tints the screen, laid into every layer drawn while it is set instead of being drawn
    // over them. That gives the same pixels when it is set from the first layer on, which must be opaque wherever the
    // shade shows, and is cleared where the shade would have been drawn.
    struct Shade {
        TextureId Texture = 0;
        // Texture coordinates at the screen's pixel (0, 0), and their change per pixel.
        Vec2 Origin, PerPixel;
        Color Tint;
        ColorMatrix Matrix{1};
    };
    void SetShade(const Shade* shade);

    // The corners go round, either way. Triangles are cut to the clip, and those outside it are dropped. Opaque ones
    // cover what lies under them wholly, so they are drawn without blending where that keeps the order's outcome.
    void AddQuad(TextureId texture, const std::array<Vertex, 4>& corners, bool isOpaque = false);
    void AddTriangles(TextureId texture, std::span<const Vertex> vertices, bool isOpaque = false);
    void Flush();

    const ColorMatrix& Matrix() const { return _matrix; }
    int DrawCalls() const { return _statistics.DrawCalls; }
    const FrameStatistics& Statistics() const { return _statistics; }

private:
    void Add(std::span<const Vertex> triangle, bool isOpaque);
    void Uncover(const Bounds& covered);
    static void CutAway(std::vector<Vertex>& triangles, const Bounds& covered);
    void Count(std::span<const Vertex> vertices, bool isBlended);
    void Draw(std::vector<Vertex>& vertices, bool isBlended);

    void Cover(const Bounds& bounds);

    // Opaque triangles are drawn before the blended ones of the same batch, so one may join them only while it
    // overlaps none of those: they lie within these few rectangles.
    std::vector<Vertex> _opaque, _blended, _cut;
    std::vector<Bounds> _blendedAreas;
    TextureId _texture = 0;
    ColorMatrix _matrix{1};
    Vec2 _screenCorner;

    // In screen pixels: the clip as the scissor has it, and that grown to whole pixels, to which triangles are cut.
    Bounds _scissor, _cutEdges;
    struct Program {
        unsigned Id = 0;
        int ScreenSize = 0, Matrix = 0;
    };
    Program _plain, _shaded;
    bool _isShaded = false;
    FrameStatistics _statistics;
};

}  // namespace Engine
