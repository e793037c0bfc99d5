// The rush room: five charging monsters in an open arena, and always one bomb item to take.
#pragma once

#include "world/rooms/side/side_rome.h"

namespace Tessimar {

class RushRome : public ChallengeRome {
public:
    explicit RushRome(Handle<Rome> backRome);

    std::string_view Kind() const override { return "RushRome"; }

private:
    void SupplyBomb();
};

}  // namespace Tessimar
