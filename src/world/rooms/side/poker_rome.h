// The seller's card table above the store, where he plays for the diamonds that he took there.
#pragma once

#include "world/rooms/side/side_rome.h"

namespace Tessimar {

class PokerBoss;

// The seller at his table. Where he plays depends on the room: for diamonds behind a door, for hearts in a boss room.
class PokerRomeMonster : public MonstersBehaviour {
public:
    explicit PokerRomeMonster(Handle<Tessimar::Rome> rome);

    Handle<Tessimar::PokerBoss> PokerBoss;
};

class PokerRome : public SideRome {
public:
    explicit PokerRome(Handle<Rome> backRome);

    std::string_view Kind() const override { return "PokerRome"; }

    Handle<PokerRomeMonster> pokerRomeMonster;

private:
    void DoSth();
};

}  // namespace Tessimar
