/*
 * Fills two rooms with monsters straight from the spawners' constructors: one boss at a fixed
 * cell, or one caged monster for each unlocked row of the progress data. Both enter what they make
 * in MonstersAliveList.
 */
#include "world/rooms/side/gallery_spawners.h"

#include "core/data_manager.h"
#include "core/save/progress_data.h"
#include "monsters/bosses/new_lover_boss.h"
#include "monsters/kinds/arrested.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

// The plant does not walk, so it has a place of its own.
constexpr Point PlantCell{9, 6};
constexpr Point BedCell{6, 12};

}  // namespace

BedRomeMonster::BedRomeMonster(Handle<Tessimar::Rome> rome) : MonstersBehaviour(rome) {
    MonstersAliveList.push_back(MakeForScene<NewLoverBoss>(MonsterSite::At(BedCell, rome)));
}

MonsterRomeMonters::MonsterRomeMonters(Handle<Tessimar::Rome> rome) : MonstersBehaviour(rome) {
    for (const auto& row : Game().Progress().JsonMonster) {
        if (row->LockState == LockState::Lock) continue;
        const Point cell = row->Id == "plant" ? PlantCell : rome->GetMap()->RandomFreeCell();
        const Handle<Monster> monster = MakeForScene<ArrestedMonster>(MonsterSite::At(cell, rome));
        monster->IsRandom = monster->IsArrest = true;
        // The picture is looked up by id, so "plant" needs "Arrest_plant". When there is none, the
        // monster keeps the sprite it was made with.
        if (const Sprite caged = Sprite::Find("Arrest_" + row->Id)) monster->GetSpriteRender()->Sprite = caged;
        MonstersAliveList.push_back(monster);
    }
}

}  // namespace Tessimar
