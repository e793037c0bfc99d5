// The renderers that are live, in the order they were enabled.
#pragma once

#include <vector>

namespace Engine {

class Renderer;

class RenderList {
public:
    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);

    // Those that are not under a canvas, back to front.
    static std::vector<Renderer*> World();

private:
    static void CloseGaps();
};

}  // namespace Engine
