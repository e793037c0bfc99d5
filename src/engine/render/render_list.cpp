#include "engine/render/render_list.h"

#include <algorithm>
#include <functional>

#include "engine/process_state.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_version.h"

namespace Engine {
namespace {

struct State {
    // Removing leaves a gap, so that it costs nothing and keeps the order.
    std::vector<Handle<Renderer>> Slots;
    std::size_t GapCount = 0;

    // The renderers of the slots that are not under a canvas, found again only once renderers come or go or the
    // interface changes: a canvas is part of it, and so is whatever joins a canvas's family.
    struct {
        std::vector<Handle<Renderer>> Renderers;
        bool IsKnown = false;
        unsigned InterfaceVersion = 0;
    } InWorld;
} state;

const ProcessState::Resets resets([] { state = {}; });

// A canvas gives its object a rectangle, so what lies under one is part of the interface.
bool IsInWorld(const Renderer& renderer) {
    return !renderer.Object->IsInInterface() || !Canvas::IsBelowOne(*renderer.Object);
}

}  // namespace

void RenderList::Add(Renderer& renderer) {
    if (state.GapCount > state.Slots.size() / 2) CloseGaps();
    renderer._slot = state.Slots.size();
    state.Slots.emplace_back(&renderer);
    state.InWorld.IsKnown = false;
}

void RenderList::Remove(Renderer& renderer) {
    if (renderer._slot >= state.Slots.size() || state.Slots[renderer._slot].Get() != &renderer) return;
    state.Slots[renderer._slot] = {};
    ++state.GapCount;
    state.InWorld.IsKnown = false;
}

void RenderList::CloseGaps() {
    std::erase_if(state.Slots, [](const Handle<Renderer>& slot) { return !slot; });
    for (std::size_t index = 0; index < state.Slots.size(); ++index) state.Slots[index]->_slot = index;
    state.GapCount = 0;
}

std::vector<Renderer*> RenderList::World() {
    using Layer = std::pair<float, Renderer*>;
    if (!state.InWorld.IsKnown || state.InWorld.InterfaceVersion != Interface::Version()) {
        state.InWorld.Renderers.clear();
        for (const Handle<Renderer>& slot : state.Slots)
            if (slot && IsInWorld(*slot)) state.InWorld.Renderers.push_back(slot);
        state.InWorld.IsKnown = true;
        state.InWorld.InterfaceVersion = Interface::Version();
    }
    std::vector<Layer> layers;
    for (const Handle<Renderer>& renderer : state.InWorld.Renderers)
        if (renderer) layers.emplace_back(renderer->Object->Position().z, renderer.Get());
    std::ranges::stable_sort(layers, std::greater(), &Layer::first);

    std::vector<Renderer*> renderers(layers.size());
    std::ranges::transform(layers, renderers.begin(), &Layer::second);
    return renderers;
}

}  // namespace Engine
