// The arrows that show where a room's monsters are heading, hidden until the role has the prophet's eye.
// Monsters count their roads in and out of the cells; an arrow shows while its count is above 0.
#pragma once

#include <array>

#include "core/prelude.h"
#include "world/grid/grid.h"

namespace Tessimar {

class Monster;

// The four arrows of one cell. A `step` is one of Steps::Sides.
class DispLayRoadPoint {
public:
    void CreateArrows(ObjectRef parent, Point cell, const std::array<Sprite, 4>& sprites);

    // How many roads leave the cell by that step.
    int Count(Point step) const;
    void Add(Point step, int change);
    void Refresh();
    void Clear();

private:
    struct Arrow {
        ObjectRef Object;
        int Count = 0;
    };

    std::array<Arrow, 4> _arrows;
};

class DisplayRoadSystem : public Tracked {
public:
    DisplayRoadSystem(int rows, int columns, ObjectRef room);

    bool IsDiaplayRoad = true;
    Grid<DispLayRoadPoint> DisplayPointsArray2;

    // Switches the display on for the rest of the level.
    void Active();
    void FreshDisplay();
    void CleanDisplay();

private:
    ObjectRef _allArrow;
};

// Draws one monster's road on its object's line.
class roadLineCtrl : public Component {
public:
    Handle<Tessimar::Monster> Monster;

    void OnUpdate() override;
};

// A dot of a dotted path, which fades away once the role has passed over it.
class roadLinePointDel : public Component {
public:
    void OnTriggerExit(ObjectRef other) override;
};

void BuildRoadLinePoint(ObjectRef object);

}  // namespace Tessimar
