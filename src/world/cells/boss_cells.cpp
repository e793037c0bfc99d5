/*
 * Clears what a boss left on the floor when the role steps on it, then runs the boss's action if
 * there is one.
 */
#include "world/cells/boss_cells.h"

#include "core/data_manager.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

// False when there was nothing left to take.
bool Collect(Handle<Block> block) {
    // An inactive object has already been taken, so a second entry neither vacates the cell again
    // nor repeats the action.
    if (!block->Object->IsActive() || !Game().ComboSystem) return false;
    block->GetSpriteRenderer()->Sprite = {};
    block->Object->SetActive(false);
    block->Vacate();
    return true;
}

}  // namespace

void EggEnterBehaviour::EnterBlock(Handle<Block> block) {
    if (Collect(block)) std::erase(block->Rome->EggBlockList, block);
}

void IronBallEnterBehaviour::EnterBlock(Handle<Block> block) {
    if (Collect(block) && Action) Action();
}

// Its growing and ripening stop with it.
void FlowerBallEnterBehaviour::EnterBlock(Handle<Block> block) {
    block->Object->Tweens().Kill();
    // Growth stopped halfway would leave a partial scale, so it goes back to 1.
    block->Object->SetLocalScale(Vec3(1));
    block->GetSpriteRenderer()->Sprite = {};
    block->Object->SetActive(false);
    block->Vacate();
    if (Action) Action();
}

void TakeSwordBlockEnterBehaviour::EnterBlock(Handle<Block> block) {
    if (!Action) return;
    Action();
    block->Object->SetActive(false);
    // Later entries count as steps on empty floor and cannot run the action again.
    block->SetBehaviour<EmptyEnterBehaviour>();
}

void PokerBossCtrlBlockEnterBehaviour::EnterBlock(Handle<Block>) {
    if (Action) Action();
}

}  // namespace Tessimar
