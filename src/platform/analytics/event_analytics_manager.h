// Sets the analytics kit up, and reports the start of the game.
#pragma once

namespace Tessimar {

class EventAnalyticsManager {
public:
    static EventAnalyticsManager& Instance();

    // Only the first call does anything.
    void Init();

private:
    static void SetUserAttributes();
    static void TrackFirstActive();

    bool _init = false;
};

}  // namespace Tessimar
