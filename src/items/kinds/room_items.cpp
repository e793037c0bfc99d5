/*
 * Changes a whole room at once: balls turn to diamonds, grow or move, runes go out, and monsters
 * are netted, frozen or lured. Ball and rune effects work on the map's own lists, which have to
 * stay in step with the cells. Net and frost mark a monster with a flag and a reference to the
 * effect object, and a timer on that object undoes the change. The flag keeps a second item of the
 * same kind from stacking on a monster already held.
 */
#include "items/kinds/room_items.h"

#include "core/audio_manager.h"
#include "core/tools/state_machine.h"
#include "items/item_tools.h"
#include "monsters/core/monster.h"
#include "monsters/core/monster_ctrl.h"
#include "world/cells/balls.h"
#include "world/cells/floor.h"
#include "world/cells/runes.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr Vec3 NetOffset{0, 0, -0.5f};

// The ball keeps its look, its size and its behaviour, so one that has become a diamond stays one.
void MoveBall(Handle<Block> from, Handle<Block> to) {
    Map& map = *from->Map;
    // The new cell is claimed before the ball arrives in it.
    map.ClaimCell(to->GetPoint());
    to->ToBloodBlock(Instantiate("Block/blood", to->Position(), to->Rome->RomeGameObject));
    // Look, size and behaviour are taken over while the old cell still holds them, so ToEmptyBlock
    // has to come after.
    to->GetSpriteRenderer()->Sprite = from->GetSpriteRenderer()->Sprite;
    to->SetIsBloodBig(from->IsBloodBig());
    to->EnterBlockBehaviour = from->EnterBlockBehaviour;

    from->ToEmptyBlock();
    from->BlockInfo = BlockLabel::Emptied;
    // Only now, or the count could touch 0 and open the exit.
    map.SetBallNum(map.BallNum() - 1);
    // Both lists must lose the old cell, one by its handle and one by its point.
    std::erase(map.BloodBlocksList, from);
    std::erase(map.allBallList, from->GetPoint());
}

}  // namespace

void DiamondBagItem::RealUseItem() {
    RemoveObject();
    PlaySfx("sfx_chime");
    // The cells stay in BloodBlocksList, so the other ball items still reach them as diamonds.
    for (const auto& cell : Game().NowRome->GetMap()->BloodBlocksList) {
        if (const auto animator = cell->Object->Get<Animator>()) animator->SetController("");
        cell->GetSpriteRenderer()->Sprite = "diamondSmall";
        cell->SetBehaviour<DiamondEnterBehaviour>();
    }
}

void BloodMoveItem::RealUseItem() {
    RemoveObject();
    MoveBloodBall();
}

void BloodMoveItem::MoveBloodBall() {
    const Map& map = *Rome->GetMap();
    // No more balls can move than there are empty cells: 10 balls and 7 empty cells give 7, and
    // then 3 to 7 balls move.
    const int most = static_cast<int>(std::min(map.BloodBlocksList.size(), map.realEmptyPointsList.size()));
    const int count = Random::Range(most / 2, most + 1);
    // Both picks are made before the first move, since MoveBall changes the list of balls it draws
    // from.
    const auto balls = MyTools::GetListRandomElement(map.BloodBlocksList, count);
    const auto places = MyTools::GetListRandomElement(map.realEmptyPointsList, count);
    for (int i = 0; i < count; ++i) MoveBall(balls[i], map.Blocks[places[i]]);
}

void BigMirrorItem::RealUseItem() {
    RemoveObject();
    for (const auto& cell : Rome->GetMap()->BloodBlocksList) cell->SetIsBloodBig(true);
}

void ThornKillerItem::RealUseItem() {
    RemoveObject();
    // The list is emptied as it is taken, so a later thorn killer does not clear the same cells
    // again.
    for (const auto& cell : std::exchange(Rome->GetMap()->ThornRuneBlocks, {})) {
        cell->GetSpriteRenderer()->Sprite = {};
        cell->Object->SetActive(false);
        cell->SetBehaviour<EmptyEnterBehaviour>();
        // Given back to the map only after the rune's look and behaviour are gone.
        Rome->GetMap()->FreeCell(cell->GetPoint());
    }
}

void FireKillerItem::RealUseItem() {
    RemoveObject();
    for (const auto& cell : std::exchange(Rome->GetMap()->FireRuneBlocks, {}))
        if (cell->FireRuneEnterBehaviour) cell->FireRuneEnterBehaviour->PutOutForGood();
}

void SpiderNetItem::RealUseItem() {
    RemoveObject();
    PlaySfx("sfx_splat");
    for (const auto& monster : LivingMonsters()) {
        // A second net would add another 0.2 seconds per step and replace the reference to the
        // first.
        if (monster->IsNetBySnowFlower) continue;
        const ObjectRef body = monster->GameObject;
        const ObjectRef net = GenerateGameObject("spiderNet", body->Position() + NetOffset, body);
        monster->IsNetBySnowFlower = true;
        monster->NetGameObject = net;
        monster->PerBlockTime += addPerBlockTime;
        net->After(frosonTime, [monster, net] { RestoreFromIceState(monster, net); });
    }
}

void SpiderNetItem::RestoreFromIceState(Handle<Monster> monster, ObjectRef net) {
    MyTools::KillGameObject(net);
    monster->IsNetBySnowFlower = false;
    // Subtracted rather than set back to a saved value, so other changes to the step time made
    // under the net survive.
    monster->PerBlockTime -= addPerBlockTime;
}

void SnowFlowerItem::RealUseItem() {
    RemoveObject();
    PlaySfx("sfx_chime");
    for (const auto& monster : LivingMonsters()) {
        // The frost works through the state machine, so a monster without one is left alone.
        if (monster->IsForzenBySnowFlower || !monster->Fsm) continue;
        const Vec3 position(Vec2(monster->GameObject->Position()), ItemDepth);
        const ObjectRef flower = GenerateGameObject("snowFlower", position, Rome->RomeGameObject);
        monster->Fsm->ChangeState(MonsterState::Stop);
        monster->IsForzenBySnowFlower = true;
        monster->SnowFlowerGameObject = flower;
        // RestoreFromIceState has to take the flower off this list again.
        Rome->ShouldPauseGameObjectList.push_back(flower);
        // Captures this to reach the room's list, so the item must outlive the two seconds.
        flower->After(frosonTime, [this, monster, flower] { RestoreFromIceState(monster, flower); });
    }
}

void SnowFlowerItem::RestoreFromIceState(Handle<Monster> monster, ObjectRef flower) {
    std::erase(Rome->ShouldPauseGameObjectList, flower);
    MyTools::KillGameObject(flower);
    monster->IsForzenBySnowFlower = false;
    // A snowball is not sent back to Normal when the frost ends; it stays stopped, and its own
    // timer takes over again if it still has a snow degree.
    if (monster->state != MonsterForm::SnowBall) {
        monster->Fsm->ChangeState(MonsterState::Normal);
    } else if (const int degree = monster->ThisMonsterCtrl->SnowDegreeNum(); degree > 0) {
        // Setting it again restarts that degree's timer.
        monster->ThisMonsterCtrl->SetSnowDegreeNum(degree);
    }
}

void HornItem::RealUseItem() {
    LingerAndRemoveObject();
    PlaySfx("sfx_warning");
    // When the role stands on no cell, the horn only sounds.
    if (const auto cell = Game().NowRome->NowOnBlock) LureMonsters(cell->GetPoint());
}

}  // namespace Tessimar
