#include "engine/render/batcher.h"

#include <GLES2/gl2.h>

#include <stdexcept>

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
    _drawCalls = 0;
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
}

void Batcher::AddQuad(TextureId texture, const std::array<Vertex, 4>& corners) {
    const auto& [a, b, c, d] = corners;
    AddTriangles(texture, std::array{a, b, c, a, c, d});
}

void Batcher::AddTriangles(TextureId texture, std::span<const Vertex> vertices) {
    if (texture != _texture) Flush();
    _texture = texture;
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void Batcher::Flush() {
    if (_vertices.empty()) return;
    const Vertex& first = _vertices.front();
    glBindTexture(GL_TEXTURE_2D, _texture);
    glUniformMatrix3fv(_matrixUniform, 1, GL_FALSE, &_matrix[0][0]);
    glVertexAttribPointer(PositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.Position);
    glVertexAttribPointer(UvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.Uv);
    glVertexAttribPointer(ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.Color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    _vertices.clear();
    ++_drawCalls;
}

}  // namespace Engine
