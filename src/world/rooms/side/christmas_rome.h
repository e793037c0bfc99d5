// The snow room: snow monsters around a tree of stars, and a corner where a snowman keeps appearing.
#pragma once

#include "world/rooms/side/side_rome.h"

namespace Tessimar {

class ChristmasRome : public ChallengeRome {
public:
    explicit ChristmasRome(Handle<Rome> backRome);

    std::string_view Kind() const override { return "ChristmasRome"; }

private:
    void RepeatCreateSnowBall();

    Tween _supply;
};

}  // namespace Tessimar
