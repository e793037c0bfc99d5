// The one place that draws with GL: it gathers triangles until the texture, the colour matrix or the clip changes.
#pragma once

#include <array>
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <span>
#include <utility>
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

    // A picture over what is drawn so far, such as a vignette or a dimmer. Laid into every layer gathered before it,
    // it gives the pixels that drawing it over them would, wherever an opaque layer lies under it, and fills none of
    // its own.
    struct Shade {
        TextureId Texture = 0;
        // Texture coordinates at the screen's pixel (0, 0), and their change per pixel.
        Vec2 Origin, PerPixel;
        // Where it shows, in screen pixels.
        Bounds Area;
        // Multiplied by its alpha.
        Color Tint;
        ColorMatrix Matrix{1};
    };
    // False if it cannot be laid: nothing opaque lies under all of it, or too many are laid already. It is then to be
    // drawn as any other picture.
    bool LayShade(const Shade& shade);

    // The corners go round, either way. Triangles are cut to the clip, and those outside it are dropped. Opaque ones
    // cover what lies under them wholly, so they are drawn without blending where that keeps the order's outcome.
    void AddQuad(TextureId texture, const std::array<Vertex, 4>& corners, bool isOpaque = false);
    void AddTriangles(TextureId texture, std::span<const Vertex> vertices, bool isOpaque = false);

    // The frame is gathered and handed to the driver only when it ends, so that what comes later can still cut away
    // what it covers and lay a shade into what lies under it. The textures that it uses must last until then.
    void EndFrame();

    const ColorMatrix& Matrix() const { return _matrix; }
    int DrawCalls() const { return _statistics.DrawCalls; }
    const FrameStatistics& Statistics() const { return _statistics; }

private:
    // Drawn with one texture, colour matrix, clip and blending, and the shades laid after it was gathered.
    struct Layer {
        TextureId Texture = 0;
        ColorMatrix Matrix{1};
        Bounds Scissor;
        bool IsBlended = false;
        std::size_t ShadesBefore = 0;
        std::vector<Vertex> Vertices;
        // Those of its batch, as a range of `_cuttables`.
        std::pair<std::size_t, std::size_t> Cuttables;
    };
    // A flat rectangle, gathered whole, of a layer or of the batch's opaque or blended triangles: where in them it
    // starts, and what opaque rectangles gathered after it cover of it.
    struct Cuttable {
        std::size_t Owner, Offset;
        Bounds Area;
        std::vector<Bounds> Holes;
    };
    static constexpr std::size_t OpaqueBatch = SIZE_MAX, BlendedBatch = SIZE_MAX - 1;
    struct Program {
        unsigned Id = 0;
        int ScreenSize = 0, Matrix = 0;
        int ShadeOrigin = 0, ShadePerPixel = 0, ShadeArea = 0, ShadeTint = 0, ShadeMatrix = 0;
    };

    void Add(std::span<const Vertex> triangles, bool isOpaque, bool isCuttable = false);
    void Uncover(const Bounds& covered);
    void CutOut(Layer& layer, std::size_t index);
    void Cover(const Bounds& bounds);
    void EndBatch();
    void Gather(std::vector<Vertex>& vertices, bool isBlended);
    void Use(const Program& program, std::size_t firstShade);
    void Count(std::span<const Vertex> vertices, const Bounds& scissor, bool isBlended);

    // The batch being gathered. Its opaque triangles are drawn before its blended ones, so one may join them only
    // while it overlaps none of those: they lie within these few rectangles.
    std::vector<Vertex> _opaque, _blended, _cut;
    std::vector<Bounds> _blendedAreas;
    TextureId _texture = 0;
    ColorMatrix _matrix{1};

    // The batches gathered before it in this frame, of which the first `_layerCount` are in use; the shades laid;
    // and the rectangles of the screen that opaque layers cover wholly.
    std::vector<Layer> _layers;
    std::size_t _layerCount = 0;
    std::vector<Shade> _shades;
    std::vector<Bounds> _opaqueAreas;
    std::vector<Cuttable> _cuttables;
    std::size_t _batchCuttables = 0;

    // In screen pixels: the clip as the scissor has it, and that grown to whole pixels, to which triangles are cut.
    Bounds _scissor, _cutEdges;
    Vec2 _screenCorner;

    // By the number of shades laid into a layer.
    std::vector<Program> _programs;
    FrameStatistics _statistics;
};

}  // namespace Engine
