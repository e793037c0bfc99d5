/*
 * Gives item effects their shared lookups of the current room, its free cells and its monsters,
 * and small actions on health and objects. The lookups of the room object, a free cell and the
 * living monsters answer a missing room with an empty result.
 */
#include "items/item_tools.h"

#include "monsters/core/monster.h"
#include "player/stats/heart_system.h"
#include "world/rooms/rome.h"

namespace Tessimar {

ObjectRef CurrentRoomObject() {
    return Game().NowRome ? Game().NowRome->RomeGameObject : ObjectRef();
}

Vec3 CellPosition(Handle<Rome> rome, Point cell, float depth) {
    return {Vec2(rome->GetBlockPositionByPoint(cell)), depth};
}

std::optional<Point> DrawFreeCell(Handle<Rome> rome) {
    if (!rome || rome->GetMap()->realEmptyPointsList.empty()) return std::nullopt;
    return rome->GetMap()->RandomFreeCell();
}

std::vector<Handle<Monster>> LivingMonsters() {
    const Handle<Rome> rome = Game().NowRome;
    if (!rome || !rome->MonstersBehaviour) return {};
    auto monsters = rome->MonstersBehaviour->MonstersAliveList;
    // Drops empty handles and monsters whose object is already gone, so callers needn't test for
    // either.
    std::erase_if(monsters, [](Handle<Monster> monster) { return !monster || !monster->GameObject; });
    return monsters;
}

void LureMonsters(Point cell) {
    for (const auto& monster : LivingMonsters()) monster->TurnRoadToPoint(cell);
}

bool TossCoin() {
    return Random::Range(0, 2) == 1;
}

void Heal(int units) {
    // The heart system is tested again before each unit, so the loop ends if it is gone.
    for (int i = 0; i < units && Game().HeartSystem; ++i) Game().HeartSystem->AddOneblood();
}

void Hurt(int times) {
    for (int i = 0; i < times && Game().HeartSystem; ++i) Game().HeartSystem->MinusOneBlood();
}

void StopAndRemove(ObjectRef object) {
    // The tweens go first, so that none is left moving an object that is being removed.
    object->Tweens().Kill();
    MyTools::KillGameObject(object);
}

Action Removing(ObjectRef object) {
    return [object] { MyTools::KillGameObject(object); };
}

}  // namespace Tessimar
