#include "core/save/save_health.h"

#include <set>

#include "engine/process_state.h"

namespace Tessimar::SaveHealth {
namespace {

struct State {
    bool IsAnyLost = false, IsAnyBroughtBack = false;
    bool IsFailureDue = false;
    std::set<std::string> Behind;  // the files whose last write failed
};

State state;
const Engine::ProcessState::Resets resets([] { state = {}; });

State& Health() {
    return state;
}

}  // namespace

Notice PendingNotice() {
    const State& health = Health();
    // When the id of the device comes back, a file whose copy held nothing is set aside beside those that come back,
    // and the player has lost nothing.
    if (health.IsAnyBroughtBack) return Notice::SavesBroughtBack;
    if (health.IsAnyLost) return Notice::SavesLost;
    return health.IsFailureDue ? Notice::NotSaving : Notice::None;
}

Notice TakeNotice() {
    const Notice notice = PendingNotice();
    State& health = Health();
    if (notice == Notice::NotSaving)
        health.IsFailureDue = false;
    else
        health.IsAnyLost = health.IsAnyBroughtBack = false;
    return notice;
}

const char* TermOf(Notice notice) {
    switch (notice) {
        case Notice::SavesLost: return "saves_lost";
        case Notice::SavesBroughtBack: return "saves_brought_back";
        case Notice::NotSaving: return "saves_failing";
        case Notice::None: break;
    }
    return "";
}

void NoteLost() {
    Health().IsAnyLost = true;
}

void NoteBroughtBack() {
    Health().IsAnyBroughtBack = true;
}

void NoteWrite(const std::string& file, bool isSaved) {
    State& health = Health();
    if (isSaved) {
        health.Behind.erase(file);
        // Told or not, a streak that is over needs no word.
        if (health.Behind.empty()) health.IsFailureDue = false;
        return;
    }
    if (health.Behind.empty()) health.IsFailureDue = true;
    health.Behind.insert(file);
}

}  // namespace Tessimar::SaveHealth
