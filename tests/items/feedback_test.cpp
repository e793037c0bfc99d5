// Every hit, pick-up, kill and reward of a run is heard, and leaves something on the screen.
#include <algorithm>
#include <functional>

#include "engine/audio/audio.h"
#include "item_fixture.h"
#include "items/last_item_manager.h"
#include "monsters/bosses/boss.h"
#include "world/cells/balls.h"
#include "world/rooms/monsters_behaviour.h"

namespace Tessimar {
namespace {

// Check plays one Event at a time: it starts a level, forgets the sounds of that start, takes the
// count, runs Cause and then looks for the sound and the visible change. Cause has to do all the
// waiting, since nothing is stepped between it and the two expectations.
class Feedback : public ItemTest {
protected:
    // Each event starts from a fresh level, so that nothing that came before it is heard.
    struct Event {
        const char* Name;
        // Goes into the start command as it stands; a text that begins with "boss" also picks the
        // other branch in Check.
        const char* Start;
        std::function<void()> Cause;
        const char* Sound;
        // What the player sees of it, given a count taken before.
        std::function<bool(int before)> Shown;
        // Events that need no comparison leave this out: before is then 0 and their Shown ignores
        // it.
        std::function<int()> Count = [] { return 0; };
    };

    // Other sounds may play as well; one occurrence since the last ForgetStarted is enough.
    static bool Heard(const std::string& sound) { return std::ranges::count(Audio::Started(), sound) > 0; }

    // Being found is not enough, because an object can exist while it or a parent is switched off.
    // A missing object gives false.
    static bool IsShown(const std::string& name) {
        const ObjectRef object = GameObject::Find(name);
        return object && object->IsActiveInScene();
    }

    void Check(const Event& event) {
        SCOPED_TRACE(event.Name);
        const std::string start = event.Start;
        // A boss level skips Start, which would remove the monsters and eat twelve balls. There
        // the role is immortal so that it outlasts the long waits; elsewhere it has to be mortal,
        // or "role hurt" would lose no blood.
        if (start.starts_with("boss"))
            Run("start " + start + "\nset immortal on");
        else
            Start(start + "\nset immortal off");
        // Has to follow the start, which itself eats balls: their footsteps would otherwise
        // satisfy "ball eaten" before its Cause ran.
        Audio::ForgetStarted();
        const int before = event.Count();
        event.Cause();
        EXPECT_TRUE(Heard(event.Sound)) << event.Sound;
        EXPECT_TRUE(event.Shown(before));
    }

    // A killing touch, as a weapon gives.
    void Strike(ObjectRef target) {
        // The weapon lives for two steps, long enough for the touch to be noticed, and is gone
        // before the half second in which the death plays out.
        const ObjectRef weapon = GameObject::Create("weapon");
        weapon->SetTag("monsterTouchDie");
        weapon->SetPosition(target->Position());
        weapon->Add<CircleCollider>(0.05f);
        Step(2);
        weapon->Destroy();
        Wait(0.5f);
    }

    void WaitFor(const std::function<bool()>& condition, float seconds) {
        // Looks every tenth of a second and gives up quietly when the time is over, so a condition
        // that was not met shows up in the expectations that follow.
        for (float waited = 0; !condition() && waited < seconds; waited += 0.1f) Wait(0.1f);
    }

    static std::vector<Handle<Block>> BossCells() {
        std::vector<Handle<Block>> cells;
        // Returns a list of its own, so the caller can enter the blocks while their codes change.
        for (const Handle<Block>& block : Grid().Blocks)
            if (block->Code() == CellCode::BossCell) cells.push_back(block);
        return cells;
    }

    static Handle<Boss> TheBoss() { return Room()->MonstersBehaviour->BossMonster.As<Boss>(); }
};

TEST_F(Feedback, EveryHitPickUpKillAndRewardPlaysItsSoundAndShows) {
    const auto kills = [] { return Game().KillMonsterNum; };
    const Event events[] = {
        {"role hurt", "2", [this] { Run("hurt"); }, "sfx_hurt", [](int before) { return Blood() < before; }, Blood},
        {"ball eaten", "2",
         [this] {
             Grid().BloodBlocksList.front()->Enter();
             Step();
         },
         "sfx_movement_footsteps5", [](int before) { return std::ssize(Grid().BloodBlocksList) < before; },
         [] { return static_cast<int>(Grid().BloodBlocksList.size()); }},
        {"item taken", "2",
         [this] {
             Lay("food")->GetItem();
             Wait(UseTime);
         },
         "sfx_get_item", [](int) { return Room()->UnUseItemList.empty(); }},
        {"diamond", "2",
         [this] {
             Lay("oneDiamond")->GetItem();
             Wait(UseTime);
         },
         "sfx_add_diamond", [](int before) { return Diamonds() > before; }, Diamonds},
        {"monster killed", "2", [this] { Strike(AddStillMonster(FreeCell())->GameObject); }, "sfx_monster_death",
         [](int before) { return Game().KillMonsterNum > before; }, kills},
        {"boss hit", "boss=thorn",
         [this] {
             // Three iron balls make scissors, and the scissors cut the boss.
             Room()->MonstersBehaviour->StartMove();
             WaitFor([] { return !BossCells().empty(); }, 10);
             for (const Handle<Block>& block : BossCells()) block->Enter();
             Wait(1);
             // Walks a copy, because taking the scissors changes UnUseItemList during the loop.
             for (const auto& item : std::vector(Room()->UnUseItemList))
                 if (item->ItemName == "scissors") item->Block->Enter();
             Wait(UseTime);
         },
         "sfx_boss_hurt", [](int) { return IsShown("Partical/RedBoomParti"); }},
        {"boss killed", "boss=frog",
         [this] {
             TheBoss()->Die();
             Wait(7);
         },
         "sfx_boss_die", [](int before) { return Game().KillMonsterNum > before; }, kills},
        {"chest", "2",
         [this] {
             // The room has to know the cell before the chest is made, and the role steps on it
             // once it has stood for 0.7 seconds. Start has emptied the floor, so a list of
             // exactly one item means that the chest gave it.
             const Point cell = Room()->BigChestPoint = FreeCell();
             BloodEnterBehaviour::GenerateBigChest(Room());
             Wait(0.7f);
             Teleport(cell);
             Wait(0.5f);
         },
         "sfx_reward", [](int) { return Room()->UnUseItemList.size() == 1; }},
        {"level-up offer", "2", [this] { Run("set balls 100\nwait 0.5"); }, "sfx_reward",
         [](int) { return IsShown("PassivePropPanelItem0"); }},
        {"level-up choice", "2",
         [this] { Run("set balls 100\nwait 0.5\ntap PassivePropPanelItem0\ntap PassivePropPanelItem0\nwait 1"); },
         "sfx_get_item", [](int) { return Game().LastItemManager->AllItemList.size() == 1; }},
        {"stars counted", "2",
         [this] {
             // Each Enter takes the front ball off the list, so thirty calls eat thirty different
             // balls. With one unit of blood left, the hurt then ends the run, and the tap on
             // CountButton starts the counting whose text has to leave "0".
             for (int i = 0; i < 30; ++i) Grid().BloodBlocksList.front()->Enter();
             Run("set balls 60\nset blood 1\nhurt\nwait 1.5\ntap CountButton\nwait 3");
         },
         "sfx_add_diamond", [](int) { return GameObject::Require("GetCoinNumText")->Get<Text>()->Content() != "0"; }},
    };
    for (const Event& event : events) Check(event);
}

}  // namespace
}  // namespace Tessimar
