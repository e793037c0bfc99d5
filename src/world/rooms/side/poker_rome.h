// The seller's card table above the store, where he plays for the diamonds that he took there.
#pragma once

#include "world/rooms/side/side_rome.h"

namespace Tessimar {

class PokerRome : public SideRome {
public:
    explicit PokerRome(Handle<Rome> backRome);

    std::string_view Kind() const override { return "PokerRome"; }

private:
    void DoSth();
};

}  // namespace Tessimar
