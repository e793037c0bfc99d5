#include "core/save/save_health.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "core/save/save_file.h"
#include "engine/device/files.h"
#include "engine/device/localization.h"
#include "engine/process_state.h"
#include "identity/records/record_store.h"

namespace Tessimar::SaveHealth {
namespace {

// The text for each set of lost files, by their bits; the last is all three.
constexpr std::array<const char*, 8> LostTerms{
    "",
    "saves_lost_settings",
    "saves_lost_progress",
    "saves_lost_settings_progress",
    "saves_lost_purchases",
    "saves_lost_settings_purchases",
    "saves_lost_progress_purchases",
    "saves_lost",
};

// Why a damaged file that could not be set aside is left as it is.
constexpr const char* LeftWhy = "saves_left_damaged";

// A file the player may not read, by name, with the term that says why.
struct Refusal {
    std::string Name;
    std::string Why;
    bool operator==(const Refusal&) const = default;
};

struct State {
    std::vector<Refusal> Refused;
    unsigned Lost = 0;  // a bit for each of SaveNames, in their order
    bool IsAnyBroughtBack = false;
    bool IsNewerKept = false;
    bool IsNewerLeft = false;
    bool IsFailureDue = false;
    std::set<std::string> Behind;  // the paths whose last write failed
};

State state;
const Engine::ProcessState::Resets resets([] { state = {}; });

// A retry may have written what had failed since the last look.
void ForgetWritten() {
    std::erase_if(state.Behind, [](const std::string& path) { return !Engine::Files::IsWritePending(path); });
    // Told or not, a streak that is over needs no word.
    if (state.Behind.empty()) state.IsFailureDue = false;
}

}  // namespace

Notice PendingNotice() {
    ForgetWritten();
    // The identity records are read when the identity library first needs them, which may be at any time.
    for (const auto& [path, cause] : Quorvane::RealName::TakeRefusedRecords())
        if (cause == 0)
            NoteLeft(path);
        else
            NoteRefused(path, cause);
    // Nothing else can be mended until the player gives the game its files back.
    if (!state.Refused.empty()) return Notice::SavesRefused;
    if (state.IsNewerLeft) return Notice::SavesNewerLeft;
    // When the id of the device comes back, a file whose copy held nothing is set aside beside those that come back,
    // and the player has lost nothing.
    if (state.IsAnyBroughtBack) return Notice::SavesBroughtBack;
    if (state.Lost != 0) return Notice::SavesLost;
    if (state.IsNewerKept) return Notice::SavesKeptNewer;
    return state.IsFailureDue ? Notice::NotSaving : Notice::None;
}

Told TakeNotice() {
    const Notice notice = PendingNotice();
    Told told{notice, ""};
    switch (notice) {
        case Notice::SavesRefused:
            // Files that can be read once they are let be, or only damaged ones that are kept where they are.
            told.Term =
                std::ranges::all_of(state.Refused, [](const Refusal& refusal) { return refusal.Why == LeftWhy; })
                    ? "saves_left"
                    : "saves_refused";
            for (const Refusal& refusal : std::exchange(state.Refused, {}))
                told.Lines.push_back(Engine::Localization::TranslateWith("saves_refused_line", refusal.Name,
                                                                         Engine::Localization::Translate(refusal.Why)));
            return told;
        case Notice::SavesLost: told.Term = LostTerms.at(state.Lost); break;
        case Notice::SavesBroughtBack: told.Term = "saves_brought_back"; break;
        case Notice::SavesKeptNewer: told.Term = "saves_kept_newer"; break;
        case Notice::SavesNewerLeft: told.Term = "saves_newer_left"; break;
        case Notice::NotSaving: told.Term = "saves_failing"; break;
        case Notice::None: break;
    }
    if (notice == Notice::NotSaving) {
        state.IsFailureDue = false;
    } else {
        state.Lost = 0;
        state.IsAnyBroughtBack = false;
        state.IsNewerKept = state.IsNewerKept && notice != Notice::SavesKeptNewer;
        state.IsNewerLeft = state.IsNewerLeft && notice != Notice::SavesNewerLeft;
    }
    return told;
}

void NoteLost(const std::string& file) {
    const auto found = std::ranges::find(SaveNames, file);
    // A file that is none of the three is counted as every one, so the notice never says too little.
    state.Lost |= found == SaveNames.end() ? LostTerms.size() - 1 : 1u << (found - SaveNames.begin());
}

void NoteRefused(const std::string& path, int cause) {
    // Owned by another user, as after a restore from a backup, or with modes that keep even its owner out.
    struct stat status {};
    const bool isOthers = stat(path.c_str(), &status) == 0 && status.st_uid != geteuid();
    Refusal refusal{std::filesystem::path(path).filename(), isOthers         ? "saves_refused_owner"
                                                            : cause == EPERM ? "saves_refused_not_permitted"
                                                                             : "saves_refused_modes"};
    if (std::ranges::find(state.Refused, refusal) == state.Refused.end()) state.Refused.push_back(std::move(refusal));
}

void NoteLeft(const std::string& path) {
    Refusal refusal{std::filesystem::path(path).filename(), LeftWhy};
    if (std::ranges::find(state.Refused, refusal) == state.Refused.end()) state.Refused.push_back(std::move(refusal));
}

void NoteBroughtBack() {
    state.IsAnyBroughtBack = true;
}

void NoteKeptNewer() {
    state.IsNewerKept = true;
}

void NoteNewerLeft() {
    state.IsNewerLeft = true;
}

void NoteWrite(const std::string& path, bool isSaved) {
    ForgetWritten();
    if (isSaved) return;
    if (state.Behind.empty()) state.IsFailureDue = true;
    state.Behind.insert(path);
}

std::string Told::Text() const {
    using namespace Engine::Localization;
    if (Lines.empty()) return Translate(Term);
    std::string files = Lines.front();
    for (std::size_t line = 1; line < Lines.size(); ++line) files += Translate("saves_refused_between") + Lines[line];
    return TranslateWith(Lines.size() == 1 ? Term : Term + "_more", files);
}

}  // namespace Tessimar::SaveHealth
