/*
 * Builds an ordinary level's maze room: it takes the next size from the run's schedule, adds
 * monsters, cuts at most one side door into an outer wall and makes some balls big. The room's
 * constructor sets the order, with the map first because the spawner, the door, the floor panel
 * and the camera size all read its grid. The schedule is shared through the game's data, and each
 * map built shortens it until it is empty. Points are written row first, so {centre.Y, 0} lies in
 * the leftmost column.
 */
#include "world/rooms/main_game_rome.h"

#include <algorithm>

#include "core/config/config_rows.h"
#include "core/data_manager.h"
#include "core/tools/my_static_tools.h"
#include "core/tools/my_tools.h"
#include "monsters/core/monster.h"
#include "world/cells/doors.h"

namespace Tessimar {
namespace {

constexpr int CellsPerMonster = 35;

// Monsters start more than this many cells from the role.
constexpr int SafeDistance = 2;
constexpr int BallsPerBigBall = 5;

// Out of a hundred; the rest of the rooms have no door.
constexpr int ShapeDoorChance = 30, StoreDoorChance = 35, ChallengeDoorChance = 20;

// For a run that has outlived its schedule.
constexpr Point UsualSize{13, 11};

// Range leaves out its upper end, so a lone monster gets Follow two times in three. For three or
// more, each type appears once and only the surplus is drawn: a count of 5 gives the three types
// and two extras from among them.
std::vector<MonsterMoveType> ChooseMoveTypes(int count) {
    constexpr auto Follow = MonsterMoveType::Follow, Front = MonsterMoveType::Front, Roam = MonsterMoveType::Random;
    if (count == 1) return {Random::Range(0, 3) != 0 ? Follow : Front};
    if (count == 2) return {Follow, Random::Range(0, 2) == 1 ? Front : Roam};

    std::vector<MonsterMoveType> types{Follow, Front, Roam};
    for (const MonsterMoveType extra : MyTools::GetListRandomElement(types, count - 3)) types.push_back(extra);
    return types;
}

}  // namespace

MainGameRomeMap::MainGameRomeMap(Handle<Rome> rome) {
    std::vector<Point>& schedule = Game().MapConfigList;
    // The size is copied before its entry is erased; a reference to the front would not survive
    // the erase.
    const Point size = schedule.empty() ? UsualSize : schedule.front();
    if (!schedule.empty()) schedule.erase(schedule.begin());
    Build(rome, size.X, size.Y, "");
}

std::vector<Point> MainGameRomeMap::RandomMapXandY(int needNum, const std::vector<int>& xList,
                                                   const std::vector<int>& yList) {
    std::vector<Point> sizes;
    for (const int y : yList)
        for (const int x : xList) sizes.emplace_back(y, x);
    while (std::ssize(sizes) > needNum) MyTools::GetOneRandomElement(sizes, true);
    // Too few pairs are padded with the last one: two rows and two columns give 4 sizes, so a need
    // of 6 repeats it twice. If either list is empty the schedule stays empty, whatever the need.
    if (!sizes.empty()) sizes.resize(needNum, sizes.back());
    std::ranges::stable_sort(sizes, {}, [](Point size) { return size.X * size.Y; });

    // Neighbouring sizes change places in groups of two or three; a short group comes first.
    const int groupSize = Random::Range(2, 4);
    for (auto end = sizes.end(); end != sizes.begin();) {
        // Groups are cut from the large end, so 7 sizes in threes leave the smallest alone in
        // front, where it stays first.
        const auto begin = end - std::min<std::ptrdiff_t>(groupSize, end - sizes.begin());
        std::vector<Point> group(begin, end);
        MyStaticTools::Shuffle(group);
        std::ranges::copy(group, begin);
        end = begin;
    }
    return sizes;
}

MainGameRomeMonters::MainGameRomeMonters(Handle<Tessimar::Rome> rome) : MonstersBehaviour(rome) {
    Monster::AddMonsterNameToListByMoveType();
    const int columns = rome->GetMap()->MaxNumX, rows = rome->GetMap()->MaxNumY;
    // For 13 rows and 11 columns the area gives 143 / 35 = 4, below the 5 and 6 that the sides
    // allow; the difficulty's Eggnum is then taken off.
    const int count = std::min({columns * rows / CellsPerMonster, columns / 2, rows / 2}) - CurrentDifficulty().Eggnum;
    for (const MonsterMoveType type : ChooseMoveTypes(count)) {
        const Point cell = Tessimar::Rome::GetMonsterPointFromRome(rome, SafeDistance, SafeDistance);
        if (const auto monster = Monster::GetOneMonsterByMoveType(type, cell, rome))
            MonstersAliveList.push_back(monster);
    }
    // The key goes to a monster that was really made, since failed ones never enter the list.
    if (const auto carrier = MyTools::GetOneRandomElement(MonstersAliveList)) carrier->IsKeyMonster = true;
    MonsterAllDieDoAction.Add([this](Point p) { MonsterAllDieDo(p); });
}

MainGameRome::MainGameRome() {
    UseMap<MainGameRomeMap>();
    UseSpawner<MainGameRomeMonters>();
    CreateDoor();
    ChooseFloorMusic();
    AfterInRomeDoSth.Add(PlayFloorMusic);
    CreateFloorPanel();
    FirstSetCameraSize();
    AddThornCtrl();
    SetBigBlood();
}

// The passage behind the door goes on until it meets a corridor, which it nearly always does at once.
template <class Door>
Handle<Door> MainGameRome::CutDoor(Point at, Point inward) {
    // Looks at three neighbours and leaves out the one behind, which this passage has just cut and
    // which could otherwise pass for a corridor.
    const auto meetsCorridor = [&](Point p) {
        return std::ranges::any_of(
            Steps::Sides, [&](Point step) { return p + step + inward != p && BlockAt(p + step)->IsEnterable(); });
    };
    BlockAt(at)->BlockSelfBoomForDoor();
    for (Point p = at + inward;; p = p + inward) {
        BlockAt(p)->BlockSelfBoomForDoor();
        if (meetsCorridor(p)) break;
    }

    const Handle<Door> door = MakeForScene<Door>(GetMap()->SiteAt(at));
    Block::ChangeBlock(door);
    return door;
}

void MainGameRome::CreateDoor() {
    const Map& map = *GetMap();
    const Point centre = map.Centre();
    // The chances add up along one roll: 0 to 29 puts a shape door in the left wall, 30 to 64 a
    // store door in the top wall, 65 to 84 a challenge door in the right wall, and 85 to 99 none.
    const int roll = Random::Range(0, 100);
    if (roll < ShapeDoorChance)
        DoorOfZaoXingBlock = CutDoor<Tessimar::DoorOfZaoXingBlock>({centre.Y, 0}, Steps::Right);
    else if (roll < ShapeDoorChance + StoreDoorChance)
        DoorOfStoreBlock = CutDoor<Tessimar::DoorOfStoreBlock>({map.MaxNumY - 1, centre.X}, Steps::Down);
    else if (roll < ShapeDoorChance + StoreDoorChance + ChallengeDoorChance)
        DoorOfChallengeBlock = CutDoor<Tessimar::DoorOfChallengeBlock>({centre.Y, map.MaxNumX - 1}, Steps::Left);
}

void MainGameRome::SetBigBlood() {
    const auto& balls = GetMap()->BloodBlocksList;
    // Whole division: 23 balls give 4 big ones, and fewer than five give none.
    const int count = static_cast<int>(balls.size()) / BallsPerBigBall;
    for (const Handle<Block>& ball : MyTools::GetListRandomElement(balls, count)) ball->SetIsBloodBig(true);
}

}  // namespace Tessimar
