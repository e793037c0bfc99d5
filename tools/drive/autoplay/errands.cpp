#include "drive/autoplay/errands.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "items/components/big_chest.h"
#include "items/item.h"
#include "items/last_item_manager.h"
#include "monsters/bosses/poker.h"
#include "monsters/core/monster.h"
#include "monsters/core/monster_ctrl.h"
#include "player/roles/role_face.h"
#include "player/stats/heart_system.h"
#include "player/stats/money_system.h"
#include "world/cells/doors.h"
#include "world/grid/cell_codes.h"
#include "world/rooms/rome.h"
#include "world/rooms/side/seller.h"
#include "world/rooms/side/store_rome.h"

namespace Drive::Autoplay {

namespace {

// Items that cost more than they give, or that set off something which the player would then have to dodge.
constexpr std::string_view Shunned[] = {"chiZaoPill", "bookFlower", "curseChest", "bloodJi",  "sword",
                                        "food",       "fateCoin",   "poker",      "boomber",  "boomPlane",
                                        "horn",       "catBox",     "bounceBall", "bloodMove"};
constexpr std::string_view Healing[] = {"blood", "bloodFull", "bloodBag", "strawberry", "plum"};
constexpr int MostBalloons = 3;
// In cells of detour.
constexpr float ItemWorth = 2, HealingWorth = 8, ShunDetour = 30, CardsWorth = 30, WayOutWorth = 30;
// Where the role's collider (0.11) and a monster's (0.1) meet.
constexpr float TouchingReach = 0.21f;

bool IsHarmful(const Item& item) {
    // In a challenge room, mines may be the only weapon.
    if (item.ItemName == "boomber" && IsLockedIn()) return false;
    if (item.ItemName == "balloon") return Game().LastItemManager->BalloonNum() >= MostBalloons;
    return std::ranges::count(Shunned, item.ItemName) > 0;
}

bool CanTake(const Item& item) {
    const DataManager& game = Game();
    if (item.ItemName == "oneBomb" && game.BoomberNum() >= game.NowRoleFace->MaxBombNum) return false;
    // What lies on a shelf has to be bought.
    return item.IsActive && item.IsAddToRealEmptyListAfterGetThis &&
           item.UseItemCostDiamondNum <= game.MoneySystem->MoneyNum();
}

bool IsWounded() {
    const Handle<HeartSystem> hearts = Game().HeartSystem;
    return hearts->GetBloodNum() < std::ssize(hearts->HeartList);
}

void GoForChest(Plan& plan) {
    if (!plan.Rome->IsBossRome) return;
    for (const ObjectRef& child : plan.Rome->RomeGameObject->Children())
        if (const auto chest = child->Get<BigChestCtrl>(); chest && !chest->IsOpen()) plan.Goal(chest->P);
}

// A monster that has become a diamond is picked up, and one that has become a snowball is pushed away. A role that is
// locked in and armed hunts the others too.
void GoForSpoils(Plan& plan) {
    const Handle<Item> weapon = Game().GameDataManager->AttackItem;
    const bool isHunting = IsLockedIn() && weapon && weapon->AttachAttackGameObject;
    for (const Handle<Monster>& monster : plan.Rome->MonstersBehaviour->MonstersAliveList) {
        const Handle<monsterCtrl> ctrl = monster->ThisMonsterCtrl;
        const bool isSnowball = ctrl && ctrl->SnowDegreeNum() == monsterCtrl::FullSnowDegree;
        const Vec2 at(monster->GameObject->Position());
        const Point cell = plan.CellAt(at);
        // A snowball is pushed when a contact begins, so a role that still touches one, having pushed it against a
        // wall or frozen it at close range, has to step off until they are apart and come at it again.
        if (isSnowball && glm::distance(at, plan.RolePosition) < TouchingReach) {
            for (const Point side : {Point{cell.Y + 1, cell.X}, Point{cell.Y - 1, cell.X}, Point{cell.Y, cell.X + 1},
                                     Point{cell.Y, cell.X - 1}})
                plan.Goal(side, ItemWorth);
        } else if (isHunting || isSnowball || monster->state == MonsterForm::Diamond) {
            plan.Goal(cell, isHunting ? ShunDetour : ItemWorth);
        }
    }
}

// With balls left and none in reach, a switch may open the way; failing that, the role walks as near to one as it
// can get, where a bomb will do the rest.
void GoForBarrier(Plan& plan) {
    const Map& map = *plan.Rome->GetMap();
    const std::vector<Point> cells = map.Blocks.Points();
    for (const Point cell : cells)
        if (map.BlocksData[cell] == CellCode::Switch) plan.Goal(cell);
    if (plan.HasGoal() || map.BloodBlocksList.empty()) return;
    const Point ball = map.BloodBlocksList.front()->GetPoint();
    for (const Point cell : cells)
        plan.Goal(cell, -ShunDetour * float(std::abs(cell.Y - ball.Y) + std::abs(cell.X - ball.X)));
}

// A room that locks the role in opens once every monster is dead for good, but a monster whose egg lies about may still
// come back. Stepping onto an egg hatches it at once, so once the balls are eaten and the monsters dead, the role goes
// to meet what is left, before anything else that it might fancy there.
void GoForEggs(Plan& plan) {
    const Map& map = *plan.Rome->GetMap();
    if (!IsLockedIn() || !map.BloodBlocksList.empty() || !plan.Rome->MonstersBehaviour->MonstersAliveList.empty())
        return;
    for (const Handle<Block>& block : map.Blocks) {
        const Point cell = block->GetPoint();
        if (block->Code() == CellCode::MonsterEgg && cell != plan.RoleCell()) plan.Goal(cell, WayOutWorth);
        if (block->Code() != CellCode::EggOnBall) continue;
        // A thrown egg is touched as the role comes onto it: one that has only just become touchable under the role
        // is met by stepping off and back.
        if (cell != plan.RoleCell()) {
            plan.Goal(cell, WayOutWorth);
            continue;
        }
        for (const Point side : Steps::Sides) plan.Goal(cell + side, WayOutWorth);
    }
}

// The door that opens in a store's top wall once its seller has gone upstairs.
Handle<SideDoorBlock> PokerDoorOf(const Rome& store) {
    const Map& map = *store.GetMap();
    return map.Blocks[{map.MaxNumY - 1, map.Centre().X}].As<DoorOfPokerBlock>();
}

// The seller is still at his table, and a round can be played there.
bool IsTableOpen(const Rome& store) {
    const Handle<SideDoorBlock> door = PokerDoorOf(store);
    const Handle<PokerBoss> seller = door ? door->Target()->MonstersBehaviour->BossMonster.As<PokerBoss>() : nullptr;
    return seller && seller->isAlive && seller->CanBeginRound();
}

// A seller who has given his present leaves the next time, and then plays cards upstairs.
bool IsWorthAnotherVisit(const Rome& room) {
    if (!room.IsStoreRome) return false;
    const auto& store = static_cast<const StoreRome&>(room);
    return (store.Seller && store.Seller->CanGo && !store.isSellerManGo) || IsTableOpen(store);
}

}  // namespace

bool IsLockedIn() {
    const Handle<DoorBlock> door = Game().NowRome->BackDoorBlock;
    return door && door->IsLocked();
}

void WeighItems(Plan& plan, bool hasTime) {
    for (const Handle<Item>& item : plan.Rome->UnUseItemList) {
        if (!item || item->Block->Item != item) continue;
        if (IsHarmful(*item)) {
            plan.Avoid(item->Point, ShunDetour);
        } else if (hasTime && CanTake(*item)) {
            const bool isNeeded = IsWounded() && std::ranges::count(Healing, item->ItemName) > 0;
            // An item is taken on entering its cell, so a role that is already there has to step off first.
            if (item->Point != plan.RoleCell()) plan.Goal(item->Point, isNeeded ? HealingWorth : ItemWorth);
        }
    }
}

void RunErrands(Plan& plan) {
    const Map& map = *plan.Rome->GetMap();
    std::optional<Point> exit;
    for (const Handle<Block>& block : map.Blocks)
        if (block->Object->Tag() == CellTag::Exit) exit = block->GetPoint();

    for (const Handle<Block>& ball : map.BloodBlocksList) {
        // A thief can throw balls back for ever.
        if (exit) break;
        // A diamond is not always eaten from afar.
        ball->Code() == CellCode::Ball ? plan.GoalBeside(ball->GetPoint()) : plan.Goal(ball->GetPoint());
    }
    for (const Handle<Block>& egg : plan.Rome->EggBlockList) plan.Avoid(egg->GetPoint(), 2);
    GoForChest(plan);
    GoForSpoils(plan);
    GoForEggs(plan);

    if (plan.HasGoal()) {
        if (exit) plan.Avoid(*exit, 3);
        return;
    }
    if (exit && plan.Goal(*exit)) return;
    if (plan.Rome->BackDoorBlock && plan.GoalThrough(plan.Rome->BackDoorBlock->GetPoint())) return;
    GoForBarrier(plan);
}

void VisitSideRoom(Plan& plan) {
    for (const Handle<Block>& door :
         {Handle<Block>(plan.Rome->DoorOfStoreBlock), Handle<Block>(plan.Rome->DoorOfZaoXingBlock)}) {
        const Handle<Rome> behind = door && door->EnterBlockBehaviour ? door->EnterBlockBehaviour->Rome : nullptr;
        if (behind && behind->isNewRome && (behind->IsStoreRome || behind->Kind() == "ZaoXingRome"))
            plan.GoalThrough(door->GetPoint(), ItemWorth);
        else if (behind && IsWorthAnotherVisit(*behind))
            plan.GoalThrough(door->GetPoint(), CardsWorth);
    }
}

void Shop(Plan& plan, Hands& hands) {
    if (IsTableOpen(*plan.Rome)) plan.GoalThrough(PokerDoorOf(*plan.Rome)->GetPoint(), CardsWorth);
    // The door upstairs opens a moment after the seller has gone.
    const auto& store = static_cast<const StoreRome&>(*plan.Rome);
    if (store.isSellerManGo && !PokerDoorOf(store) && !Game().IsSellerDie) plan.Goal(plan.RoleCell());
    const auto onButton = Game().LastItemManager->GetNowActiveNowSkillStruct();
    std::vector<Handle<Block>> shelves;
    int wholePrice = 0;
    for (const Handle<Block>& shelf : plan.Rome->GetMap()->Blocks) {
        const Handle<Item> item = shelf->Item;
        if (!item || item->IsAddToRealEmptyListAfterGetThis || !item->IsActive) continue;
        shelves.push_back(shelf);
        wholePrice += item->Price;
    }

    // The seller's present, and his table upstairs, are worth an item that might hurt a healthy role.
    const bool buysAll = wholePrice <= Game().MoneySystem->MoneyNum() && !IsWounded();
    for (const Handle<Block>& shelf : shelves) {
        const Handle<Item> item = shelf->Item;
        if ((IsHarmful(*item) && !buysAll) || item->Price > Game().MoneySystem->MoneyNum()) continue;
        // The offer is made on stepping onto the shelf; without one, the role has to come again.
        if (shelf->GetPoint() != plan.RoleCell())
            plan.Goal(shelf->GetPoint());
        else if (onButton && onButton->Name == "diamond" && plan.Goal(shelf->GetPoint()))
            hands.Press(Key::Space);
    }
}

}  // namespace Drive::Autoplay
