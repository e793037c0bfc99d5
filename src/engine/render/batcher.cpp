#include "engine/render/batcher.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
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
    void main() {
        gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
        texel = uv;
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
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        vec4 color = texture2D(picture, texel) * tint;
        gl_FragColor = vec4(colorMatrix * color.rgb, color.a);
    })";

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER, FragmentShader);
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
    return {glm::mix(a.Position, b.Position, share), glm::mix(a.Uv, b.Uv, share), color};
}

// Keeps the part of a convex polygon on the low side of `limit` along one axis, or on the high side when `side` is -1.
void CutAt(std::vector<Batcher::Vertex>& polygon, int axis, float limit, float side,
           std::vector<Batcher::Vertex>& kept) {
    kept.clear();
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Batcher::Vertex &a = polygon[index], &b = polygon[(index + 1) % polygon.size()];
        const float inA = (limit - a.Position[axis]) * side, inB = (limit - b.Position[axis]) * side;
        if (inA >= 0) kept.push_back(a);
        if ((inA >= 0) != (inB >= 0)) kept.push_back(Between(a, b, inA / (inA - inB)));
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
constexpr double SmallestCoverShare = 1.0 / 16;

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Batcher::Batcher() {
    const GLuint program = BuildProgram();
    glUseProgram(program);
    _screenSizeUniform = glGetUniformLocation(program, "screenSize");
    _matrixUniform = glGetUniformLocation(program, "colorMatrix");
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
    glUniform2f(_screenSizeUniform, screen.Size().x, screen.Size().y);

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

void Batcher::SetClip(const Bounds& pixels) {
    Flush();
    glEnable(GL_SCISSOR_TEST);
    WithRectangle(glScissor, {pixels.Min + _screenCorner, pixels.Max + _screenCorner});
    _scissor = {glm::round(pixels.Min), glm::round(glm::max(pixels.Min, pixels.Max))};
    _cutEdges = {glm::floor(pixels.Min), glm::ceil(pixels.Max)};
}

void Batcher::AddQuad(TextureId texture, const std::array<Vertex, 4>& corners, bool isOpaque) {
    const auto& [a, b, c, d] = corners;
    if (isOpaque && texture == _texture) {
        const Vec2 low = a.Position, high = c.Position;
        const bool isUpright = (a.Position.y == b.Position.y && c.Position.y == d.Position.y &&
                                a.Position.x == d.Position.x && b.Position.x == c.Position.x) ||
                               (a.Position.x == b.Position.x && c.Position.x == d.Position.x &&
                                a.Position.y == d.Position.y && b.Position.y == c.Position.y);
        const Bounds covered{glm::min(low, high), glm::max(low, high)};
        if (isUpright && AreaOf(covered) >= _statistics.ScreenPixels * SmallestCoverShare) Uncover(covered);
    }
    AddTriangles(texture, std::array{a, b, c, a, c, d}, isOpaque);
}

// Triangles of the batch that lie under an opaque rectangle still to come would only be painted over: they are cut
// away, and what lies outside the rectangle kept. Blended ones are drawn after the opaque ones, but the rectangle
// joins the opaque ones only when it overlaps none of them, so both may lose what it covers.
void Batcher::Uncover(const Bounds& covered) {
    for (std::vector<Vertex>* list : {&_opaque, &_blended}) CutAway(*list, covered);
}

void Batcher::CutAway(std::vector<Vertex>& triangles, const Bounds& covered) {
    thread_local std::vector<Vertex> kept, piece, between, scrap;
    kept.clear();
    const auto keep = [&] {
        if (piece.size() < 3 || Area(piece) <= 0) return;
        for (std::size_t corner = 1; corner + 1 < piece.size(); ++corner)
            kept.insert(kept.end(), {piece[0], piece[corner], piece[corner + 1]});
    };
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const std::span<const Vertex> triangle(&triangles[first], 3);
        const Bounds bounds = BoundsOf(triangle);
        if (!Overlap(bounds, covered)) {
            kept.insert(kept.end(), triangle.begin(), triangle.end());
            continue;
        }
        if (IsWithin(bounds, covered)) continue;
        // Left of it, right of it, and below and above it between the two.
        piece.assign(triangle.begin(), triangle.end());
        CutAt(piece, 0, covered.Min.x, 1, scrap);
        keep();
        piece.assign(triangle.begin(), triangle.end());
        CutAt(piece, 0, covered.Max.x, -1, scrap);
        keep();
        between.assign(triangle.begin(), triangle.end());
        CutAt(between, 0, covered.Max.x, 1, scrap);
        CutAt(between, 0, covered.Min.x, -1, scrap);
        piece = between;
        CutAt(piece, 1, covered.Min.y, 1, scrap);
        keep();
        piece = between;
        CutAt(piece, 1, covered.Max.y, -1, scrap);
        keep();
    }
    triangles.swap(kept);
}

void Batcher::AddTriangles(TextureId texture, std::span<const Vertex> vertices, bool isOpaque) {
    if (texture != _texture) Flush();
    _texture = texture;
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
        const std::span<const Vertex> triangle = vertices.subspan(first, 3);
        const Bounds bounds = BoundsOf(triangle);
        if (IsWithin(bounds, _cutEdges)) {
            Add(triangle, isOpaque);
        } else if (Overlap(bounds, _cutEdges)) {
            _cut.assign(triangle.begin(), triangle.end());
            CutTo(_cutEdges, _cut);
            for (std::size_t corner = 1; corner + 1 < _cut.size(); ++corner)
                Add(std::array{_cut[0], _cut[corner], _cut[corner + 1]}, isOpaque);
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
    glUniformMatrix3fv(_matrixUniform, 1, GL_FALSE, &_matrix[0][0]);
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
