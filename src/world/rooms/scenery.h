// What a room has only for its looks: the floor under its grid, its weather, its signs and the opening curtain.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

// Builds the floor as one mesh: under each cell, one of the four tiles of its object's sprite, turned at random.
class FloorMeshMapping : public Component {
public:
    int MeshGridNumX = 0, MeshGridNumY = 0;

    void GeneratePanel();
};

void BuildTiledFloor(ObjectRef object, Sprite tiles);

// One stretched picture, and the child "pattern", which repeats over it.
void BuildSkyFloor(ObjectRef object);

// Slow specks that appear all over a room and drift in one direction, in degrees.
void BuildWeather(ObjectRef object, Sprite speck, Color color, float direction, float speed, float rate);

// The dim scenery around all rooms of a level.
void AddFloorBackdrop(int floor);

// Marks a sign's board, which the counters' notices keep clear of.
class RoomSign final : public Component {
public:
    // Where the board shows, in screen pixels.
    Bounds ScreenBounds() const;
};

// A board with two lines of text, centred on a place in a room. Sizes are in world units.
void AddSign(ObjectRef room, Vec2 position, float width, const std::string& term, float textSize);

}  // namespace Tessimar
