// The one place that draws with GL: it gathers triangles until the texture, the colour matrix or the clip changes.
#pragma once

#include <array>
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/geometry.h"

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

    // Inside the clip, by a shader that filters colours.
    double FilteredPixels = 0;

    double ScreenPixels = 0;
    int DrawCalls = 0;
};

class Batcher {
public:
    using Vertex = ScreenVertex;

    // Needs a current GL context, and lasts as long as that. Throws std::runtime_error if the shaders are refused.
    Batcher();

    // The frame clears the surface, with `background` on the part of it that is the screen.
    void BeginFrame(const Bounds& screen, Color background);
    void SetColorMatrix(const ColorMatrix& matrix);
    void SetClip(const Bounds& pixels);

    // The corners go round, either way. Triangles are cut to the clip, and those outside it are dropped. Opaque ones
    // cover what lies under them wholly, so they are drawn without blending where that keeps the order's outcome. A
    // layer whose quads all show their texels one to a pixel, middle on middle, reads the nearest texel.
    void AddQuad(TextureId texture, const std::array<Vertex, 4>& corners, bool isOpaque = false,
                 bool isTexelExact = false);
    void AddTriangles(TextureId texture, std::span<const Vertex> vertices, bool isOpaque = false,
                      bool isTexelExact = false);

    // The frame is gathered and handed to the driver only when it ends, so that what comes later can still cut away
    // what it covers. The textures that it uses must last until then.
    void EndFrame();

    // Of the last frame drawn: counted only when asked for.
    FrameStatistics Statistics() const;

private:
    // Drawn with one texture, colour matrix, clip and blending.
    struct Layer {
        TextureId Texture = 0;
        ColorMatrix Matrix{1};
        Bounds Scissor;
        bool IsBlended = false, IsTexelExact = false;
        std::vector<Vertex> Vertices;
        // Around its triangles, and perhaps more.
        Bounds Area;
        // Where in `_cuttables` its own begin.
        std::size_t FirstCuttable = 0;
    };
    // A flat rectangle, gathered whole, of a layer or of the batch's opaque or blended triangles: where in them it
    // starts, and what opaque rectangles gathered after it cover of it.
    struct Cuttable {
        std::size_t Owner, Offset;
        Bounds Area;
        std::vector<Bounds> Holes;
    };
    static constexpr std::size_t OpaqueBatch = SIZE_MAX, BlendedBatch = SIZE_MAX - 1;
    struct Shape;
    // The whole frame: where it is drawn, on what, and its layers in the order they are drawn.
    struct Frame {
        Bounds Screen;
        Color Background;
        std::vector<Layer> Layers;
        std::size_t LayerCount = 0;

        std::span<const Layer> InUse() const { return std::span(Layers).first(LayerCount); }
    };
    struct Program {
        unsigned Id = 0;
        int ScreenSize = 0, Matrix = 0;
    };

    void Send(const Shape& shape, bool isOpaque);
    void SendTriangle(std::span<const Vertex> triangle, bool isOpaque, bool isInside);
    void Add(std::span<const Vertex> triangles, bool isOpaque, bool isCuttable = false);
    void Uncover(const Bounds& covered);
    void CutOut(Layer& layer, std::size_t index);
    void Cover(const Bounds& bounds);
    void EndBatch();
    void Gather(std::vector<Vertex>& vertices, bool isBlended, bool mayJoin);
    Layer* LayerToJoin(bool isBlended);
    void Draw(const Frame& frame);

    // The batch being gathered. Its opaque triangles are drawn before its blended ones, so one may join them only
    // while it overlaps none of those: they lie within these few rectangles.
    std::vector<Vertex> _opaque, _blended, _cut;
    std::vector<Bounds> _blendedAreas;
    // Around all of the batch's triangles.
    Bounds _batchBounds = Nowhere;
    TextureId _texture = 0;
    ColorMatrix _matrix{1};
    bool _isTexelExact = true;

    // The frame being gathered, and the one drawn last.
    Frame _frame, _shown;
    std::vector<Cuttable> _cuttables;
    std::size_t _batchCuttables = 0;

    // In screen pixels: the clip as the scissor has it, and that grown to whole pixels, to which triangles are cut.
    Bounds _scissor, _cutEdges;
    float _screenPixels = 0;

    // Without a colour filter, and with one.
    Program _plain, _filtered;
};

}  // namespace Engine
