// The maze room of every ordinary level: its size comes from the run's schedule, its extras from the difficulty table.
#pragma once

#include "world/rooms/rome.h"

namespace Tessimar {

class MainGameRomeMap : public MapBehaviour {
public:
    // Uses up the first size of the run's schedule.
    explicit MainGameRomeMap(Handle<Rome> rome);

    // A schedule of `needNum` room sizes (Y rows, X columns) that grows from small to large, but not strictly.
    static std::vector<Point> RandomMapXandY(int needNum, const std::vector<int>& xList, const std::vector<int>& yList);
};

// A handful of monsters with different ways of hunting, one of which carries the key.
class MainGameRomeMonters : public MonstersBehaviour {
public:
    explicit MainGameRomeMonters(Handle<Tessimar::Rome> rome);
};

class MainGameRome : public Rome {
public:
    MainGameRome();

    std::string_view Kind() const override { return "MainGameRome"; }

private:
    template <class Door>
    Handle<Door> CutDoor(Point at, Point inward);

    void CreateDoor();
    void SetBigBlood();
};

}  // namespace Tessimar
