/*
 * Creating the manager reports and clears the stored minutes, then starts a counter object that
 * adds to them and saves after every full minute.
 */
#include "platform/analytics/game_duration_manager.h"

#include "core/data_manager.h"
#include "core/save/game_set_manager.h"
#include "engine/process_state.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessimar {

GameDurationManager& GameDurationManager::Instance() {
    static Engine::ProcessState::Lazy<GameDurationManager> instance;
    return instance.Get([] { return new GameDurationManager; });
}

GameDurationManager::GameDurationManager() {
    // The minute that was under way when the last sitting ended counts too.
    SdkManager::Instance().logTapStart("tap_start", std::exchange(Game().Settings().DurationMinute, 0) + 1);
    // Saves the cleared count at once, or a sitting that ends within its first minute would leave
    // the old minutes to be reported again.
    Game().GameSetManager->SaveSetToJson();

    const ObjectRef counter = GameObject::Create("DurationTimeCounter");
    counter->KeepAcrossScenes();
    counter->Add<DurationTimeCounter>();
}

void DurationTimeCounter::OnFixedUpdate() {
    _timeTicker += Time::FixedStep;
    if (_timeTicker < interval) return;
    // Subtracting keeps the part of a step beyond the minute, where a reset to 0 would lose it.
    _timeTicker -= interval;
    ++Game().Settings().DurationMinute;
    ++Game().Settings().TodayGameTimeMinute;
    Game().GameSetManager->SaveSetToJson();
}

}  // namespace Tessimar
