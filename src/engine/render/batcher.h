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

    // The corners go round, either way.
    void AddQuad(TextureId texture, const std::array<Vertex, 4>& corners);
    void AddTriangles(TextureId texture, std::span<const Vertex> vertices);
    void Flush();

    int DrawCalls() const { return _drawCalls; }

private:
    std::vector<Vertex> _vertices;
    TextureId _texture = 0;
    ColorMatrix _matrix{1};
    Vec2 _screenCorner;
    int _screenSizeUniform = 0, _matrixUniform = 0, _drawCalls = 0;
};

}  // namespace Engine
