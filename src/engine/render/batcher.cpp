#include "engine/render/batcher.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

enum Attribute : GLuint { PositionAttribute, UvAttribute, ColorAttribute };

constexpr const char* VertexShader = R"(
    uniform vec2 screenSize;
    attribute vec2 position, uv;
    attribute vec4 color;
    varying vec2 texel;
    varying vec4 tint;
    #if SHADES > 0
    varying vec2 pixel;
    #endif
    void main() {
        gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
        texel = uv;
        tint = color;
    #if SHADES > 0
        pixel = position;
    #endif
    })";

// The colour filter is linear, so filtering each layer gives what filtering the finished frame would. Without one, a
// fragment costs a third less.
constexpr const char* FragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform mat3 colorMatrix;
    varying vec2 texel;
    varying vec4 tint;
    #if SHADES > 0
    varying vec2 pixel;
    uniform sampler2D shades[SHADES];
    uniform vec2 shadeOrigin[SHADES], shadePerPixel[SHADES];
    uniform vec4 shadeArea[SHADES], shadeTint[SHADES];
    uniform mat3 shadeMatrix[SHADES];
    #endif
    void main() {
        vec4 color = texture2D(picture, texel) * tint;
    #ifdef FILTERED
        gl_FragColor = vec4(colorMatrix * color.rgb, color.a);
    #else
        gl_FragColor = color;
    #endif
    #if SHADES > 0
        // Each shade laid into this layer, in the share of the pixel that the layer covers, as it lies over what is
        // under it, in the order they were noted. What the filter takes past full is cut off first, as the screen
        // would on drawing it.
        gl_FragColor.rgb = min(gl_FragColor.rgb, 1.0);
        for (int index = 0; index < SHADES; ++index) {
            vec2 inside = step(shadeArea[index].xy, pixel) * step(pixel, shadeArea[index].zw);
            vec2 at = shadeOrigin[index] + pixel * shadePerPixel[index];
            vec4 dark = texture2D(shades[index], at) * shadeTint[index] * (inside.x * inside.y);
            vec3 shade = min(shadeMatrix[index] * dark.rgb, 1.0);
            gl_FragColor.rgb = gl_FragColor.rgb * (1.0 - dark.a) + shade * color.a;
        }
    #endif
    })";

