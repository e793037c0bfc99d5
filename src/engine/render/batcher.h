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

// Of the pictures that a frame needed: sprites read from the art and inflated, whether to be drawn or to be measured,
// glyphs drawn, and pictures put into a texture again from those kept in memory; the pictures measured for how far a
// colour filter takes them past what they cover; and whether the shared texture was emptied once it was drawn.
struct PictureCounts {
    int Read = 0, GlyphsDrawn = 0, PutBack = 0, Measured = 0;
    bool IsTextureEmptied = false;
};

// What a frame cost the graphics driver, in pixels of triangle area. These are counts, not times, so they do not move
// with the machine's load.
struct FrameStatistics {
    // Inside the clip: all that is filled, and the part of it that is blended with what lies under it.
    double FilledPixels = 0, BlendedPixels = 0;

    // Sent to the driver but outside the clip, where none of it shows.
    double HiddenPixels = 0;

    // Inside the clip, by a shader that filters colours.
    double FilteredPixels = 0;

    // Inside the clip, put off until the rest of the frame was drawn.
    double PutOffPixels = 0;

    double ScreenPixels = 0;
    int DrawCalls = 0;

    // Counted by the texture cache, not the driver.
    PictureCounts Pictures;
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

    // What is added from now on may come out brighter than what it covers, as where a colour filter takes the faded
    // edge of a bright picture past its alpha: the screen then cuts it off at full as it is drawn. Such shapes, and all
    // that is later added over them, are drawn once the rest of the frame is, with every shade noted after them laid
    // into them, so that a shade darkens their light before it is cut off rather than after.
    void SetOverBright(bool isOverBright) { _pen.IsOverBright = isOverBright; }

    // A picture drawn over what is drawn so far, such as the screen's dark edges or a dimmer, that is also to be laid
    // into the shapes put off as over-bright before it.
    struct Shade {
        TextureId Texture = 0;
        // Texture coordinates at the screen's pixel (0, 0), and their change per pixel.
        Vec2 Origin, PerPixel;
        // Where it shows, in screen pixels.
        Bounds Area;
        // Multiplied by its alpha.
        glm::vec4 Tint{1};
        ColorMatrix Matrix{1};
    };
    // Whether a shade noted now would be laid into anything.
    bool IsAnythingPutOff() const { return !_putOff.empty(); }
    // The shade's own triangles, added next and until EndShade, are drawn in their place, under what was put off.
    void NoteShade(const Shade& shade);
    void EndShade() { _pen.IsDrawingShade = false; }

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
        // Of the frame's shades, those from this one on are laid into it.
        std::size_t FirstShade = NoShade;
        ColorMatrix Matrix{1};
        Bounds Scissor;
        bool IsBlended = false, IsTexelExact = false, IsPutOff = false;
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
    static constexpr std::size_t OpaqueBatch = SIZE_MAX, BlendedBatch = SIZE_MAX - 1, NoShade = SIZE_MAX;
    static constexpr std::size_t MostShades = 4;
    struct Shape;
    // The whole frame: where it is drawn, on what, and its layers in the order they are drawn.
    struct Frame {
        Bounds Screen;
        Color Background;
        std::vector<Layer> Layers;
        std::size_t LayerCount = 0;
        std::vector<Shade> Shades;

        std::span<const Layer> InUse() const { return std::span(Layers).first(LayerCount); }
    };
    struct Program {
        unsigned Id = 0;
        int ScreenSize = 0, Matrix = 0;
        int ShadeOrigin = 0, ShadePerPixel = 0, ShadeArea = 0, ShadeTint = 0, ShadeMatrix = 0;
    };

    void Send(const Shape& shape, bool isOpaque);
    void SendTriangle(std::span<const Vertex> triangle, bool isOpaque, bool isInside);
    void Add(std::span<const Vertex> triangles, bool isOpaque, bool isCuttable = false);
    void Uncover(const Bounds& covered);
    void CutOut(Layer& layer, std::size_t index);
    void Cover(const Bounds& bounds);
    void EndBatch();
    void StartBatch();
    void Gather(std::vector<Vertex>& vertices, bool isBlended, bool mayJoin);
    Layer* LayerToJoin(bool isBlended);
    void PutOff(std::span<const Vertex> vertices, const Bounds& area);
    void DrawPutOff();
    void Draw(const Frame& frame);
    const Program& ProgramFor(bool isFiltered, std::size_t shades);
    void Use(const Program& program, Vec2 screenSize, std::span<const Shade> shades);

    // The batch being gathered. Its opaque triangles are drawn before its blended ones, so one may join them only
    // while it overlaps none of those: they lie within these few rectangles. StartBatch empties the lists, keeping
    // their room, and starts the rest from these values.
    std::vector<Vertex> _opaque, _blended, _cut;
    std::vector<Bounds> _blendedAreas;
    struct Batch {
        Bounds Area = Nowhere;  // around all of its triangles
        bool IsTexelExact = true;
        std::size_t FirstCuttable = 0;  // where in `_cuttables` its own begin
    };
    Batch _batch;
    // What the batch is drawn with, as last set; every frame starts from these values.
    struct Pen {
        TextureId Texture = 0;
        ColorMatrix Matrix{1};
        bool IsOverBright = false, IsDrawingShade = false;
    };
    Pen _pen;

    // The frame being gathered, and the one drawn last.
    Frame _frame, _shown;
    std::vector<Cuttable> _cuttables;

    // In screen pixels: the clip as the scissor has it, and that grown to whole pixels, to which triangles are cut.
    Bounds _scissor, _cutEdges;
    float _screenPixels = 0;

    // The over-bright shapes put off until the frame ends, and what was later added over them, as layers of their own
    // in the order they were added; and around each of those shapes.
    std::vector<Layer> _putOff;
    std::vector<Bounds> _putOffAreas;

    // Without a colour filter and with one, by the number of shades laid into the layer; made as they are first used.
    std::array<std::array<Program, MostShades + 1>, 2> _programs;
};

}  // namespace Engine
