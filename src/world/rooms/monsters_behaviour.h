// The base of the spawners. Each kind of room has one, whose constructor makes the room's monsters; it then keeps
// track of them.
#pragma once

#include "core/prelude.h"
#include "world/grid/point.h"

namespace Tessimar {

class Monster;
class Rome;

class MonstersBehaviour : public Tracked {
public:
    const Handle<Tessimar::Rome> Rome;
    std::vector<Handle<Monster>> MonstersAliveList, MonstersDeadList;
    Handle<Monster> BossMonster;

    // Raised with the cell of the last death, once no monster, ball or egg is left in the room.
    Event<Point> MonsterAllDieDoAction;

    // Starts the monsters, once, and only while the role is in the room.
    void StartMove();

    // A monster of that kind joins the room, standing still until it is started; none when the kind is switched off.
    Handle<Monster> AddMonster(const std::string& id, Point at);

    // One of any kind that the game has switched on; none when there is no such kind.
    Handle<Monster> AddRandomMonster(Point at);

    // `n` random monsters on free cells.
    void CreateMonsters(int n);

    // Drop a heart, and a boss's chest, near a cell.
    void MonsterAllDieDo(Point p);
    void BossDieLeaveBigChest(Point p);

protected:
    explicit MonstersBehaviour(Handle<Tessimar::Rome> rome) : Rome(rome) {}
};

class ZeroMonsterRomeMonster : public MonstersBehaviour {
public:
    explicit ZeroMonsterRomeMonster(Handle<Tessimar::Rome> rome) : MonstersBehaviour(rome) {}
};

}  // namespace Tessimar