void Attach(GLuint program, GLenum kind, const std::string& header, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array<const char*, 2> parts{header.c_str(), source};
    glShaderSource(shader, 2, parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram(bool isFiltered, std::size_t shades) {
    const std::string header =
        (isFiltered ? "#define FILTERED\n" : "") + std::string("#define SHADES ") + std::to_string(shades) + "\n";
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, header, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER, header, FragmentShader);
    glBindAttribLocation(program, PositionAttribute, "position");
    glBindAttribLocation(program, UvAttribute, "uv");
    glBindAttribLocation(program, ColorAttribute, "color");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("the graphics driver refused the game's shaders");
    return program;
}

// Calls a GL function that takes a rectangle of whole pixels.
void WithRectangle(void (*call)(GLint, GLint, GLsizei, GLsizei), const Bounds& pixels) {
    const glm::ivec2 low(glm::round(pixels.Min)), high(glm::round(glm::max(pixels.Min, pixels.Max)));
    call(low.x, low.y, high.x - low.x, high.y - low.y);
}

constexpr std::size_t MostBlendedAreas = 4;

// An opaque rectangle this large a share of the screen, or larger, cuts away what it covers from flat rectangles as
// large, or larger.
constexpr double SmallestCoverShare = 1.0 / 1024;

// Of the bound texture.
void Filter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Batcher::Batcher() {
    ProgramFor(false, 0);
    ProgramFor(true, 0);
    for (const GLuint attribute : {PositionAttribute, UvAttribute, ColorAttribute})
        glEnableVertexAttribArray(attribute);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

// Whatever a frame that was given up half gathered left behind, as when drawing it threw, is dropped.
void Batcher::BeginFrame(const Bounds& screen, Color background) {
    _frame.Screen = screen;
    _frame.Background = background;
    _frame.LayerCount = 0;
    _frame.Shades.clear();
    _cuttables.clear();
    _putOff.clear();
    _putOffAreas.clear();
    _pen = {};
    StartBatch();
    _screenPixels = AreaOf(screen);
    _scissor = _cutEdges = {{0, 0}, screen.Size()};
}

void Batcher::SetColorMatrix(const ColorMatrix& matrix) {
    if (matrix == _pen.Matrix) return;
    EndBatch();
    _pen.Matrix = matrix;
}

void Batcher::SetClip(const Bounds& pixels) {
    EndBatch();
    _scissor = {glm::round(pixels.Min), glm::round(glm::max(pixels.Min, pixels.Max))};
    _cutEdges = {glm::floor(pixels.Min), glm::ceil(pixels.Max)};
}

void Batcher::NoteShade(const Shade& shade) {
    const Bounds area = shade.Area.Intersection(_scissor);
    if (_putOff.empty() || _frame.Shades.size() == MostShades || !area.HasArea()) return;
    _frame.Shades.push_back(shade);
    _frame.Shades.back().Area = area;
    _pen.IsDrawingShade = true;
}

void Batcher::AddQuad(TextureId texture, const std::array<Vertex, 4>& corners, bool isOpaque, bool isTexelExact) {
    const auto& [a, b, c, d] = corners;
    AddTriangles(texture, std::array{a, b, c, a, c, d}, isOpaque, isTexelExact);
}

// What lies under an opaque rectangle would only be painted over. Flat rectangles gathered before it, in its batch or
// in earlier ones, lose what it covers inside the clip when they are sent; order does not matter to that. In its own
// batch, blended triangles are drawn after the opaque ones, but the rectangle joins the opaque ones only when it
// overlaps none of them.
void Batcher::Uncover(const Bounds& covered) {
    const Bounds shown = covered.Intersection(_scissor);
    if (!shown.HasArea()) return;
    for (Cuttable& cuttable : _cuttables)
        if (cuttable.Area.Overlap(shown)) cuttable.Holes.push_back(cuttable.Area.Intersection(shown));
}

// A shape of the triangles added: a pair that makes an upright rectangle, which stays whole, or a lone triangle.
struct Batcher::Shape {
    std::span<const Vertex> Vertices;
    Bounds Area;
    bool IsRectangle = false;

    // The first of those that `vertices` starts with.
    static Shape First(std::span<const Vertex> vertices) {
        if (vertices.size() >= 6)
            if (const std::optional<Bounds> rectangle = RectangleOf(vertices.first(6)))
                return {vertices.first(6), *rectangle, true};
        return {vertices.first(3), BoundsOf(vertices.first(3))};
    }
};

void Batcher::AddTriangles(TextureId texture, std::span<const Vertex> vertices, bool isOpaque, bool isTexelExact) {
    if (texture != _pen.Texture) EndBatch();
    _pen.Texture = texture;
    _batch.IsTexelExact = _batch.IsTexelExact && isTexelExact;
    if (isOpaque) {
        const std::optional<Bounds> covered = RectangleCovered(vertices);
        if (covered && AreaOf(*covered) >= _screenPixels * SmallestCoverShare) Uncover(*covered);
    }
    if (!_pen.IsDrawingShade && (_pen.IsOverBright || !_putOffAreas.empty())) {
        const Bounds area = BoundsOf(vertices).Intersection(_cutEdges);
        if (!area.HasArea()) return;
        const auto isUnder = [&](const Bounds& putOff) { return putOff.Overlap(area); };
        if (_pen.IsOverBright || std::ranges::any_of(_putOffAreas, isUnder)) return PutOff(vertices, area);
    }
    for (std::size_t first = 0; first + 2 < vertices.size();) {
        const Shape shape = Shape::First(vertices.subspan(first));
        first += shape.Vertices.size();
        Send(shape, isOpaque);
    }
}

// Cut to the clip. A rectangle stays one, which what covers it later can cut exactly; one too small for that, inside
// the clip, goes as it is, laid evenly or not.
void Batcher::Send(const Shape& shape, bool isOpaque) {
    if (!shape.Area.Overlap(_cutEdges)) return;
    const bool isInside = _cutEdges.Contains(shape.Area);
    if (shape.IsRectangle) {
        const Bounds piece = shape.Area.Intersection(_cutEdges);
        const bool isCuttable = AreaOf(piece) >= _screenPixels * SmallestCoverShare;
        if (isInside && !isCuttable) return Add(shape.Vertices, isOpaque);
        if (const std::optional<Flat> flat = Flat::Of(shape.Vertices)) {
            if (isInside) return Add(shape.Vertices, isOpaque, true);
            return Add(flat->Quad(piece), isOpaque, isCuttable);
        }
    }
    for (std::size_t corner = 0; corner < shape.Vertices.size(); corner += 3)
        SendTriangle(shape.Vertices.subspan(corner, 3), isOpaque, isInside);
}

void Batcher::SendTriangle(std::span<const Vertex> triangle, bool isOpaque, bool isInside) {
    if (isInside) return Add(triangle, isOpaque);
    _cut.assign(triangle.begin(), triangle.end());
    CutTo(_cutEdges, _cut);
    for (std::size_t next = 1; next + 1 < _cut.size(); ++next)
        Add(std::array{_cut[0], _cut[next], _cut[next + 1]}, isOpaque);
}

// Whole triangles that share one bounding box, such as the two of a rectangle.
void Batcher::Add(std::span<const Vertex> triangles, bool isOpaque, bool isCuttable) {
    const Bounds bounds = BoundsOf(triangles);
    const bool joinsOpaque =
        isOpaque && std::ranges::none_of(_blendedAreas, [&](const Bounds& area) { return area.Overlap(bounds); });
    std::vector<Vertex>& list = joinsOpaque ? _opaque : _blended;
    if (isCuttable) _cuttables.push_back({joinsOpaque ? OpaqueBatch : BlendedBatch, list.size(), bounds, {}});
    list.insert(list.end(), triangles.begin(), triangles.end());
    _batch.Area = Union(_batch.Area, bounds);
    if (!joinsOpaque) Cover(bounds);
}

// Widens the rectangle that grows least, once there are as many as are kept.
void Batcher::Cover(const Bounds& bounds) {
    if (std::ranges::any_of(_blendedAreas, [&](const Bounds& area) { return area.Contains(bounds); })) return;
    if (_blendedAreas.size() < MostBlendedAreas) return _blendedAreas.push_back(bounds);
    Bounds* least = &_blendedAreas.front();
    for (Bounds& area : _blendedAreas)
        if (AreaOf(Union(area, bounds)) - AreaOf(area) < AreaOf(Union(*least, bounds)) - AreaOf(*least)) least = &area;
    *least = Union(*least, bounds);
}

void Batcher::EndBatch() {
    // A batch of opaque and blended triangles keeps them in that order.
    const bool mayJoin = _opaque.empty() || _blended.empty();
    Gather(_opaque, false, mayJoin);
    Gather(_blended, true, mayJoin);
    StartBatch();
}

void Batcher::StartBatch() {
    _opaque.clear();
    _blended.clear();
    _blendedAreas.clear();
    _batch = {.FirstCuttable = _cuttables.size()};
}

void Batcher::Gather(std::vector<Vertex>& vertices, bool isBlended, bool mayJoin) {
    if (vertices.empty()) return;
    const std::size_t batch = isBlended ? BlendedBatch : OpaqueBatch;
    const auto ownCuttables = std::span(_cuttables).subspan(_batch.FirstCuttable);
    if (Layer* joined = mayJoin ? LayerToJoin(isBlended) : nullptr) {
        for (Cuttable& cuttable : ownCuttables)
            if (cuttable.Owner == batch) {
                cuttable.Owner = static_cast<std::size_t>(joined - _frame.Layers.data());
                cuttable.Offset += joined->Vertices.size();
            }
        joined->Vertices.insert(joined->Vertices.end(), vertices.begin(), vertices.end());
        joined->Area = Union(joined->Area, _batch.Area);
        joined->IsTexelExact = joined->IsTexelExact && _batch.IsTexelExact;
        vertices.clear();
        return;
    }

    std::vector<Layer>& layers = _frame.Layers;
    if (_frame.LayerCount == layers.size()) layers.emplace_back();
    Layer& layer = layers[_frame.LayerCount++];
    layer.Texture = _pen.Texture;
    layer.FirstShade = NoShade;
    layer.Matrix = _pen.Matrix;
    layer.Scissor = _scissor;
    layer.IsBlended = isBlended;
    layer.IsTexelExact = _batch.IsTexelExact;
    layer.IsPutOff = false;
    layer.FirstCuttable = _batch.FirstCuttable;
    layer.Area = _batch.Area;
    layer.Vertices.swap(vertices);
    vertices.clear();
    for (Cuttable& cuttable : ownCuttables)
        if (cuttable.Owner == batch) cuttable.Owner = _frame.LayerCount - 1;
}

// The latest layer drawn as the batch would be, if no layer after it overlaps the batch: drawn with that one, earlier,
// the batch comes out the same, and the frame takes fewer draw calls, as where pictures that are filtered in the shader
// lie among others in a grid. Only a few layers back are looked at, and only the triangles of few that lie near it.
// Whether a layer reads the nearest texel does not matter to that: where it does, smooth sampling reads the same.
Batcher::Layer* Batcher::LayerToJoin(bool isBlended) {
    constexpr std::size_t MostLayersBack = 8, MostTrianglesLookedAt = 512;
    std::size_t lookedAt = 0;
    for (std::size_t back = 1; back <= std::min(MostLayersBack, _frame.LayerCount); ++back) {
        Layer& layer = _frame.Layers[_frame.LayerCount - back];
        if (layer.Texture == _pen.Texture && layer.Matrix == _pen.Matrix && layer.Scissor.Min == _scissor.Min &&
            layer.Scissor.Max == _scissor.Max && layer.IsBlended == isBlended)
            return &layer;
        if (!layer.Area.Overlap(_batch.Area)) continue;
        lookedAt += layer.Vertices.size() / 3;
        if (lookedAt > MostTrianglesLookedAt) return nullptr;
        for (std::size_t first = 0; first + 2 < layer.Vertices.size(); first += 3)
            if (BoundsOf(std::span(layer.Vertices).subspan(first, 3)).Overlap(_batch.Area)) return nullptr;
    }
    return nullptr;
}

// Replaces each flat rectangle that lies partly under a later opaque one by the pieces of it that still show.
void Batcher::CutOut(Layer& layer, std::size_t index) {
    // Those of batches that joined it come later, and lie further on in it.
    const auto cuttables = std::span(_cuttables).subspan(layer.FirstCuttable);
    const auto isCut = [&](const Cuttable& cuttable) { return cuttable.Owner == index && !cuttable.Holes.empty(); };
    if (std::ranges::none_of(cuttables, isCut)) return;
    _cut.clear();
    std::size_t copied = 0;
    for (const Cuttable& cuttable : cuttables) {
        if (!isCut(cuttable)) continue;
        // Cut to the clip, a rectangle's corners have their colours rounded, and it may no longer be laid evenly: it
        // is then drawn whole.
        const std::optional<Flat> flat = Flat::Of(std::span(layer.Vertices).subspan(cuttable.Offset, 6));
        if (!flat) continue;
        _cut.insert(_cut.end(), layer.Vertices.begin() + copied, layer.Vertices.begin() + cuttable.Offset);
        flat->AddPieces(cuttable.Holes, _cut);
        copied = cuttable.Offset + 6;
    }
    _cut.insert(_cut.end(), layer.Vertices.begin() + copied, layer.Vertices.end());
    layer.Vertices.swap(_cut);
}

// Blended, and left to the scissor to clip. The shades noted from now on are laid into it.
void Batcher::PutOff(std::span<const Vertex> vertices, const Bounds& area) {
    const std::size_t firstShade = _frame.Shades.size();
    Layer* last = _putOff.empty() ? nullptr : &_putOff.back();
    if (!last || last->Texture != _pen.Texture || last->Matrix != _pen.Matrix || last->Scissor.Min != _scissor.Min ||
        last->Scissor.Max != _scissor.Max || last->FirstShade != firstShade) {
        last = &_putOff.emplace_back(Layer{.Texture = _pen.Texture,
                                           .FirstShade = firstShade,
                                           .Matrix = _pen.Matrix,
                                           .Scissor = _scissor,
                                           .IsBlended = true,
                                           .IsPutOff = true,
                                           .Area = Nowhere});
    }
    last->Vertices.insert(last->Vertices.end(), vertices.begin(), vertices.end());
    last->Area = Union(last->Area, area);
    if (std::ranges::none_of(_putOffAreas, [&](const Bounds& known) { return known.Contains(area); }))
        _putOffAreas.push_back(area);
}

void Batcher::DrawPutOff() {
    for (Layer& putOff : _putOff) {
        std::vector<Layer>& layers = _frame.Layers;
        if (_frame.LayerCount == layers.size()) layers.emplace_back();
        std::swap(layers[_frame.LayerCount++], putOff);
    }
    _putOff.clear();
    _putOffAreas.clear();
}

void Batcher::EndFrame() {
    EndBatch();
    for (std::size_t index = 0; index < _frame.LayerCount; ++index) CutOut(_frame.Layers[index], index);
    _cuttables.clear();
    StartBatch();
    DrawPutOff();
    Draw(_frame);
    std::swap(_frame, _shown);
}

void Batcher::Draw(const Frame& frame) {
    WithRectangle(glViewport, frame.Screen);
    glDisable(GL_SCISSOR_TEST);
    if (frame.Screen.Min != Vec2(0)) {
        Clear(Colors::Black);
        glEnable(GL_SCISSOR_TEST);
        WithRectangle(glScissor, frame.Screen);
    }
    Clear(frame.Background);

    glEnable(GL_SCISSOR_TEST);
    const Program* program = nullptr;
    std::size_t firstShade = NoShade;
    for (const Layer& layer : frame.InUse()) {
        // A layer that lost all it had to what covers it is not drawn at all.
        if (layer.Vertices.empty()) continue;
        const auto shades = layer.FirstShade < frame.Shades.size() ? std::span(frame.Shades).subspan(layer.FirstShade)
                                                                   : std::span<const Shade>();
        const Program& wanted = ProgramFor(layer.Matrix != ColorMatrix(1), shades.size());
        if (program != &wanted || (!shades.empty() && firstShade != layer.FirstShade))
            Use(wanted, frame.Screen.Size(), shades);
        program = &wanted;
        firstShade = layer.FirstShade;
        WithRectangle(glScissor, {layer.Scissor.Min + frame.Screen.Min, layer.Scissor.Max + frame.Screen.Min});
        if (layer.IsBlended)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, layer.Texture);
        if (layer.IsTexelExact) Filter(GL_NEAREST);
        if (layer.Matrix != ColorMatrix(1)) glUniformMatrix3fv(program->Matrix, 1, GL_FALSE, &layer.Matrix[0][0]);
        const Vertex& first = layer.Vertices.front();
        glVertexAttribPointer(PositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.Position);
        glVertexAttribPointer(UvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.Uv);
        glVertexAttribPointer(ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.Color);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(layer.Vertices.size()));
        if (layer.IsTexelExact) Filter(GL_LINEAR);
    }
}

