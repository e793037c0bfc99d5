// The plant room: a glade with four spitting plants, and always one throwing sword to take.
#pragma once

#include "world/rooms/side/side_rome.h"

namespace Tessimar {

class GreenRome : public ChallengeRome {
public:
    explicit GreenRome(Handle<Rome> backRome);

    std::string_view Kind() const override { return "GreenRome"; }

private:
    void GreenRomeDieLeaveItem();
};

}  // namespace Tessimar
