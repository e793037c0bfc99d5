/*
 * Builds two rooms of runes or thorns that share a layout and a finish, and a third with a shape
 * room's map. In the first two, the constructor sets map, door and spawner before FinishRoom adds
 * the floor and the gift. Nothing here calls LockUntilCleared.
 */
#include "world/rooms/side/hazard_romes.h"

#include "world/rooms/main_game_rome.h"
#include "world/rooms/side/zao_xing_rome.h"

namespace Tessimar {
namespace {

constexpr int GuardCount = 3;

// Both rooms are laid out alike, with bars of one kind of rune.
class RuneRomeMap : public MapBehaviour {
protected:
    // The rune goes into the rows as a cell code. A bars row holds seven and a lane row one in the
    // middle column, so six bars and three lanes make 45. The open rows between the blocks stay
    // free of runes.
    RuneRomeMap(Handle<Rome> rome, std::string_view rune) {
        const std::string wall = "02 02 02 02 02 02 02 02 02 02 02 02 02";
        const std::string open = "02 00 00 00 00 00 00 00 00 00 00 00 02";
        const std::string bars = fmt::format("02 00 {0} {0} {0} 00 {0} 00 {0} {0} {0} 00 02", rune);
        const std::string lane = fmt::format("02 00 00 00 00 00 {} 00 00 00 00 00 02", rune);
        BuildFromRows(rome, {wall, open, bars, lane, bars, open, bars, lane, bars, open, bars, lane, bars, open, wall});
    }
};

struct FireRomeMap : RuneRomeMap {
    explicit FireRomeMap(Handle<Rome> rome) : RuneRomeMap(rome, CellCode::FireRune) {}
};

struct ThornRomeMap : RuneRomeMap {
    explicit ThornRomeMap(Handle<Rome> rome) : RuneRomeMap(rome, CellCode::Thorn) {}
};

struct FireRomeMonters : ChallengeMonsters {
    explicit FireRomeMonters(Handle<Tessimar::Rome> rome)
        : ChallengeMonsters(rome, "dragon", GuardCount, Gait::Usual) {}
};

struct KengRomeMonters : ChallengeMonsters {
    explicit KengRomeMonters(Handle<Tessimar::Rome> rome) : ChallengeMonsters(rome, "eye", GuardCount, Gait::Usual) {}
};

}  // namespace

void HazardRome::FinishRoom() {
    IsKengThornRome = true;
    CreateFloorPanel();
    PlaceItem("gift");
}

FireDragonRome::FireDragonRome(Handle<Rome> backRome) {
    UseMap<FireRomeMap>();
    Attach(backRome, Steps::Right);
    UseSpawner<FireRomeMonters>();
    FinishRoom();
    AddWeather("Floor/embers");
}

ThornRome::ThornRome(Handle<Rome> backRome) {
    UseMap<ThornRomeMap>();
    Attach(backRome, Steps::Right);
    UseSpawner<KengRomeMonters>();
    FinishRoom();
    AddThornCtrl();
}

// Does by hand what Attach and FinishRoom do for the others, and places no gift. The map has to
// come first, because the back door's place is read from it.
KengRome::KengRome(Handle<Rome> backRome) {
    UseMap<ZaoXingRomeMap>();
    MoveTo({backRome->ActivePosition.x + PerRomeDistanceH, 0});
    CreateBackDoor(backRome, {GetMap()->FindDownDoorPoint().Y, backRome->LastRomeDoorX}, "DoorVer");
    // Range gives 0 or 1 here, so each spawner is used about half the time.
    if (Random::Range(0, 2) == 0)
        UseSpawner<MainGameRomeMonters>();
    else
        UseSpawner<KengRomeMonters>();
    AfterInRomeDoSth.Add(PlayFloorMusic);
    IsKengThornRome = true;
    CreateFloorPanel();
}

}  // namespace Tessimar
