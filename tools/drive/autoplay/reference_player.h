// A player for soak runs and scenarios. It sees the whole state, but has only the keys and taps that a person has.
#pragma once

#include <memory>
#include <vector>

#include "drive/autoplay/arsenal.h"
#include "drive/autoplay/boss_tactics.h"
#include "drive/autoplay/threats.h"

namespace Drive::Autoplay {

class ReferencePlayer {
public:
    ReferencePlayer() = default;
    ReferencePlayer(const ReferencePlayer&) = delete;
    ~ReferencePlayer() { _hands.LetGo(); }

    // Call it before every frame.
    void Act();

private:
    // What the player has learnt about the room it is in.
    struct Visit {
        Handle<Tessimar::Rome> Rome;
        Autoplay::Threats Threats;
        std::unique_ptr<BossTactics> Tactics;
        std::size_t BallsLeft = 0;
        double LastProgress = 0;
    };

    void Decide();
    void Enter(const Handle<Tessimar::Rome>& rome);
    void SetGoals(Plan& plan, bool hasTime);
    // Seconds since the room last came nearer to being cleared.
    float StalledTime();
    void Steer();

    Hands _hands;
    Arsenal _arsenal;
    Visit _visit;
    // The rooms of this level that the role has been in.
    std::vector<Handle<Tessimar::Rome>> _seenRooms;
    int _level = 0;
    // The way to go; with none, the role is kept at _place.
    DirectionNew _way;
    Vec2 _place{0};
    int _framesToDecision = 0, _framesToPanelCheck = 0;
};

}  // namespace Drive::Autoplay
