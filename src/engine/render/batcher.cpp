#include "engine/render/batcher.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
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
    varying vec2 texel, pixel;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
        texel = uv;
        pixel = position;
        tint = color;
    })";

// The colour filter is linear, so filtering each layer gives what filtering the finished frame would.
constexpr const char* FragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform mat3 colorMatrix;
    varying vec2 texel, pixel;
    varying vec4 tint;
    #if SHADES > 0
    uniform sampler2D shades[SHADES];
    uniform vec2 shadeOrigin[SHADES], shadePerPixel[SHADES];
    uniform vec4 shadeArea[SHADES], shadeTint[SHADES];
    uniform mat3 shadeMatrix[SHADES];
    #endif
    void main() {
        vec4 color = texture2D(picture, texel) * tint;
        gl_FragColor = vec4(colorMatrix * color.rgb, color.a);
    #if SHADES > 0
        // Laying a shade over this layer, in the share that the layer covers, gives what laying it over the finished
        // pixel would, as long as every layer under it gets the same. They go on in the order they were laid. Colours
        // that the filter takes past white are cut back first, as the screen would on drawing them.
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

// The most shades that one layer can take; the texture units after the picture's hold them.
constexpr std::size_t MostShades = 4;

void Attach(GLuint program, GLenum kind, const std::string& header, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array<const char*, 2> parts{header.c_str(), source};
    glShaderSource(shader, 2, parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram(std::size_t shades) {
    const std::string header = "#define SHADES " + std::to_string(shades) + "\n";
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

constexpr Bounds Nothing{Vec2(INFINITY), Vec2(-INFINITY)};

float Area(std::span<const Batcher::Vertex> polygon) {
    float twice = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 a = polygon[index].Position, b = polygon[(index + 1) % polygon.size()].Position;
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

Batcher::Vertex Between(const Batcher::Vertex& a, const Batcher::Vertex& b, float share) {
    std::array<std::uint8_t, 4> color;
    for (std::size_t channel = 0; channel < color.size(); ++channel)
        color[channel] = std::uint8_t(std::lround(glm::mix(float(a.Color[channel]), float(b.Color[channel]), share)));
    // Along an upright edge the point stays exactly on it, so that pieces cut from either side meet without a gap.
    Vec2 position = glm::mix(a.Position, b.Position, share);
    for (const int axis : {0, 1})
        if (a.Position[axis] == b.Position[axis]) position[axis] = a.Position[axis];
    return {position, glm::mix(a.Uv, b.Uv, share), color};
}

// Keeps the part of a convex polygon on the low side of `limit` along one axis, or on the high side when `side` is -1.
void CutAt(std::vector<Batcher::Vertex>& polygon, int axis, float limit, float side,
           std::vector<Batcher::Vertex>& kept) {
    kept.clear();
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Batcher::Vertex &a = polygon[index], &b = polygon[(index + 1) % polygon.size()];
        const float inA = (limit - a.Position[axis]) * side, inB = (limit - b.Position[axis]) * side;
        if (inA >= 0) kept.push_back(a);
        if ((inA >= 0) == (inB >= 0)) continue;
        // On the line itself, so that what is cut away and what covers it meet without a gap.
        kept.push_back(Between(a, b, inA / (inA - inB)));
        kept.back().Position[axis] = limit;
    }
    polygon.swap(kept);
}

// Cuts a convex polygon to a rectangle.
void CutTo(const Bounds& rectangle, std::vector<Batcher::Vertex>& polygon) {
    thread_local std::vector<Batcher::Vertex> kept;
    for (const int axis : {0, 1}) {
        CutAt(polygon, axis, rectangle.Max[axis], 1, kept);
        CutAt(polygon, axis, rectangle.Min[axis], -1, kept);
    }
}

Bounds BoundsOf(std::span<const Batcher::Vertex> vertices) {
    Bounds bounds = Nothing;
    for (const Batcher::Vertex& vertex : vertices)
        bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    return bounds;
}

bool HasArea(const Bounds& bounds) {
    return bounds.Max.x > bounds.Min.x && bounds.Max.y > bounds.Min.y;
}

bool IsWithin(const Bounds& inner, const Bounds& outer) {
    return glm::all(glm::greaterThanEqual(inner.Min, outer.Min)) && glm::all(glm::lessThanEqual(inner.Max, outer.Max));
}

// Merely touching is not overlapping: a pixel on a common edge goes to one side alone.
bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThan(a.Min, b.Max)) && glm::all(glm::lessThan(b.Min, a.Max));
}

Bounds Intersection(const Bounds& a, const Bounds& b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

Bounds Union(const Bounds& a, const Bounds& b) {
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

float AreaOf(const Bounds& bounds) {
    return bounds.Size().x * bounds.Size().y;
}

constexpr std::size_t MostBlendedAreas = 4;

// An opaque rectangle this large a share of the screen, or larger, cuts away what it covers from flat rectangles as
// large, or larger; one of the larger share is known to hide what lies under it from a shade.
constexpr double SmallestCoverShare = 1.0 / 1024, LargestCoverShare = 1.0 / 64;

// The upright rectangle that two triangles make, if they make one: they share a diagonal.
std::optional<Bounds> RectangleOf(std::span<const Batcher::Vertex> pair) {
    std::array<Vec2, 6> corners;
    std::ranges::transform(pair, corners.begin(), &Batcher::Vertex::Position);
    const Bounds bounds = BoundsOf(pair);
    const auto isCorner = [&](Vec2 p) {
        return (p.x == bounds.Min.x || p.x == bounds.Max.x) && (p.y == bounds.Min.y || p.y == bounds.Max.y);
    };
    if (!std::ranges::all_of(corners, isCorner) || !HasArea(bounds)) return std::nullopt;
    std::vector<Vec2> shared;
    for (int own = 0; own < 3; ++own)
        for (int other = 3; other < 6; ++other)
            if (corners[own] == corners[other]) shared.push_back(corners[own]);
    if (shared.size() != 2 || shared[0].x == shared[1].x || shared[0].y == shared[1].y) return std::nullopt;
    for (int own = 0; own < 3; ++own)
        for (int other = own + 1; other < 3; ++other)
            if (corners[own] == corners[other] || corners[own + 3] == corners[other + 3]) return std::nullopt;
    return bounds;
}

// An upright rectangle whose texture and colours are laid on it evenly, so that any part of it can be cut out exactly.
struct Flat {
    Bounds Area;
    Vec2 Uv, UvAcross, UvUp;
    glm::vec4 Color, ColorAcross, ColorUp;

    static std::optional<Flat> Of(std::span<const Batcher::Vertex> pair) {
        const Bounds area = BoundsOf(pair);
        const auto corner = [&](Vec2 at) {
            return *std::ranges::find_if(pair, [&](const Batcher::Vertex& v) { return v.Position == at; });
        };
        const Batcher::Vertex low = corner(area.Min), across = corner({area.Max.x, area.Min.y}),
                              high = corner(area.Max), up = corner({area.Min.x, area.Max.y});
        constexpr float Slack = 1e-6f;
        const bool isEven = glm::all(glm::lessThan(glm::abs(high.Uv - (across.Uv + up.Uv - low.Uv)), Vec2(Slack)));
        const auto color = [](const Batcher::Vertex& v) {
            return glm::vec4(glm::u8vec4(v.Color[0], v.Color[1], v.Color[2], v.Color[3]));
        };
        const bool isEvenlyColored = color(high) == color(across) + color(up) - color(low);
        const bool isOneShape = std::ranges::all_of(pair, [&](const Batcher::Vertex& v) {
            const Batcher::Vertex& first = corner(v.Position);
            return v.Color == first.Color && v.Uv == first.Uv;
        });
        if (!isEven || !isEvenlyColored || !isOneShape) return std::nullopt;
        return Flat{.Area = area,
                    .Uv = low.Uv,
                    .UvAcross = across.Uv - low.Uv,
                    .UvUp = up.Uv - low.Uv,
                    .Color = color(low),
                    .ColorAcross = color(across) - color(low),
                    .ColorUp = color(up) - color(low)};
    }

    Batcher::Vertex At(Vec2 position) const {
        const Vec2 share = (position - Area.Min) / Area.Size();
        const glm::vec4 color = glm::round(Color + ColorAcross * share.x + ColorUp * share.y);
        return {position,
                Uv + UvAcross * share.x + UvUp * share.y,
                {std::uint8_t(color.r), std::uint8_t(color.g), std::uint8_t(color.b), std::uint8_t(color.a)}};
    }
};

// What is left of the rectangle, with the holes cut out, as rectangles.
void AddPieces(const Flat& flat, std::span<const Bounds> holes, std::vector<Batcher::Vertex>& triangles) {
    thread_local std::vector<Bounds> pieces, left;
    pieces.assign(1, flat.Area);
    for (const Bounds& hole : holes) {
        left.clear();
        for (const Bounds& piece : pieces) {
            if (!Overlap(piece, hole)) {
                left.push_back(piece);
                continue;
            }
            // Left of the hole, right of it, and below and above it between the two.
            const float low = std::max(hole.Min.x, piece.Min.x), high = std::min(hole.Max.x, piece.Max.x);
            for (const Bounds& part :
                 {Bounds{piece.Min, {low, piece.Max.y}}, Bounds{{high, piece.Min.y}, piece.Max},
                  Bounds{{low, piece.Min.y}, {high, hole.Min.y}}, Bounds{{low, hole.Max.y}, {high, piece.Max.y}}})
                if (HasArea(part)) left.push_back(part);
        }
        pieces.swap(left);
    }
    for (const Bounds& piece : pieces) {
        const Batcher::Vertex a = flat.At(piece.Min), b = flat.At({piece.Max.x, piece.Min.y}), c = flat.At(piece.Max),
                              d = flat.At({piece.Min.x, piece.Max.y});
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }
}

// The rectangle that the triangles cover wholly, if they come in pairs that make the cells of a grid across it, each
// once: one quad, or tiles.
std::optional<Bounds> RectangleCovered(std::span<const Batcher::Vertex> triangles) {
    if (triangles.empty() || triangles.size() % 6 != 0) return std::nullopt;
    thread_local std::vector<Bounds> cells;
    thread_local std::vector<float> columns, rows;
    cells.clear();
    for (std::size_t first = 0; first < triangles.size(); first += 6) {
        const std::optional<Bounds> cell = RectangleOf(triangles.subspan(first, 6));
        if (!cell) return std::nullopt;
        cells.push_back(*cell);
    }
    columns.clear();
    rows.clear();
    for (const Bounds& cell : cells) {
        columns.insert(columns.end(), {cell.Min.x, cell.Max.x});
        rows.insert(rows.end(), {cell.Min.y, cell.Max.y});
    }
    for (std::vector<float>* edges : {&columns, &rows}) {
        std::ranges::sort(*edges);
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    if (cells.size() != (columns.size() - 1) * (rows.size() - 1)) return std::nullopt;
    std::vector<bool> isTaken(cells.size());
    for (const Bounds& cell : cells) {
        const auto column = std::ranges::lower_bound(columns, cell.Min.x) - columns.begin();
        const auto row = std::ranges::lower_bound(rows, cell.Min.y) - rows.begin();
        if (columns[column + 1] != cell.Max.x || rows[row + 1] != cell.Max.y) return std::nullopt;
        const std::size_t index = static_cast<std::size_t>(row) * (columns.size() - 1) + column;
        if (isTaken[index]) return std::nullopt;
        isTaken[index] = true;
    }
    return Bounds{{columns.front(), rows.front()}, {columns.back(), rows.back()}};
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Batcher::Batcher() {
    for (std::size_t shades = 0; shades <= MostShades; ++shades) {
        const GLuint id = BuildProgram(shades);
        const auto at = [id](const char* name) { return glGetUniformLocation(id, name); };
        _programs.push_back({.Id = id,
                             .ScreenSize = at("screenSize"),
                             .Matrix = at("colorMatrix"),
                             .ShadeOrigin = at("shadeOrigin"),
                             .ShadePerPixel = at("shadePerPixel"),
                             .ShadeArea = at("shadeArea"),
                             .ShadeTint = at("shadeTint"),
                             .ShadeMatrix = at("shadeMatrix")});
        if (shades == 0) continue;
        glUseProgram(id);
        std::array<GLint, MostShades> units;
        for (std::size_t unit = 0; unit < units.size(); ++unit) units[unit] = GLint(unit + 1);
        glUniform1iv(at("shades"), GLsizei(shades), units.data());
    }
    for (const GLuint attribute : {PositionAttribute, UvAttribute, ColorAttribute})
        glEnableVertexAttribArray(attribute);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Batcher::BeginFrame(const Bounds& screen, Color background) {
    _statistics = {.ScreenPixels = screen.Size().x * screen.Size().y};
    _scissor = _cutEdges = {{0, 0}, screen.Size()};
    _screenCorner = screen.Min;
    _layerCount = 0;
    _shades.clear();
    _opaqueAreas.clear();
    WithRectangle(glViewport, screen);
    for (const Program& program : _programs) {
        glUseProgram(program.Id);
        glUniform2f(program.ScreenSize, screen.Size().x, screen.Size().y);
    }

    glDisable(GL_SCISSOR_TEST);
    if (screen.Min != Vec2(0)) {
        Clear(Colors::Black);
        glEnable(GL_SCISSOR_TEST);
        WithRectangle(glScissor, screen);
    }
    Clear(background);
}

void Batcher::SetColorMatrix(const ColorMatrix& matrix) {
    if (matrix == _matrix) return;
    EndBatch();
    _matrix = matrix;
}

void Batcher::SetClip(const Bounds& pixels) {
    EndBatch();
    _scissor = {glm::round(pixels.Min), glm::round(glm::max(pixels.Min, pixels.Max))};
    _cutEdges = {glm::floor(pixels.Min), glm::ceil(pixels.Max)};
}

bool Batcher::LayShade(const Shade& shade) {
    const Bounds area = Intersection(shade.Area, _scissor);
    if (!HasArea(area)) return true;
    const bool isOverOpaque =
        std::ranges::any_of(_opaqueAreas, [&](const Bounds& opaque) { return IsWithin(area, opaque); });
    if (_shades.size() == MostShades || !isOverOpaque) return false;
    EndBatch();
    _shades.push_back(shade);
    _shades.back().Area = area;
    return true;
}

void Batcher::AddQuad(TextureId texture, const std::array<Vertex, 4>& corners, bool isOpaque) {
    const auto& [a, b, c, d] = corners;
    AddTriangles(texture, std::array{a, b, c, a, c, d}, isOpaque);
}

// What lies under an opaque rectangle would only be painted over. Flat rectangles gathered before it, in its batch or
// in earlier ones, lose what it covers inside the clip when they are sent; order does not matter to that. In its own
// batch, blended triangles are drawn after the opaque ones, but the rectangle joins the opaque ones only when it
// overlaps none of them.
void Batcher::Uncover(const Bounds& covered) {
    const Bounds shown = Intersection(covered, _scissor);
    if (!HasArea(shown)) return;
    for (Cuttable& cuttable : _cuttables)
        if (Overlap(cuttable.Area, shown)) cuttable.Holes.push_back(Intersection(cuttable.Area, shown));
    if (AreaOf(shown) >= _statistics.ScreenPixels * LargestCoverShare) _opaqueAreas.push_back(shown);
}

void Batcher::AddTriangles(TextureId texture, std::span<const Vertex> vertices, bool isOpaque) {
    if (texture != _texture) EndBatch();
    _texture = texture;
    if (isOpaque) {
        const std::optional<Bounds> covered = RectangleCovered(vertices);
        if (covered && AreaOf(*covered) >= _statistics.ScreenPixels * SmallestCoverShare) Uncover(*covered);
    }
    std::size_t first = 0;
    while (first + 2 < vertices.size()) {
        const std::span<const Vertex> pair = vertices.subspan(first, std::min<std::size_t>(6, vertices.size() - first));
        const std::optional<Bounds> rectangle = pair.size() == 6 ? RectangleOf(pair) : std::nullopt;
        const std::span<const Vertex> shape = rectangle ? pair : pair.first(3);
        first += shape.size();
        const Bounds bounds = BoundsOf(shape);
        if (!Overlap(bounds, _cutEdges)) continue;

        // A rectangle stays one, which what covers it later can cut exactly.
        if (const std::optional<Flat> flat = rectangle ? Flat::Of(shape) : std::nullopt) {
            const Bounds piece = Intersection(bounds, _cutEdges);
            const bool isCuttable = AreaOf(piece) >= _statistics.ScreenPixels * SmallestCoverShare;
            if (IsWithin(bounds, _cutEdges)) {
                Add(shape, isOpaque, isCuttable);
            } else {
                const Vertex a = flat->At(piece.Min), b = flat->At({piece.Max.x, piece.Min.y}), c = flat->At(piece.Max),
                             d = flat->At({piece.Min.x, piece.Max.y});
                Add(std::array{a, b, c, a, c, d}, isOpaque, isCuttable);
            }
            continue;
        }
        if (IsWithin(bounds, _cutEdges)) {
            for (std::size_t corner = 0; corner < shape.size(); corner += 3) Add(shape.subspan(corner, 3), isOpaque);
            continue;
        }
        for (std::size_t corner = 0; corner < shape.size(); corner += 3) {
            _cut.assign(shape.begin() + corner, shape.begin() + corner + 3);
            CutTo(_cutEdges, _cut);
            for (std::size_t next = 1; next + 1 < _cut.size(); ++next)
                Add(std::array{_cut[0], _cut[next], _cut[next + 1]}, isOpaque);
        }
    }
}

// Whole triangles that share one bounding box, such as the two of a rectangle.
void Batcher::Add(std::span<const Vertex> triangles, bool isOpaque, bool isCuttable) {
    const Bounds bounds = BoundsOf(triangles);
    const bool joinsOpaque =
        isOpaque && std::ranges::none_of(_blendedAreas, [&](const Bounds& area) { return Overlap(area, bounds); });
    std::vector<Vertex>& list = joinsOpaque ? _opaque : _blended;
    if (isCuttable) _cuttables.push_back({joinsOpaque ? OpaqueBatch : BlendedBatch, list.size(), bounds, {}});
    list.insert(list.end(), triangles.begin(), triangles.end());
    if (!joinsOpaque) Cover(bounds);
}

// Widens the rectangle that grows least, once there are as many as are kept.
void Batcher::Cover(const Bounds& bounds) {
    if (std::ranges::any_of(_blendedAreas, [&](const Bounds& area) { return IsWithin(bounds, area); })) return;
    if (_blendedAreas.size() < MostBlendedAreas) return _blendedAreas.push_back(bounds);
    Bounds* least = &_blendedAreas.front();
    for (Bounds& area : _blendedAreas)
        if (AreaOf(Union(area, bounds)) - AreaOf(area) < AreaOf(Union(*least, bounds)) - AreaOf(*least)) least = &area;
    *least = Union(*least, bounds);
}

void Batcher::Count(std::span<const Vertex> vertices, const Bounds& scissor, bool isBlended) {
    thread_local std::vector<Vertex> shown;
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
        const std::span<const Vertex> triangle = vertices.subspan(first, 3);
        const float whole = Area(triangle);
        float inside = whole;
        if (!IsWithin(BoundsOf(triangle), scissor)) {
            shown.assign(triangle.begin(), triangle.end());
            CutTo(scissor, shown);
            inside = shown.size() < 3 ? 0 : Area(shown);
        }
        _statistics.FilledPixels += inside;
        _statistics.HiddenPixels += std::max(whole - inside, 0.0f);
        if (isBlended) _statistics.BlendedPixels += inside;
    }
}

void Batcher::EndBatch() {
    Gather(_opaque, false);
    Gather(_blended, true);
    _blendedAreas.clear();
    _batchCuttables = _cuttables.size();
}

void Batcher::Gather(std::vector<Vertex>& vertices, bool isBlended) {
    if (vertices.empty()) return;
    if (_layerCount == _layers.size()) _layers.emplace_back();
    Layer& layer = _layers[_layerCount++];
    layer.Texture = _texture;
    layer.Matrix = _matrix;
    layer.Scissor = _scissor;
    layer.IsBlended = isBlended;
    layer.ShadesBefore = _shades.size();
    layer.Cuttables = {_batchCuttables, _cuttables.size()};
    layer.Vertices.swap(vertices);
    vertices.clear();
    for (Cuttable& cuttable : std::span(_cuttables).subspan(_batchCuttables))
        if (cuttable.Owner == (isBlended ? BlendedBatch : OpaqueBatch)) cuttable.Owner = _layerCount - 1;
}

// Replaces each flat rectangle that lies partly under a later opaque one by the pieces of it that still show.
void Batcher::CutOut(Layer& layer, std::size_t index) {
    const auto cuttables =
        std::span(_cuttables).subspan(layer.Cuttables.first, layer.Cuttables.second - layer.Cuttables.first);
    const auto isCut = [&](const Cuttable& cuttable) { return cuttable.Owner == index && !cuttable.Holes.empty(); };
    if (std::ranges::none_of(cuttables, isCut)) return;
    _cut.clear();
    std::size_t copied = 0;
    for (const Cuttable& cuttable : cuttables) {
        if (!isCut(cuttable)) continue;
        _cut.insert(_cut.end(), layer.Vertices.begin() + copied, layer.Vertices.begin() + cuttable.Offset);
        AddPieces(*Flat::Of(std::span(layer.Vertices).subspan(cuttable.Offset, 6)), cuttable.Holes, _cut);
        copied = cuttable.Offset + 6;
    }
    _cut.insert(_cut.end(), layer.Vertices.begin() + copied, layer.Vertices.end());
    layer.Vertices.swap(_cut);
}

void Batcher::EndFrame() {
    EndBatch();
    const Program* program = nullptr;
    std::size_t firstShade = 0;
    for (std::size_t index = 0; index < _layerCount; ++index) {
        Layer& layer = _layers[index];
        CutOut(layer, index);
        // A layer that lost all it had to what covers it is not drawn at all.
        if (layer.Vertices.empty()) continue;
        const Program& wanted = _programs[_shades.size() - layer.ShadesBefore];
        if (program != &wanted || firstShade != layer.ShadesBefore) Use(wanted, layer.ShadesBefore);
        program = &wanted;
        firstShade = layer.ShadesBefore;

        Count(layer.Vertices, layer.Scissor, layer.IsBlended);
        glEnable(GL_SCISSOR_TEST);
        WithRectangle(glScissor, {layer.Scissor.Min + _screenCorner, layer.Scissor.Max + _screenCorner});
        if (layer.IsBlended)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, layer.Texture);
        glUniformMatrix3fv(program->Matrix, 1, GL_FALSE, &layer.Matrix[0][0]);
        const Vertex& first = layer.Vertices.front();
        glVertexAttribPointer(PositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.Position);
        glVertexAttribPointer(UvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.Uv);
        glVertexAttribPointer(ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.Color);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(layer.Vertices.size()));
        layer.Vertices.clear();
        ++_statistics.DrawCalls;
    }
    _layerCount = 0;
    _cuttables.clear();
    _batchCuttables = 0;
}

// Takes the program, with the shades laid from `firstShade` on bound and described to it.
void Batcher::Use(const Program& program, std::size_t firstShade) {
    glUseProgram(program.Id);
    const std::span<const Shade> shades = std::span(_shades).subspan(firstShade);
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
        tints[index] = {shade.Tint.r, shade.Tint.g, shade.Tint.b, shade.Tint.a};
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

}  // namespace Engine
