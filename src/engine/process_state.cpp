#include "engine/process_state.h"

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

}  // namespace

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
