/*
 * Adds the "autoplay" command, which lets the reference player play for a given time or until the
 * run is decided. In each turn the player acts, the driver steps, and the Referee then looks at
 * the game. The answer holds the result, or "timeout", and the level reached.
 */
#include <cmath>

#include "core/data_manager.h"
#include "core/save/settings_data.h"
#include "drive/autoplay/reference_player.h"
#include "drive/commands.h"
#include "player/stats/heart_system.h"

namespace Drive {
namespace {

using namespace Tessimar;

// Tells when the play is over, and how it ended.
class Referee {
public:
    explicit Referee(std::optional<int> goalLevel) : _goalLevel(goalLevel) {
        if (Game().HeartSystem && Game().HeartSystem->IsRunOver()) _endedBefore = Game().HeartSystem;
    }

    // Null while it goes on.
    const char* Result() {
        const DataManager& game = Game();
        if (Scenes::IsLoading()) return nullptr;
        // Outside a run, the flag still holds what the last look inside one found, which tells a
        // tutorial just passed from one passed long ago.
        if (!IsInRun()) return _wasInTutorial && game.Settings().TutorialPassed ? "tutorial" : nullptr;
        _wasInTutorial = !game.Settings().TutorialPassed;
        if (game.HeartSystem == _endedBefore) return nullptr;
        // Tested before the goal, so a run that ends on the goal level is "won" or "dead", not
        // "reached".
        if (game.HeartSystem->IsRunOver()) return game.HeartSystem->GetBloodNum() > 0 ? "won" : "dead";
        return _goalLevel && game.LevelNum() >= *_goalLevel ? "reached" : nullptr;
    }

private:
    std::optional<int> _goalLevel;
    // A run that had ended already is left, and a new one played.
    Handle<HeartSystem> _endedBefore;
    bool _wasInTutorial = false;
};

void Play(Driver& driver, Arguments& arguments, Json& answer) {
    const double seconds = arguments.Number("SECONDS");
    std::optional<int> level;
    if (arguments.HasMore()) level = arguments.Integer("LEVEL", 1, DataManager::FinalLevel);
    arguments.End();

    Referee referee(level);
    Autoplay::ReferencePlayer player;
    const char* result = referee.Result();
    // Time is counted in frames stepped, not by the clock, and a result found before the first
    // frame skips the loop.
    for (long left = std::lround(seconds * Driver::FramesPerSecond); left > 0 && !result; --left) {
        player.Act();
        driver.Step();
        result = referee.Result();
    }
    answer["result"] = result ? result : "timeout";
    answer["level"] = Game().LevelNum();
}

}  // namespace

void AddAutoplayCommand(Driver& driver) {
    driver.AddCommand("autoplay", Play);
}

}  // namespace Drive
