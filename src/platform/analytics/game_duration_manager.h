// Counts the minutes played into the settings file, and reports them at the next start.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

class GameDurationManager {
public:
    // The first call reports the minutes of the last sitting and starts counting this one.
    static GameDurationManager& Instance();

private:
    GameDurationManager();
};

// Runs on scaled time, so a paused game adds nothing.
class DurationTimeCounter : public Component {
public:
    static constexpr int interval = 60;

    void OnFixedUpdate() override;

private:
    float _timeTicker = 0;
};

}  // namespace Tessimar
