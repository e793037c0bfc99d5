// The room of the falling-blocks game. Stepping into the notch of its cabinet starts the game, once.
#pragma once

#include "world/rooms/side/side_rome.h"

namespace Tessimar {

class BrickRome : public ChallengeRome {
public:
    explicit BrickRome(Handle<Rome> backRome);

    std::string_view Kind() const override { return "BrickRome"; }
};

}  // namespace Tessimar
