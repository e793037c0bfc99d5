/*
 * Sets up a locked room with roaming snow monsters and a supply of snowmen that lasts as long as
 * they do. The constructor only registers the two handlers. The first entry starts
 * RepeatCreateSnowBall, which then keeps rescheduling itself through _supply, and the death of the
 * last monster kills that timer and unlocks the achievement.
 */
#include "world/rooms/side/christmas_rome.h"

#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "items/item.h"

namespace Tessimar {
namespace {

constexpr int SnowCount = 5;
constexpr Point SnowManCell{1, 9};
constexpr float CreateSnowBallPerTime = 2;

// Fifteen rows of thirteen codes. Each row reads the same from both ends, so a change on one side
// needs its mirror image to keep the tree even.
struct ChristmasRomeMap : MapBehaviour {
    explicit ChristmasRomeMap(Handle<Rome> rome) {
        BuildFromRows(rome, {
                                "17 17 17 17 17 17 17 17 17 17 17 17 17",
                                "17 00 00 00 00 00 00 00 00 00 00 00 17",
                                "17 00 00 00 00 00 01 00 00 00 00 00 17",
                                "17 00 00 00 00 01 17 01 00 00 00 00 17",
                                "17 00 00 00 01 17 17 17 01 00 00 00 17",
                                "17 00 00 01 17 17 17 17 17 01 00 00 17",
                                "17 00 01 17 17 17 17 17 17 17 01 00 17",
                                "17 01 17 17 17 17 17 17 17 17 17 01 17",
                                "17 00 01 01 17 17 17 17 17 01 01 00 17",
                                "17 00 00 00 01 01 17 01 01 00 00 00 17",
                                "17 00 00 00 00 01 17 01 00 00 00 00 17",
                                "17 00 00 00 00 01 17 01 00 00 00 00 17",
                                "17 00 00 00 00 00 01 00 00 00 00 00 17",
                                "17 00 00 00 00 00 00 00 00 00 00 00 17",
                                "17 17 17 17 17 17 17 17 17 17 17 17 17",
                            });
    }
};

struct ChristmasRomeMonters : ChallengeMonsters {
    explicit ChristmasRomeMonters(Handle<Tessimar::Rome> rome)
        : ChallengeMonsters(rome, "snow", SnowCount, Gait::Roaming) {}
};

}  // namespace

ChristmasRome::ChristmasRome(Handle<Rome> backRome) {
    UseMap<ChristmasRomeMap>();
    Attach(backRome, Steps::Right, "starDoor");
    UseSpawner<ChristmasRomeMonters>();
    LockUntilCleared();
    MonstersBehaviour->MonsterAllDieDoAction.Add([this](Point) {
        _supply.Kill();
        Game().GameDataManager->UnlockOneAchievement("christmas");
    });
    AfterInRomeDoSth.Add([this] {
        // A second start would overwrite _supply and leave the earlier chain running with nothing
        // to stop it.
        if (isNewRome) RepeatCreateSnowBall();
    });
    CreateFloorPanel();
    AddWeather("Floor/snow");
}

// Checks the cell at once and then every 2 seconds. While a snowman still lies there nothing is
// added, but the next check is booked all the same.
void ChristmasRome::RepeatCreateSnowBall() {
    if (!BlockAt(SnowManCell)->Item) Item::CreateOneItemByName("snowMan", SnowManCell, this);
    _supply = Tweens::DelayedCall(CreateSnowBallPerTime, [this] { RepeatCreateSnowBall(); });
}

}  // namespace Tessimar
