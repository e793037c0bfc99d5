/*
 * Sets up a boss level by pairing a map builder with a monster spawner, chosen by the seller's
 * state, the level and, on the lower levels, a coin toss. The map is built before the spawner
 * runs, because the spawners here read it for its size or its free cells. The constructor then
 * records the boss for the run, while the music and the boss's entrance wait in a callback added
 * to AfterInRomeDoSth.
 */
#include "world/rooms/boss_rome.h"

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "monsters/bosses/boss_intro.h"
#include "monsters/bosses/flower.h"
#include "monsters/bosses/frog.h"
#include "monsters/bosses/new_lover_boss.h"
#include "monsters/bosses/puppet.h"
#include "monsters/bosses/snake.h"
#include "monsters/bosses/thorn.h"
#include "world/rooms/side/poker_rome.h"

namespace Tessimar {
namespace {

// Six levels times three floors give 18; level 19 lies beyond the last floor.
constexpr int PuppetLevel = Map::SmallLevelNum * Map::BigLevelNum;
constexpr float IntroDelay = 0.5f;

// The role starts here, and a boss starts at least so many cells away from it.
constexpr Point RoleStart{3, 6};
constexpr int SafeDistance = 3;

// The grid reads the same from the top and from the bottom. Cell (3, 6), where the role starts,
// has to stay open in any new arrangement.
class SnakeBossRomeMap final : public MapBehaviour {
public:
    explicit SnakeBossRomeMap(Handle<Rome> rome) {
        BuildFromRows(rome, {
                                "02 02 02 02 02 02 02 02 02 02 02 02 02",
                                "02 00 00 00 00 00 00 00 00 00 00 00 02",
                                "02 00 02 02 30 02 02 02 30 02 02 00 02",
                                "02 00 02 00 00 00 00 00 00 00 02 00 02",
                                "02 00 02 00 02 02 00 02 02 00 02 00 02",
                                "02 00 30 00 02 00 00 00 02 00 30 00 02",
                                "02 00 02 00 02 00 02 00 02 00 02 00 02",
                                "02 00 02 00 00 00 00 00 00 00 02 00 02",
                                "02 00 02 00 02 00 02 00 02 00 02 00 02",
                                "02 00 30 00 02 00 00 00 02 00 30 00 02",
                                "02 00 02 00 02 02 00 02 02 00 02 00 02",
                                "02 00 02 00 00 00 00 00 00 00 02 00 02",
                                "02 00 02 02 30 02 02 02 30 02 02 00 02",
                                "02 00 00 00 00 00 00 00 00 00 00 00 02",
                                "02 02 02 02 02 02 02 02 02 02 02 02 02",
                            });
    }
};

// The pillar rows come in pairs, at rows 4, 5, 9 and 10, so columns 4 and 8 each hold two pillars,
// two cells tall.
class ThornBossRomeMap final : public MapBehaviour {
public:
    explicit ThornBossRomeMap(Handle<Rome> rome) {
        constexpr std::string_view Wall = "02 02 02 02 02 02 02 02 02 02 02 02 02";
        constexpr std::string_view Open = "02 00 00 00 00 00 00 00 00 00 00 00 02";
        constexpr std::string_view Pillars = "02 00 00 00 02 00 00 00 02 00 00 00 02";
        BuildFromRows(rome, {Wall, Open, Open, Open, Pillars, Pillars, Open, Open, Open, Pillars, Pillars, Open, Open,
                             Open, Wall});
    }
};

class FlowerBossRomeMap final : public MapBehaviour {
public:
    explicit FlowerBossRomeMap(Handle<Rome> rome) { BuildWalled(rome, CellCode::TreeWall); }
};

// Works on a copy of the free list, so the cells near the start stay available to other draws.
// Distance is rows plus columns: (4, 7) is 1 + 1 = 2 away and dropped, (5, 7) is 2 + 1 = 3 away
// and kept.
Point DrawBossCell(const Map& map) {
    std::vector<Point> cells = map.realEmptyPointsList;
    std::erase_if(cells, [](Point cell) {
        return glm::abs(cell.X - RoleStart.X) + glm::abs(cell.Y - RoleStart.Y) < SafeDistance;
    });
    return MyTools::GetOneRandomElement(cells);
}

// Offers the boss a free cell; some bosses have a place of their own.
template <class Kind>
class BossSpawner final : public MonstersBehaviour {
public:
    explicit BossSpawner(Handle<Tessimar::Rome> rome) : MonstersBehaviour(rome) {
        // BossRome puts BossMonster on the run's list and introduces it, so the boss is stored
        // there as well as among the living monsters.
        BossMonster = MakeForRun<Kind>(MonsterSite::At(DrawBossCell(*rome->GetMap()), rome));
        MonstersAliveList.push_back(BossMonster);
    }
};

// The flower is given the room's size, and halves it to sit in the middle.
class FlowerBossRomeMonster final : public MonstersBehaviour {
public:
    explicit FlowerBossRomeMonster(Handle<Tessimar::Rome> rome) : MonstersBehaviour(rome) {
        const Handle<Map> map = rome->GetMap();
        BossMonster = MakeForRun<FlowerBoss>(MonsterSite{map->MaxNumY, map->MaxNumX, rome->RomeGameObject, map, rome});
        MonstersAliveList.push_back(BossMonster);
    }
};

// The last room's boss is no fight, and names no boss for the run's list.
class LoverBossRomeMonster final : public MonstersBehaviour {
public:
    explicit LoverBossRomeMonster(Handle<Tessimar::Rome> rome) : MonstersBehaviour(rome) {
        const Handle<Tessimar::Map> map = rome->GetMap();
        const Point cell = MyTools::GetOneRandomElement(map->realEmptyPointsList);
        MonstersAliveList.push_back(MakeForScene<NewLoverBoss>(MonsterSite::At(cell, rome)));
    }
};

using SnakeBossRomeMonster = BossSpawner<SnakeBoss>;
using PopBossRomeMonster = BossSpawner<PopBoss>;
using ThornBossRomeMonster = BossSpawner<ThornBoss>;
using PuppetBossRomeMonster = BossSpawner<PuppetBoss>;

// The role has won all the seller's diamonds, and he lives.
bool IsSellerVengeful() {
    return Game().IsSeePokerBoss && Game().SellManMoneyNum <= 0 && !Game().IsSellerDie;
}

}  // namespace

BossRome::BossRome() {
    // Map::SetBallNum tests this flag, so a ball count of zero places no exit here.
    IsBossRome = true;
    AfterInRomeDoSth.Add([this] { PlayMusic(); });
    ChooseBoss();
    CreateFloorPanel();
    // ChooseBoss has to run first, since it installs the spawner read here.
    Game().BossList.push_back(MonstersBehaviour->BossMonster);
    FirstSetCameraSize();
}

template <class Builder, class Spawner>
void BossRome::UseArena() {
    UseMap<Builder>();
    UseSpawner<Spawner>();
}

// The seller is tested first, so when vengeful he replaces the boss of whatever level this is.
// After him, levels 19 and 18 are fixed, level 6 takes the snake or PopBoss, and level 12 falls
// through to the thorn or the flower.
void BossRome::ChooseBoss() {
    const int level = Game().LevelNum();
    if (IsSellerVengeful()) return UseArena<SellerBossRomeMap, PokerRomeMonster>();
    if (level > PuppetLevel) return UseArena<SellerBossRomeMap, LoverBossRomeMonster>();
    if (level == PuppetLevel) return UseArena<SellerBossRomeMap, PuppetBossRomeMonster>();
    const bool isFirstChoice = Random::Range(0, 2) == 0;
    if (level <= Map::SmallLevelNum) {
        if (isFirstChoice) return UseArena<SnakeBossRomeMap, SnakeBossRomeMonster>();
        return UseArena<SellerBossRomeMap, PopBossRomeMonster>();
    }
    if (isFirstChoice) return UseArena<ThornBossRomeMap, ThornBossRomeMonster>();
    UseArena<FlowerBossRomeMap, FlowerBossRomeMonster>();
}

// The track goes by the level alone, so a vengeful seller on level 18 gets "BGM_FinalBoss". Above
// level 18 the boss bar shows at once and no intro is scheduled.
void BossRome::PlayMusic() {
    AudioManager& audio = AudioManager::GetInstance();
    const int level = Game().LevelNum();
    if (level > PuppetLevel) {
        audio.PlayMusic("BGM_SaveGirl1");
        return ShowBossBar();
    }
    audio.PlayMusic(level == PuppetLevel ? "BGM_FinalBoss" : "BGM_boss");
    // The delayed callback holds its own copy of the handle and does not use the room.
    if (const auto boss = MonstersBehaviour->BossMonster)
        Tweens::DelayedCall(IntroDelay, [boss] { BossBeginEf(boss); });
}

}  // namespace Tessimar
