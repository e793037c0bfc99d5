/*
 * Counts up the time handed in and fires an action when a period is full. A TickerSystem passes
 * the time to its current ticker alone, looked up by name, and after a firing makes the ticker's
 * NextStateName current for the next call.
 */
#include "core/tools/ticker_system.h"

namespace Tessimar {

TickerSystem::Ticker::Ticker(std::string name, float cdTime, std::function<void()> action, std::string nextStateName)
    : CdTime(cdTime), Action(std::move(action)), Name(std::move(name)), NextStateName(std::move(nextStateName)) {}

bool TickerSystem::Ticker::FrameTicker(float deltaTime, bool isActive) {
    if (!isActive) {
        return false;
    }
    TikerTime += deltaTime;
    // With a period of 1 and steps of 0.4, the third call reaches 1.2 and fires.
    if (TikerTime < CdTime) {
        return false;
    }
    TikerTime = 0;
    // Runs a copy, since the action may replace this very ticker.
    if (const auto action = Action) {
        action();
    }
    return true;
}

TickerSystem::TickerSystem(const std::vector<Ticker>& tickers) {
    for (const Ticker& ticker : tickers) {
        Add(ticker);
    }
    if (!tickers.empty()) {
        _nowTickerState = tickers.front().Name;
    }
}

void TickerSystem::Add(const Ticker& ticker) {
    // emplace keeps an existing entry, so a second ticker of the same name is ignored.
    _stateDictionary.emplace(ticker.Name, ticker);
}

void TickerSystem::FrameTicker(float deltaTime) {
    const auto current = _stateDictionary.find(_nowTickerState);
    // A name that no ticker bears halts the chain until one is added under it.
    if (current == _stateDictionary.end()) {
        return;
    }
    Ticker& ticker = current->second;
    if (ticker.FrameTicker(deltaTime) && !ticker.NextStateName.empty()) {
        _nowTickerState = ticker.NextStateName;
    }
}

}  // namespace Tessimar
