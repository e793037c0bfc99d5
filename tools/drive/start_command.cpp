// "start": from any scene into a new run at a chosen level.
#include <algorithm>

#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/save/settings_data.h"
#include "core/tools/my_scene_manager.h"
#include "drive/commands.h"
#include "engine/scene/singleton.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "player/roles/role_face.h"
#include "scenes/home/home_gate.h"
#include "scenes/run/game_scene_ui_ctrl.h"
#include "world/cells/doors.h"
#include "world/rooms/rome.h"

namespace Drive {

using namespace Tessimar;

namespace {

constexpr int MostReloads = 2000;
constexpr double Patience = 20;
constexpr Point ArenaBeginPoint{3, 6};

// A word of the command, and the class that the game's draw must come up with.
struct Wish {
    std::string_view Word, ClassName;
    // For a boss, the level taken when the command gives none, and the only one CheckLevel allows
    // it, except for the duel. Nothing reads it for a door.
    int Level = 1;
};

constexpr Wish Bosses[] = {{"snake", "SnakeBoss", 6},    {"frog", "PopBoss", 6},       {"thorn", "ThornBoss", 12},
                           {"flower", "FlowerBoss", 12}, {"puppet", "PuppetBoss", 18}, {"duel", "PokerBoss", 6}};
constexpr Wish Doors[] = {{"store", "StoreRome"},       {"shape", "ZaoXingRome"},  {"plant", "GreenRome"},
                          {"rush", "RushRome"},         {"snow", "ChristmasRome"}, {"thorn", "ThornRome"},
                          {"dragon", "FireDragonRome"}, {"brick", "BrickRome"}};

template <std::size_t Count>
const Wish* FindWish(const Wish (&wishes)[Count], std::string_view what, const std::optional<std::string>& word) {
    // No word given means no wish, while an unknown word throws. The pointer returned leads into
    // the static table, so it stays valid.
    if (!word) return nullptr;
    const Wish* wish = std::ranges::find(wishes, *word, &Wish::Word);
    if (wish == std::end(wishes)) throw std::runtime_error(fmt::format("there is no {} \"{}\"", what, *word));
    return wish;
}

// typeid of the reference gives the object's own class, not Tracked. The dot makes the match cover
// the whole class name: BigSnakeBoss would not pass for SnakeBoss.
bool IsA(const Tracked& object, std::string_view className) {
    return FullTypeName(typeid(object)).ends_with(fmt::format(".{}", className));
}

// The first side door the room has, store before shape before challenge, or an empty handle when
// it has none, so test it before following it.
Handle<SideDoorBlock> SideDoor() {
    const Rome& room = *Game().NowRome;
    if (room.DoorOfStoreBlock) return room.DoorOfStoreBlock;
    if (room.DoorOfZaoXingBlock) return room.DoorOfZaoXingBlock;
    return room.DoorOfChallengeBlock;
}

// The role walks on the next frame, and a way given now turns it: the level's curtain is open, the camera has stopped
// gliding, and nothing else holds the role.
bool IsRoleFree() {
    const DataManager& game = Game();
    if (!IsInRun() || !game.RoleSpeedSystem || game.IsMovingCamera || Time::Scale() == 0) return false;
    return game.RoleSpeedSystem->MoveCtrl->CanStep();
}

void Await(Driver& driver, std::string_view what, const std::function<bool()>& condition) {
    if (!driver.StepUntil(condition, Patience)) throw std::runtime_error(fmt::format("gave up waiting for {}", what));
}

void Load(Driver& driver, const std::string& scene) {
    MySceneManager::LoadScene(scene, DataManager::BeforeLoadSceneDo);
    // One frame is stepped so that the requested scene is in place on return; ReachLevel looks at
    // the new room straight after.
    driver.Step();
}

int RoleIndex(const std::string& id) {
    const auto& roles = Game().Progress().JsonRole;
    const auto role = std::ranges::find(roles, id, [](const auto& row) { return row->Id; });
    if (role == roles.end()) throw std::runtime_error(fmt::format("there is no role \"{}\"", id));
    return static_cast<int>(role - roles.begin());
}

void BeginRun(Driver& driver, const std::string& role) {
    Await(driver, "the menu", [] { return Scenes::ActiveName() != SceneName::Loading && !Scenes::IsLoading(); });
    // Called only for its throw: an unknown role stops here, before the current run is left or a
    // setting changed.
    RoleIndex(role);
    if (Scenes::ActiveName() == SceneName::Menu) {
        Game().GameDataManager->ReadJsonData();
        Game().FirstReadAndCreateRoleFaceData();
    }
    if (Scenes::ActiveName() == SceneName::Game) GameSceneUiCtrl::LeaveRun();
    Game().Settings().TutorialPassed = true;
    Game().Settings().IsGX = false;
    Time::SetScale(1);
    Load(driver, SceneName::Home);
    driver.Step();
    Game().HomeGate->RoleButtonDown(RoleIndex(role), false);
    HomeGate::ConfirmRole();
    Await(driver, "the first level", IsInRun);
}

// Loads the level, again and again from the same state, until the game's own draw gives what is wanted.
void ReachLevel(Driver& driver, int level, const std::function<bool()>& isAsWanted) {
    // BeginRun has already built a level 1, so it is kept if it fits; otherwise level 1 is drawn
    // again like the others.
    if (level == 1 && isAsWanted()) return;
    DataManager& game = Game();

    // Level 1 has used the schedule's first size; boss levels use none.
    const int sizesUsed = std::max(level - 2 - (level - 1) / Map::SmallLevelNum, 0);
    // If SmallLevelNum is 6, level 8 gives 8 - 2 - 7 / 6 = 5: levels 2, 3, 4, 5 and 7 each account
    // for a size, level 6 for none. Level 1 gives -1, held at 0. The copy is taken before the loop
    // so that every reload starts from the same sizes.
    const std::vector<Point> schedule(game.MapConfigList.begin() + sizesUsed, game.MapConfigList.end());
    const auto bosses = game.BossList;
    game.SetLevelNum(level);
    // If SmallLevelNum is 6, level 6 is on floor 5 / 6 + 1 = 1 and level 7 on floor 2. The cap
    // keeps a level beyond the last full floor on floor BigLevelNum.
    game.FloorNum = std::min((level - 1) / Map::SmallLevelNum + 1, Map::BigLevelNum);
    for (int reloads = 0; reloads < MostReloads; ++reloads) {
        game.MapConfigList = schedule;
        game.BossList = bosses;
        // IsInRun asks for a room, so with the old one cleared the check after Load passes only if
        // this load made a new one.
        game.NowRome = nullptr;
        DataManager::RoleBeginPoint = ArenaBeginPoint;
        Load(driver, SceneName::Game);
        if (!IsInRun()) throw std::runtime_error("the level could not be built");
        if (isAsWanted()) return;
    }
    throw std::runtime_error("the game never drew that on this level");
}

// Called before BeginRun, so an impossible wish leaves the current run as it was. A frog on level
// 12 fails because 12 is not 6, while the duel passes on any boss level.
void CheckLevel(int level, const Wish* boss, const Wish* door) {
    const bool isBossLevel = level % Map::SmallLevelNum == 0 || level == DataManager::FinalLevel;
    if (boss && (boss->Word == "duel" ? !isBossLevel : level != boss->Level))
        throw std::runtime_error(fmt::format("the {} is not the boss of level {}", boss->Word, level));
    if (door && isBossLevel) throw std::runtime_error("a boss level has no door");
}

void Start(Driver& driver, Arguments& arguments, Json&) {
    const std::string role = arguments.Named("role").value_or(AngleFace::DataName);
    const Wish* boss = FindWish(Bosses, "boss", arguments.Named("boss"));
    const Wish* door = FindWish(Doors, "door", arguments.Named("door"));
    // A level given wins, then the boss's own, then 1: boss=thorn alone starts at 12, door=store
    // alone at 1.
    const int level = arguments.HasMore() ? arguments.Integer("the level", 1, DataManager::FinalLevel)
                      : boss              ? boss->Level
                                          : 1;
    arguments.End();
    CheckLevel(level, boss, door);

    BeginRun(driver, role);
    if (boss && boss->Word == "duel") {
        // Set after BeginRun and before ReachLevel, so that the loads that draw the boss find both
        // values.
        Game().IsSeePokerBoss = true;
        Game().SellManMoneyNum = 0;
    }
    ReachLevel(driver, level, [&] {
        const Handle<Monster> drawn = Game().NowRome->MonstersBehaviour->BossMonster;
        if (boss) return drawn && IsA(*drawn, boss->ClassName);
        return !door || (SideDoor() && IsA(*SideDoor()->Target(), door->ClassName));
    });
    if (door) SideDoor()->OpenThisDoor();
    Await(driver, "the role to be free to move", IsRoleFree);
}

}  // namespace

void AddStartCommand(Driver& driver) {
    driver.AddCommand("start", Start);
}

}  // namespace Drive
