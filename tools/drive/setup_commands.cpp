// Shortcuts that change the state directly, to reach a situation quickly.
#include <algorithm>

#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/tools/state_machine.h"
#include "drive/commands.h"
#include "items/item.h"
#include "monsters/core/monster.h"
#include "platform/store/monetize_manager.h"
#include "player/movement/move_ctrl.h"
#include "player/roles/bomb.h"
#include "player/stats/heart_system.h"
#include "player/stats/money_system.h"
#include "world/rooms/rome.h"

namespace Drive {

using namespace Tessimar;

namespace {

// The most heart containers that setting the blood will add; each can hold two units, hence the
// limit of twice this number.
constexpr int MostHearts = 10;

// The way to the game's data for commands that need a run: outside one it throws a message for the
// user before anything of the run is touched.
DataManager& Run() {
    if (!IsInRun()) throw std::runtime_error("no run is under way; use \"start\" first");
    return Game();
}

// The save files are ready once the menu has been seen.
void AwaitSaves(Driver& driver) {
    driver.StepUntil([] { return Game().IsInitJsonData; }, 20);
}

MoveCtrl& Mover() {
    return *Run().RoleGameObject->Get<MoveCtrl>();
}

Point ReadCell(Arguments& arguments) {
    const Map& map = *Run().NowRome->GetMap();
    // Y comes first, both on the line and in a point. The limits come from the current room's map,
    // so the block looked up next exists.
    const int y = arguments.Integer("Y", 0, map.MaxNumY - 1), x = arguments.Integer("X", 0, map.MaxNumX - 1);
    if (!map.Blocks[Point(y, x)]->IsEnterable()) throw std::runtime_error("that cell cannot be entered");
    return {y, x};
}

// Plain floor if there is some, or else a cell with a ball; never the role's own.
Point FreeCell(Driver& driver) {
    const Map& map = *Run().NowRome->GetMap();
    // The braces copy both lists, so taking out the role's cell leaves the map's own lists alone.
    for (std::vector<Point> cells : {map.realEmptyPointsList, map.allBallList}) {
        std::erase(cells, Mover().GetNowPoint());
        // Drawn from the driver's dice, so that the choice follows from the seed.
        if (!cells.empty()) return cells[driver.Dice.Range(0, static_cast<int>(cells.size()))];
    }
    throw std::runtime_error("the room has no free cell");
}

void SetBlood(int units) {
    HeartSystem& hearts = *Run().HeartSystem;
    // No units means death, which has its own path in the heart system; emptying the hearts here
    // would not take it.
    if (units == 0) return hearts.ForceToDie();
    while (std::ssize(hearts.HeartList) < std::min(units, MostHearts)) hearts.AddEmptyBloodBar();

    // Beyond ten units, hearts are broken in two to hold the rest.
    for (int index = 0; index < std::ssize(hearts.HeartList); ++index) {
        // With 13 units the first three hearts are split and hold two each, and the other seven
        // are full: 6 + 7 = 13. With 4 units and six hearts, four are full and two empty, as
        // containers are never taken away.
        const HeartState filled = index < units - MostHearts ? HeartState::TwoHalf : HeartState::Full;
        hearts.HeartList[index].SetHeartState(index < units ? filled : HeartState::Empty);
    }
}

void SetStars(int stars) {
    MonetizeManager& store = MonetizeManager::GetInstance();
    // Takes off the whole balance and then adds, so the result is the wanted number whatever there
    // was before.
    store.MinusStar(store.MonetizeJsonData.StarNum);
    store.AddStar(stars);
}

void UnlockAll() {
    GameDataManager& data = *Game().GameDataManager;
    GameDataJsonRootobject& progress = Game().Progress();
    for (const auto& role : progress.JsonRole) role->LockState = LockState::Unlock;
    for (const auto& monster : progress.JsonMonster) monster->LockState = LockState::Unlock;
    // The exchange yields the old state, so only items that were still locked are announced as
    // just unlocked, and a second call adds none.
    for (const auto& item : progress.JsonItem)
        if (std::exchange(item->LockState, LockState::Unlock) != LockState::Unlock)
            data.AddJustUnlockItemToOutTable(item);
    // The lists of locked things must agree with the states changed above, or the game could still
    // treat something in them as locked.
    data.LockedItemList.clear();
    data.LockedMonsterunlockList.clear();
    data.SaveSetToJson();
}

void KeepAlive() {
    // This runs before frames in the menu too, where there is no run, so that is tested first and
    // the heart system is touched only after it. A run that is already over is left to end.
    if (!IsInRun() || Game().HeartSystem->IsRunOver()) return;
    HeartSystem& hearts = *Game().HeartSystem;
    // A role in its tomb is brought back in full: the room is restored, then the role, then the
    // fallen flag is cleared and a spell of invulnerability begins.
    if (Mover().IsInTomb) {
        Game().NowRome->RestoreRome();
        hearts.SaveRole();
        Game().IsDown = false;
        hearts.OpenGodTime();
    }
    // Tops up each heart by one step before every frame, so damage is made good without going
    // through the healing of the game's items.
    for (Heart& heart : hearts.HeartList) heart.AddOne();
}

void Set(Driver& driver, Arguments& arguments, bool& isImmortal) {
    // Must list the same things in the same order as the choice below, whose index it names.
    enum { Stars, Diamonds, Bombs, Balls, Blood, Immortal, Unlocked };
    switch (arguments.Choice({"stars", "diamonds", "bombs", "balls", "blood", "immortal", "unlocked"})) {
        case Stars: AwaitSaves(driver); return SetStars(arguments.Integer("the count"));
        case Diamonds:
            Run().MoneySystem->SetMoneyNum(arguments.Integer("the count"));
            return Run().MoneySystem->FreshText();
        case Bombs:
            Run().SetBoomberNum(arguments.Integer("the count"));
            // The count is read back for the text and the bomb check, so both follow what was
            // really stored.
            Run().SetBoomberNumText(Run().BoomberNum());
            return FireBoomber::CheckIsHaveBomb(Run().BoomberNum());
        case Balls: return Run().SetAllBloodCount(arguments.Integer("the count"));
        case Blood: return SetBlood(arguments.Integer("the count", 0, 2 * MostHearts));
        case Immortal: isImmortal = arguments.OnOrOff(); return;
        default:
            // Read to insist on the word "all"; its index is not needed.
            arguments.Choice({"all"});
            AwaitSaves(driver);
            return UnlockAll();
    }
}

// A ball on the cell is taken away first, and counts as gone.
void PlaceItem(const std::string& id, Point cell) {
    const Handle<Rome> room = Run().NowRome;
    // The id and the cell are checked before the ball is removed, so a refused item leaves the
    // room as it was.
    if (!Game().GameDataManager->ItemCreateDictionary.contains(id))
        throw std::runtime_error(fmt::format("there is no item \"{}\"", id));
    const Handle<Block> block = room->BlockAt(cell);
    if (block->Item) throw std::runtime_error("that cell already holds an item");
    // A ball is recorded in the block, in two lists and in a count, and all four have to change
    // together, or the room would wait for a ball that is no longer there.
    if (block->Code() == CellCode::Ball) {
        block->ToEmptyBlock();
        std::erase(room->GetMap()->BloodBlocksList, block);
        std::erase(room->GetMap()->allBallList, cell);
        room->GetMap()->SetBallNum(room->GetMap()->BallNum() - 1);
    }
    Item::CreateOneItemByName(id, cell, room);
}

void PlaceMonster(const std::string& id, Point cell) {
    const Handle<Rome> room = Run().NowRome;
    if (!Game().GameDataManager->MonsterCreateDictionary.contains(id))
        throw std::runtime_error(fmt::format("there is no monster \"{}\"", id));
    const Handle<Monster> monster = room->MonstersBehaviour->AddMonster(id, cell);
    // Once the room is under way it walks at once, as a monster from an egg does; a room whose monsters were all
    // gone at the role's first step never set its monsters off.
    if (!room->HaveStartMove && !room->RoleMoved) return;
    // Made active before the state changes, so that the Normal state starts on a monster that
    // already counts as active.
    monster->Active = true;
    monster->Fsm->ChangeState(MonsterState::Normal);
}

void PlaceThing(Driver& driver, Arguments& arguments, Json& answer) {
    const bool isItem = arguments.Choice({"item", "monster"}) == 0;
    const std::string id = arguments.Word("the id");
    const Point cell = arguments.HasMore() ? ReadCell(arguments) : FreeCell(driver);
    // Ends the reading of the arguments before anything is placed, so a complaint about them
    // leaves the room unchanged.
    arguments.End();
    (isItem ? PlaceItem : PlaceMonster)(id, cell);
    // Tells the scenario where the thing went, which it cannot know when the cell was drawn at
    // random.
    answer.update({{"y", cell.Y}, {"x", cell.X}});
}

void RemoveMonsters(Driver&, Arguments& arguments, Json&) {
    arguments.Choice({"monsters"});
    // The exchange leaves the room's list empty before the first monster is touched, so the loop
    // runs over its own copy and nothing can change that list under it.
    for (const Handle<Monster>& monster : std::exchange(Run().NowRome->MonstersBehaviour->MonstersAliveList, {})) {
        if (!monster) continue;
        if (monster->Fsm) monster->Fsm->ChangeState(MonsterState::Stop);
        monster->RemoveAllViaLinePoint();
        // The machine is stopped and its path points are given up first; the flags, the tweens and
        // the object itself follow, so that nothing goes on moving a hidden monster.
        monster->isAlive = monster->Active = false;
        monster->GameObject->Tweens().Kill();
        monster->GameObject->SetActive(false);
    }
}

void Teleport(Driver&, Arguments& arguments, Json&) {
    const Point cell = ReadCell(arguments);
    const ObjectRef role = Run().RoleGameObject;
    // The role is stopped first, or a step under way could carry it on from its old cell.
    Mover().Stop();
    // X and Y come from the cell, while Z is kept, so the role's depth does not change.
    role->SetPosition({Vec2(Run().NowRome->GetBlockPositionByPoint(cell)), role->Position().z});
    // The mover keeps the cell apart from the position, so both must be set or the next step would
    // start from the old cell.
    Mover().SetNowPoint(cell);
}

}  // namespace

void AddSetupCommands(Driver& driver) {
    // Shared by the hook and the "set" command, both of which outlive this function; "set" changes
    // the flag through a reference and the hook sees it before the next frame.
    const auto isImmortal = std::make_shared<bool>(false);
    driver.BeforeFrame.Add([=] {
        if (*isImmortal) KeepAlive();
    });
    driver.AddCommand("set", [=](Driver& d, Arguments& a, Json&) { Set(d, a, *isImmortal); });
    driver.AddCommand("place", PlaceThing);
    driver.AddCommand("remove", RemoveMonsters);
    driver.AddCommand("teleport", Teleport);
    driver.AddCommand("hurt", [](Driver&, Arguments&, Json&) { Run().HeartSystem->MinusOneBlood(); });
}

}  // namespace Drive
