/*
 * Handles steps onto plain floor, stones and items, and gives other cells helpers to count empty
 * steps, bridge a combo or stop the role. Steps without a ball put the skill button back to its
 * skill state and go to the combo system.
 */
#include "world/cells/floor.h"

#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "core/tools/state_machine.h"
#include "items/item.h"
#include "items/last_item_manager.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "player/roles/bomb.h"
#include "player/roles/role_face.h"
#include "player/roles/skill.h"
#include "player/stats/combo_system.h"
#include "world/rooms/rome.h"
#include "world/rooms/side/seller.h"

namespace Tessimar {
namespace {

// Small enough that a role on the next cell, or just passing the edge, is not touched.
constexpr Vec2 FloorContactSize{0.12f};

void StepWithoutBall(int steps, Handle<Block> block) {
    if (const auto button = Game().FirstSkillButtonCtrl) button->Fsm->ChangeState(FirstSkillButtonState::Skill);
    CountEmptySteps(steps, block);
}

void LeaveShelf() {
    // The skill is read before the item info closes, so the test is on what was active on arrival.
    const auto active = Game().LastItemManager->GetNowActiveNowSkillStruct();
    HaveStoreItemEnterBehaviour::CloseStoreItemInfo();
    if (!active)
        MyTools::LogInEditorMode("active = null");
    else if (active->Name == "diamond")
        Game().LastItemManager->SwitchSkillToOriginSkill();
}

}  // namespace

void CountEmptySteps(int steps, Handle<Block> block) {
    // While the flower is carried, empty steps are not reported at all.
    if (Game().ComboSystem && !Game().LastItemManager->IsHaveFlower) Game().ComboSystem->AddEmpty(steps, block);
}

void BridgeCombo(Handle<Block> block) {
    // A ball entry worth 0 reaches the combo without counting as a ball.
    if (Game().ComboSystem) Game().ComboSystem->AddBall(0, block);
}

void HoldRole() {
    Game().RoleSpeedSystem->MoveCtrl->ReEnterSiwtch = false;
    Game().RoleSpeedSystem->StopRoleMove();
}

void EmptyEnterBehaviour::EnterBlock(Handle<Block> block) {
    // GoNextFloorScene clears the current room, so steps during the change of scene count for
    // nothing.
    if (!Game().NowRome) return;
    StepWithoutBall(1, block);
    if (Game().NowRome->IsStoreRome) LeaveShelf();
}

void StoneEnterBehaviour::EnterBlock(Handle<Block> block) {
    // Zero steps: the button is reset, but the stone adds no empty step.
    if (Game().NowRome) StepWithoutBall(0, block);
}

void HaveItemEnterBehaviour::EnterBlock(Handle<Block> block) {
    const Handle<Item> item = block->Item;
    if (!item || !item->IsActive) return;
    // With bombs at the maximum, a single bomb stays in its cell and only the notice shows.
    if (item->ItemName == "oneBomb" && Game().BoomberNum() >= Game().NowRoleFace->MaxBombNum)
        BoomberButton::SkillBombEf("bomb_full");
    else
        item->GetItem();
}

EmptyBlock::EmptyBlock(const CellSite& site) : Block(site, "Block/empty", Passage::Open) {
    SetBehaviour<EmptyEnterBehaviour>();
}

void BuildFloorCell(ObjectRef object, Sprite sprite) {
    object->Add<SpriteRenderer>(sprite);
    object->Add<BoxCollider>(FloorContactSize);
}

}  // namespace Tessimar
