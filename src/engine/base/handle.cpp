#include "engine/base/handle.h"

#include <deque>
#include <vector>

namespace Engine {
namespace {

struct Counters {
    std::deque<std::uint64_t> All;
    std::vector<std::uint64_t*> Free;
};

// Never freed: handles in static storage may be tested while the process ends.
Counters& TheCounters() {
    static Counters* const counters = new Counters;
    return *counters;
}

}  // namespace

Tracked::Tracked() {
    Counters& counters = TheCounters();
    if (counters.Free.empty()) counters.Free.push_back(&counters.All.emplace_back());
    _generation = counters.Free.back();
    counters.Free.pop_back();
}

Tracked::~Tracked() {
    ++*_generation;
    TheCounters().Free.push_back(_generation);
}

void ThrowDeadHandle() {
    throw DeadHandleError();
}

}  // namespace Engine
