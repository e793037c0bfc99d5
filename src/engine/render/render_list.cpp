#include "engine/render/render_list.h"

#include <algorithm>
#include <functional>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

// Removing leaves a gap, so that it costs nothing and keeps the order.
std::vector<Handle<Renderer>> slots;
std::size_t gapCount = 0;

bool IsInWorld(const Renderer& renderer) {
    return !renderer.Object->GetInParents<Canvas>();
}

}  // namespace

void RenderList::Add(Renderer& renderer) {
    if (gapCount > slots.size() / 2) CloseGaps();
    renderer._slot = slots.size();
    slots.emplace_back(&renderer);
}

void RenderList::Remove(Renderer& renderer) {
    if (renderer._slot >= slots.size() || slots[renderer._slot].Get() != &renderer) return;
    slots[renderer._slot] = {};
    ++gapCount;
}

void RenderList::CloseGaps() {
    std::erase_if(slots, [](const Handle<Renderer>& slot) { return !slot; });
    for (std::size_t index = 0; index < slots.size(); ++index) slots[index]->_slot = index;
    gapCount = 0;
}

std::vector<Renderer*> RenderList::World() {
    using Layer = std::pair<float, Renderer*>;
    std::vector<Layer> layers;
    for (const Handle<Renderer>& slot : slots)
        if (slot && IsInWorld(*slot)) layers.emplace_back(slot->Object->Position().z, slot.Get());
    std::ranges::stable_sort(layers, std::greater(), &Layer::first);

    std::vector<Renderer*> renderers(layers.size());
    std::ranges::transform(layers, renderers.begin(), &Layer::second);
    return renderers;
}

}  // namespace Engine
