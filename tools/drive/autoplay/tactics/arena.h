// How the reference player beats the snake, the thorn boss and the frog.
#pragma once

#include "drive/autoplay/boss_tactics.h"
#include "monsters/bosses/frog.h"
#include "monsters/bosses/snake.h"
#include "monsters/bosses/thorn.h"

namespace Drive::Autoplay {

// Takes the eggs before the snake can grow on them, and runs while it is wild.
class SnakeTactics final : public BossTactics {
public:
    explicit SnakeTactics(Handle<SnakeBoss> snake) : _snake(snake) {}

    void Advise(Plan& plan, Hands& hands) override;

private:
    Handle<SnakeBoss> _snake;
};

// Collects the iron balls. The scissors are an item like any other.
class ThornTactics final : public BossTactics {
public:
    explicit ThornTactics(Handle<ThornBoss> thorn) : _thorn(thorn) {}

    void Advise(Plan& plan, Hands& hands) override;

private:
    Handle<ThornBoss> _thorn;
};

// Follows the frog and pushes every ball it drops; they rebound for long enough to find it.
class FrogTactics final : public BossTactics {
public:
    explicit FrogTactics(Handle<PopBoss> frog) : _frog(frog) {}

    void Advise(Plan& plan, Hands& hands) override;

private:
    Handle<PopBoss> _frog;
};

}  // namespace Drive::Autoplay
