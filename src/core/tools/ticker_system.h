// Timers that read no clock: they advance only by what their owner hands them, so an owner that rests pauses them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Tessimar {

// A chain of tickers of which one runs at a time; when it fires, it hands over to the one it names.
class TickerSystem {
public:
    // On its own, a repeating countdown.
    struct Ticker {
        Ticker() = default;
        Ticker(std::string name, float cdTime, std::function<void()> action, std::string nextStateName = {});

        // Fires once at most, and drops the time beyond the period. Tells whether it fired.
        bool FrameTicker(float deltaTime, bool isActive = true);

        float CdTime = 0;
        float TikerTime = 0;
        std::function<void()> Action;
        std::string Name;
        std::string NextStateName;  // empty: stay current
    };

    TickerSystem() = default;
    // The first ticker is current.
    explicit TickerSystem(const std::vector<Ticker>& tickers);
    explicit TickerSystem(const Ticker& ticker) : TickerSystem(std::vector{ticker}) {}

    void Add(const Ticker& ticker);
    void FrameTicker(float deltaTime);

private:
    std::string _nowTickerState;
    std::map<std::string, Ticker> _stateDictionary;
};

}  // namespace Tessimar
