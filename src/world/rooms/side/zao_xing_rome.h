// The shape room: a figure from the read-only data, filled anew each time with balls, walls, diamonds or balloons.
#pragma once

#include "world/rooms/side/side_rome.h"

namespace Tessimar {

class ZaoXingRomeMap : public MapBehaviour {
public:
    // Draws a layout by its rate, and names the room after it.
    explicit ZaoXingRomeMap(Handle<Rome> rome);
};

class ZaoXingRomeMonters : public MonstersBehaviour {
public:
    ZaoXingRomeMonters(Handle<Tessimar::Rome> rome, int n) : MonstersBehaviour(rome) { CreateMonsters(n); }
};

class ZaoXingRome : public SideRome {
public:
    explicit ZaoXingRome(Handle<Rome> backRome);

    std::string_view Kind() const override { return "ZaoXingRome"; }

private:
    void LayTreasure();
};

}  // namespace Tessimar
