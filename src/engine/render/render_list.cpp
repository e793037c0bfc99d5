#include "engine/render/render_list.h"

#include <algorithm>
#include <functional>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_version.h"

namespace Engine {
namespace {

// Removing leaves a gap, so that it costs nothing and keeps the order.
std::vector<Handle<Renderer>> slots;
std::size_t gapCount = 0;

// A canvas gives its object a rectangle, so what lies under one is part of the interface.
bool IsInWorld(const Renderer& renderer) {
    return !renderer.Object->IsInInterface() || !Canvas::IsBelowOne(*renderer.Object);
}

// The renderers of the slots that are not under a canvas, found again only once renderers come or go or the interface
// changes: a canvas is part of it, and so is whatever joins a canvas's family.
struct {
    std::vector<Handle<Renderer>> Renderers;
    bool IsKnown = false;
    unsigned InterfaceVersion = 0;
} inWorld;

}  // namespace

void RenderList::Add(Renderer& renderer) {
    if (gapCount > slots.size() / 2) CloseGaps();
    renderer._slot = slots.size();
    slots.emplace_back(&renderer);
    inWorld.IsKnown = false;
}

void RenderList::Remove(Renderer& renderer) {
    if (renderer._slot >= slots.size() || slots[renderer._slot].Get() != &renderer) return;
    slots[renderer._slot] = {};
    ++gapCount;
    inWorld.IsKnown = false;
}

void RenderList::CloseGaps() {
    std::erase_if(slots, [](const Handle<Renderer>& slot) { return !slot; });
    for (std::size_t index = 0; index < slots.size(); ++index) slots[index]->_slot = index;
    gapCount = 0;
}

std::vector<Renderer*> RenderList::World() {
    using Layer = std::pair<float, Renderer*>;
    if (!inWorld.IsKnown || inWorld.InterfaceVersion != Interface::Version()) {
        inWorld.Renderers.clear();
        for (const Handle<Renderer>& slot : slots)
            if (slot && IsInWorld(*slot)) inWorld.Renderers.push_back(slot);
        inWorld.IsKnown = true;
        inWorld.InterfaceVersion = Interface::Version();
    }
    std::vector<Layer> layers;
    for (const Handle<Renderer>& renderer : inWorld.Renderers)
        if (renderer) layers.emplace_back(renderer->Object->Position().z, renderer.Get());
    std::ranges::stable_sort(layers, std::greater(), &Layer::first);

    std::vector<Renderer*> renderers(layers.size());
    std::ranges::transform(layers, renderers.begin(), &Layer::second);
    return renderers;
}

}  // namespace Engine