const Batcher::Program& Batcher::ProgramFor(bool isFiltered, std::size_t shades) {
    Program& program = _programs.at(isFiltered).at(shades);
    if (program.Id != 0) return program;
    const GLuint id = BuildProgram(isFiltered, shades);
    const auto at = [id](const char* name) { return glGetUniformLocation(id, name); };
    program = {.Id = id,
               .ScreenSize = at("screenSize"),
               .Matrix = at("colorMatrix"),
               .ShadeOrigin = at("shadeOrigin"),
               .ShadePerPixel = at("shadePerPixel"),
               .ShadeArea = at("shadeArea"),
               .ShadeTint = at("shadeTint"),
               .ShadeMatrix = at("shadeMatrix")};
    // The texture units after the picture's hold the shades.
    if (shades > 0) {
        std::array<GLint, MostShades> units;
        for (std::size_t unit = 0; unit < units.size(); ++unit) units[unit] = GLint(unit + 1);
        glUseProgram(id);
        glUniform1iv(at("shades"), GLsizei(shades), units.data());
    }
    return program;
}

// Takes the program, with the screen's size, and the shades bound and described to it.
void Batcher::Use(const Program& program, Vec2 screenSize, std::span<const Shade> shades) {
    glUseProgram(program.Id);
    glUniform2f(program.ScreenSize, screenSize.x, screenSize.y);
    if (shades.empty()) return;
    std::array<Vec2, MostShades> origins, perPixel;
    std::array<glm::vec4, MostShades> areas, tints;
    std::array<ColorMatrix, MostShades> matrices;
    for (std::size_t index = 0; index < shades.size(); ++index) {
        const Shade& shade = shades[index];
        glActiveTexture(GLenum(GL_TEXTURE1 + index));
        glBindTexture(GL_TEXTURE_2D, shade.Texture);
        origins[index] = shade.Origin;
        perPixel[index] = shade.PerPixel;
        areas[index] = {shade.Area.Min, shade.Area.Max};
        tints[index] = shade.Tint;
        matrices[index] = shade.Matrix;
    }
    glActiveTexture(GL_TEXTURE0);
    const auto count = GLsizei(shades.size());
    glUniform2fv(program.ShadeOrigin, count, &origins[0][0]);
    glUniform2fv(program.ShadePerPixel, count, &perPixel[0][0]);
    glUniform4fv(program.ShadeArea, count, &areas[0][0]);
    glUniform4fv(program.ShadeTint, count, &tints[0][0]);
    glUniformMatrix3fv(program.ShadeMatrix, count, GL_FALSE, &matrices[0][0][0]);
}

FrameStatistics Batcher::Statistics() const {
    FrameStatistics statistics{.ScreenPixels = AreaOf(_shown.Screen)};
    std::vector<Vertex> shown;
    for (const Layer& layer : _shown.InUse()) {
        if (layer.Vertices.empty()) continue;
        ++statistics.DrawCalls;
        for (std::size_t first = 0; first + 2 < layer.Vertices.size(); first += 3) {
            const std::span<const Vertex> triangle = std::span(layer.Vertices).subspan(first, 3);
            shown.assign(triangle.begin(), triangle.end());
            CutTo(layer.Scissor, shown);
            const float whole = AreaOf(triangle), inside = shown.size() < 3 ? 0 : AreaOf(shown);
            statistics.FilledPixels += inside;
            statistics.HiddenPixels += std::max(whole - inside, 0.0f);
            if (layer.IsBlended) statistics.BlendedPixels += inside;
            if (layer.Matrix != ColorMatrix(1)) statistics.FilteredPixels += inside;
            if (layer.IsPutOff) statistics.PutOffPixels += inside;
        }
    }
    return statistics;
}

}  // namespace Engine
