#include "engine/render/batcher.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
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
    #ifdef SHADED
    uniform vec2 shadeOrigin, shadePerPixel;
    varying vec2 shadeTexel;
    #endif
    void main() {
        gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
        texel = uv;
        tint = color;
    #ifdef SHADED
        shadeTexel = shadeOrigin + position * shadePerPixel;
    #endif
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
    varying vec2 texel;
    varying vec4 tint;
    #ifdef SHADED
    uniform sampler2D shade;
    uniform mat3 shadeMatrix;
    uniform vec4 shadeTint;
    varying vec2 shadeTexel;
    #endif
    void main() {
        vec4 color = texture2D(picture, texel) * tint;
        gl_FragColor = vec4(colorMatrix * color.rgb, color.a);
    #ifdef SHADED
        // Laying the shade over this layer, in the share that the layer covers, gives what laying it over the
        // finished pixel would, as long as every layer under it gets the same.
        vec4 dark = texture2D(shade, shadeTexel) * shadeTint;
        gl_FragColor.rgb = gl_FragColor.rgb * (1.0 - dark.a) + shadeMatrix * dark.rgb * color.a;
    #endif
    })";

// The same shaders, with the shade laid into them.
constexpr const char* ShadedHeader = "#define SHADED 1\n";

void Attach(GLuint program, GLenum kind, const char* header, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array<const char*, 2> parts{header, source};
    glShaderSource(shader, 2, parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram(const char* header) {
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

Bounds Union(const Bounds& a, const Bounds& b) {
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

float AreaOf(const Bounds& bounds) {
    return bounds.Size().x * bounds.Size().y;
}

constexpr std::size_t MostBlendedAreas = 4;

// An opaque rectangle this large a share of the screen, or larger, cuts away what it covers.
constexpr double SmallestCoverShare = 1.0 / 64;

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

// An upright rectangle of one colour whose texture is laid on it evenly, so that any part of it can be cut out exactly.
struct Flat {
    Bounds Area;
    Vec2 Uv, UvAcross, UvUp;
    std::array<std::uint8_t, 4> Color;

    static std::optional<Flat> Of(std::span<const Batcher::Vertex> pair) {
        const Bounds area = BoundsOf(pair);
        const auto corner = [&](float x, float y) {
            return *std::ranges::find_if(pair, [&](const Batcher::Vertex& v) { return v.Position == Vec2(x, y); });
        };
        const Batcher::Vertex low = corner(area.Min.x, area.Min.y), across = corner(area.Max.x, area.Min.y),
                              high = corner(area.Max.x, area.Max.y), up = corner(area.Min.x, area.Max.y);
        constexpr float Slack = 1e-6f;
        const bool isEven = glm::all(glm::lessThan(glm::abs(high.Uv - (across.Uv + up.Uv - low.Uv)), Vec2(Slack)));
        const bool isOneColor =
            std::ranges::all_of(pair, [&](const Batcher::Vertex& v) { return v.Color == low.Color; });
        if (!isEven || !isOneColor) return std::nullopt;
        return Flat{area, low.Uv, across.Uv - low.Uv, up.Uv - low.Uv, low.Color};
    }

    Batcher::Vertex At(Vec2 position) const {
        const Vec2 share = (position - Area.Min) / Area.Size();
        return {position, Uv + UvAcross * share.x + UvUp * share.y, Color};
    }
};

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
    for (const auto& [program, header] : {std::pair{&_plain, ""}, std::pair{&_shaded, ShadedHeader}}) {
        program->Id = BuildProgram(header);
        program->ScreenSize = glGetUniformLocation(program->Id, "screenSize");
        program->Matrix = glGetUniformLocation(program->Id, "colorMatrix");
    }
    glUseProgram(_shaded.Id);
    glUniform1i(glGetUniformLocation(_shaded.Id, "shade"), 1);
    glUseProgram(_plain.Id);
    for (const GLuint attribute : {PositionAttribute, UvAttribute, ColorAttribute})
        glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Batcher::BeginFrame(const Bounds& screen, Color background) {
    _statistics = {.ScreenPixels = screen.Size().x * screen.Size().y};
    _scissor = _cutEdges = {{0, 0}, screen.Size()};
    _screenCorner = screen.Min;
    WithRectangle(glViewport, screen);
    for (const Program* program : {&_shaded, &_plain}) {
        glUseProgram(program->Id);
        glUniform2f(program->ScreenSize, screen.Size().x, screen.Size().y);
    }
    _isShaded = false;

    glDisable(GL_SCISSOR_TEST);
    if (screen.Min != Vec2(0)) {
        Clear(Colors::Black);
        SetClip({{0, 0}, screen.Size()});
    }
    Clear(background);
}

void Batcher::SetColorMatrix(const ColorMatrix& matrix) {
    if (matrix == _matrix) return;
    Flush();
    _matrix = matrix;
}

void Batcher::SetShade(const Shade* shade) {
    Flush();
    _isShaded = shade != nullptr;
    glUseProgram(_isShaded ? _shaded.Id : _plain.Id);
    if (!shade) return;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shade->Texture);
    glActiveTexture(GL_TEXTURE0);
    const GLuint id = _shaded.Id;
    glUniform2f(glGetUniformLocation(id, "shadeOrigin"), shade->Origin.x, shade->Origin.y);
    glUniform2f(glGetUniformLocation(id, "shadePerPixel"), shade->PerPixel.x, shade->PerPixel.y);
    glUniform4f(glGetUniformLocation(id, "shadeTint"), shade->Tint.r, shade->Tint.g, shade->Tint.b, shade->Tint.a);
    glUniformMatrix3fv(glGetUniformLocation(id, "shadeMatrix"), 1, GL_FALSE, &shade->Matrix[0][0]);
}

void Batcher::SetClip(const Bounds& pixels) {
    Flush();
    glEnable(GL_SCISSOR_TEST);
    WithRectangle(glScissor, {pixels.Min + _screenCorner, pixels.Max + _screenCorner});
    _scissor = {glm::round(pixels.Min), glm::round(glm::max(pixels.Min, pixels.Max))};
    _cutEdges = {glm::floor(pixels.Min), glm::ceil(pixels.Max)};
}

void Batcher::AddQuad(TextureId texture, const std::array<Vertex, 4>& corners, bool isOpaque) {
    const auto& [a, b, c, d] = corners;
    AddTriangles(texture, std::array{a, b, c, a, c, d}, isOpaque);
}

// Triangles of the batch that lie under an opaque rectangle still to come would only be painted over: they are cut
// away, and what lies outside the rectangle kept. Blended ones are drawn after the opaque ones, but the rectangle
// joins the opaque ones only when it overlaps none of them, so both may lose what it covers.
void Batcher::Uncover(const Bounds& covered) {
    for (std::vector<Vertex>* list : {&_opaque, &_blended}) CutAway(*list, covered);
}

void Batcher::CutAway(std::vector<Vertex>& triangles, const Bounds& covered) {
    thread_local std::vector<Vertex> kept;
    kept.clear();
    std::size_t first = 0;
    while (first + 2 < triangles.size()) {
        const std::span<const Vertex> pair(&triangles[first], std::min<std::size_t>(6, triangles.size() - first));
        const std::optional<Bounds> rectangle = pair.size() == 6 ? RectangleOf(pair) : std::nullopt;
        const std::span<const Vertex> shape = rectangle ? pair : pair.first(3);
        first += shape.size();
        const Bounds bounds = BoundsOf(shape);
        if (IsWithin(bounds, covered)) continue;
        const std::optional<Flat> flat = rectangle ? Flat::Of(shape) : std::nullopt;
        if (!Overlap(bounds, covered) || !flat) {
            kept.insert(kept.end(), shape.begin(), shape.end());
            continue;
        }
        // Left of it, right of it, and below and above it between the two.
        const float left = std::max(covered.Min.x, bounds.Min.x), right = std::min(covered.Max.x, bounds.Max.x);
        for (const Bounds& piece : {Bounds{bounds.Min, {left, bounds.Max.y}}, Bounds{{right, bounds.Min.y}, bounds.Max},
                                    Bounds{{left, bounds.Min.y}, {right, covered.Min.y}},
                                    Bounds{{left, covered.Max.y}, {right, bounds.Max.y}}})
            if (HasArea(piece)) {
                const Vertex a = flat->At(piece.Min), b = flat->At({piece.Max.x, piece.Min.y}), c = flat->At(piece.Max),
                             d = flat->At({piece.Min.x, piece.Max.y});
                kept.insert(kept.end(), {a, b, c, a, c, d});
            }
    }
    triangles.swap(kept);
}

void Batcher::AddTriangles(TextureId texture, std::span<const Vertex> vertices, bool isOpaque) {
    if (texture != _texture) Flush();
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
        if (IsWithin(bounds, _cutEdges)) {
            for (std::size_t corner = 0; corner < shape.size(); corner += 3) Add(shape.subspan(corner, 3), isOpaque);
            continue;
        }
        if (!Overlap(bounds, _cutEdges)) continue;

        // A rectangle stays one, which what covers it later can cut exactly.
        if (const std::optional<Flat> flat = rectangle ? Flat::Of(shape) : std::nullopt) {
            const Bounds piece{glm::max(bounds.Min, _cutEdges.Min), glm::min(bounds.Max, _cutEdges.Max)};
            const Vertex a = flat->At(piece.Min), b = flat->At({piece.Max.x, piece.Min.y}), c = flat->At(piece.Max),
                         d = flat->At({piece.Min.x, piece.Max.y});
            Add(std::array{a, b, c}, isOpaque);
            Add(std::array{a, c, d}, isOpaque);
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

void Batcher::Add(std::span<const Vertex> triangle, bool isOpaque) {
    const Bounds bounds = BoundsOf(triangle);
    if (isOpaque && std::ranges::none_of(_blendedAreas, [&](const Bounds& area) { return Overlap(area, bounds); })) {
        _opaque.insert(_opaque.end(), triangle.begin(), triangle.end());
        return;
    }
    _blended.insert(_blended.end(), triangle.begin(), triangle.end());
    Cover(bounds);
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

void Batcher::Count(std::span<const Vertex> vertices, bool isBlended) {
    thread_local std::vector<Vertex> shown;
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
        const std::span<const Vertex> triangle = vertices.subspan(first, 3);
        const float whole = Area(triangle);
        float inside = whole;
        if (!IsWithin(BoundsOf(triangle), _scissor)) {
            shown.assign(triangle.begin(), triangle.end());
            CutTo(_scissor, shown);
            inside = shown.size() < 3 ? 0 : Area(shown);
        }
        _statistics.FilledPixels += inside;
        _statistics.HiddenPixels += std::max(whole - inside, 0.0f);
        if (isBlended) _statistics.BlendedPixels += inside;
    }
}

void Batcher::Flush() {
    if (_opaque.empty() && _blended.empty()) return;
    glBindTexture(GL_TEXTURE_2D, _texture);
    glUniformMatrix3fv((_isShaded ? _shaded : _plain).Matrix, 1, GL_FALSE, &_matrix[0][0]);
    Draw(_opaque, false);
    Draw(_blended, true);
    _blendedAreas.clear();
}

void Batcher::Draw(std::vector<Vertex>& vertices, bool isBlended) {
    if (vertices.empty()) return;
    Count(vertices, isBlended);
    if (isBlended)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    const Vertex& first = vertices.front();
    glVertexAttribPointer(PositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.Position);
    glVertexAttribPointer(UvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.Uv);
    glVertexAttribPointer(ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.Color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    vertices.clear();
    ++_statistics.DrawCalls;
}

}  // namespace Engine
