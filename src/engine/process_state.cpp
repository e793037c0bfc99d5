#include "engine/process_state.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/runtime.h"

namespace Engine::ProcessState {
namespace {

struct Steps {
    std::mutex Lock;
    std::vector<ResetStep> Lasting, OneOff;
};

// Made on first use, as files add their steps while the program starts; never destroyed.
Steps& TheSteps() {
    static Steps* const steps = new Steps;
    return *steps;
}

// What is to be emptied at a reset. Emptying one may let go of what destroys another, so it is a recursive lock,
// and only those still listed are emptied.
struct EmptiedList {
    std::recursive_mutex Lock;
    std::vector<Emptied*> Alive;
};

EmptiedList& TheEmptied() {
    static EmptiedList* const list = [] {
        auto* made = new EmptiedList;
        AddReset([made] {
            const std::lock_guard guard(made->Lock);
            for (Emptied* emptied : std::vector(made->Alive))
                if (std::ranges::find(made->Alive, emptied) != made->Alive.end()) emptied->EmptyAtReset();
        });
        return made;
    }();
    return *list;
}

}  // namespace

Emptied::Emptied() {
    EmptiedList& list = TheEmptied();
    const std::lock_guard guard(list.Lock);
    list.Alive.push_back(this);
}

Emptied::~Emptied() {
    EmptiedList& list = TheEmptied();
    const std::lock_guard guard(list.Lock);
    std::erase(list.Alive, this);
}

void AddReset(ResetStep reset) {
    Steps& steps = TheSteps();
    const std::lock_guard guard(steps.Lock);
    steps.Lasting.push_back(std::move(reset));
}

void AddOneOffReset(ResetStep reset) {
    Steps& steps = TheSteps();
    const std::lock_guard guard(steps.Lock);
    steps.OneOff.push_back(std::move(reset));
}

void Reset() {
    Runtime::Stop();

    // A step may make a service again, which adds a step of its own, so none runs under the lock.
    Steps& steps = TheSteps();
    std::vector<ResetStep> oneOff, lasting;
    {
        const std::lock_guard guard(steps.Lock);
        oneOff = std::exchange(steps.OneOff, {});
        lasting = steps.Lasting;
    }
    for (auto step = oneOff.rbegin(); step != oneOff.rend(); ++step) (*step)();
    for (auto step = lasting.rbegin(); step != lasting.rend(); ++step) (*step)();
}

}  // namespace Engine::ProcessState
