// What the rooms behind doors share: they stand beside or above the room they belong to, and have a door back to it.
#pragma once

#include "world/cells/doors.h"
#include "world/rooms/rome.h"

namespace Tessimar {

class SideRome : public Rome {
public:
    // A new item of that id on a random free cell.
    Handle<Item> PlaceItem(const std::string& id);

protected:
    // Moves the room to that side of `backRome` (one of Steps), with their middles in line, and opens the door back
    // in the wall that faces it. Without a `look`, the door is the floor's own. Call it before any monster is made.
    void Attach(Handle<Rome> backRome, Point side, const std::string& look = {});

    // A picture on the floor, centred on a cell.
    ObjectRef AddDecoration(Sprite picture, Point at);

    void MoveTo(Vec2 position);
    void CreateBackDoor(Handle<Rome> targetRome, Point at, const std::string& look);
};

// A room behind the door in a main room's right wall.
class ChallengeRome : public SideRome {
protected:
    ChallengeRome();

    // Keeps the role in until the last monster has died, and then pays two gifts.
    void LockUntilCleared();
};

// A number of monsters of one kind, on random free cells.
class ChallengeMonsters : public MonstersBehaviour {
protected:
    enum class Gait { Usual, Roaming };

    ChallengeMonsters(Handle<Tessimar::Rome> rome, const std::string& id, int n, Gait gait);
};

}  // namespace Tessimar
