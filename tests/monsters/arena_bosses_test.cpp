/*
 * Plays fights against the arena bosses, from the intro to the exit that opens once a boss is
 * dead. Meet starts the level with an immortal role and returns the boss as its own type; the room
 * then sets it moving through RestoreRome or StartMove. Snake and thorn leave BossCell blocks,
 * which the tests enter to bring the fight forward, waiting with a time limit for each next state.
 * One parameterized test holds the rules shared by five bosses, and another repeats the intro at
 * three window sizes.
 */
#include <algorithm>

#include "drive/options.h"
#include "items/components/bounce_ball.h"
#include "items/item.h"
#include "monsters/bosses/frog.h"
#include "monsters/bosses/snake.h"
#include "monsters/bosses/thorn.h"
#include "monsters/monster_fixture.h"
#include "world/cells/eggs.h"

namespace Tessimar {
namespace {

// Long enough, counted from the start of a boss's dying, for the exit to have opened.
constexpr float DyingTime = 3.3f;

class ArenaBossTest : public MonsterFixture {
protected:
    template <class Kind>
    Handle<Kind> Meet(const std::string& id) {
        // The id picks the boss and Kind the type it is returned as, so the two have to name the
        // same one.
        Run("start boss=" + id + "\nset immortal on");
        return Room()->MonstersBehaviour->BossMonster.As<Kind>();
    }

    static float Bar() { return GameObject::Require("BossBarFront")->Get<Image>()->FillAmount; }

    static std::vector<Handle<Block>> BossCells() {
        std::vector<Handle<Block>> cells;
        for (const Handle<Block>& block : Floor()->Blocks)
            if (block->Code() == CellCode::BossCell) cells.push_back(block);
        return cells;
    }

    static void CollectBossCells() {
        // The list is complete before the first Enter, so blocks that change their code on the way
        // do not upset the loop, and cells that appear meanwhile wait for the next call.
        for (const Handle<Block>& block : BossCells()) block->Enter();
    }
};

class EveryArenaBoss : public ArenaBossTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryArenaBoss, ShrugsOffWeaponsAndDiesOnlyOnce) {
    const auto boss = Meet<Boss>(GetParam());
    const std::string tag = boss->GameObject->Tag();
    // These touches change or kill an ordinary monster; here they must leave both the tag and the
    // life of the boss alone.
    for (const char* weapon : {"diamondWandBulite", "snowBallBulite", "monsterTouchDie"})
        Touch(boss->GameObject, weapon);
    EXPECT_EQ(boss->GameObject->Tag(), tag);
    EXPECT_FALSE(boss->IsDying());

    boss->Die();
    // The second Die and the freeze fall in the middle of the dying. They must neither open the
    // exit early nor stop it from opening, nor count a second kill.
    Wait(1.5f);
    boss->Die();
    Room()->FreeseRome();
    EXPECT_FALSE(HasExit());
    Wait(2 * DyingTime);
    EXPECT_TRUE(HasExit());
    EXPECT_EQ(Room()->MonstersBehaviour->MonstersDeadList.size(), 1u);
    EXPECT_EQ(Game().KillMonsterNum, 1);
    EXPECT_EQ(Game().BossList.back(), boss);
}

INSTANTIATE_TEST_SUITE_P(Bosses, EveryArenaBoss, testing::Values("snake", "frog", "thorn", "flower", "puppet"),
                         [](const auto& test) { return test.param; });

// The intro at each screen shape: the level's label is gone from under the letters, and the two names rest clear of
// the top bar and of the controls.
class BossIntroTest : public ArenaBossTest, public testing::WithParamInterface<Vec2> {
protected:
    // The window has to be set in the options, so the level is laid out for this shape from the
    // start.
    void Configure(Drive::Options& options) override { options.Launch.Window = GetParam(); }
};

TEST_P(BossIntroTest, TheNamesAndTheLettersStandAlone) {
    Meet<Boss>("snake");
    Wait(0.2f);
    ASSERT_TRUE(GameObject::Find("Ui/BeginBoss/FontV")) << "the intro is on";
    EXPECT_FALSE(GameObject::Require("levelInfoText")->Get<Text>()->IsLive());

    // The intro is drawn on both sides of the window that it leaves round the role, so each name is there twice.
    int names = 0;
    for (const auto& caption : FindComponents<Text>()) {
        const ObjectRef name = caption->Object;
        // Keeps the captions that hang directly under the intro's name object; other texts on the
        // screen are passed over.
        if (name->Name() != "Text" || !name->Parent() || name->Parent()->Name() != "Ui/BeginBoss/NameFont") continue;
        ++names;
        const Bounds text = name->Rect()->ScreenBounds();
        for (const char* piece : {"CrossCtrl", "BoomberButtonImage", "FirstSkillButtonImage", "PauseButton",
                                  "BloodBallNumText", "LevelText", "Ui/BeginBoss/FontV", "Ui/BeginBoss/FontS"})
            EXPECT_FALSE(text.Overlap(GameObject::Require(piece)->Rect()->ScreenBounds()))
                << name->Get<Text>()->Content() << " over " << piece;
    }
    // Two names on two sides. Without this count the test would pass if the loop found no name at
    // all.
    EXPECT_EQ(names, 4);
}

// The names read like 720x1280. GoogleTest allows letters, digits and underscores there, so the
// sizes have to be whole numbers: a fraction would bring in a point.
INSTANTIATE_TEST_SUITE_P(Screens, BossIntroTest, testing::Values(Vec2(720, 1280), Vec2(1080, 2400), Vec2(768, 1024)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

TEST_F(ArenaBossTest, TheSnakeLastsThreeRoundsAndTakesItsBroodWithIt) {
    const auto snake = Meet<SnakeBoss>("snake");

    // Started by the room and not by the role, whose first move is what usually arms an egg's timer.
    Room()->RestoreRome();
    ASSERT_TRUE(Until(90, [&] { return snake->RoundNum() == 1; }));
    ASSERT_EQ(snake->snakeBodyList.size(), 6u);
    EXPECT_EQ(snake->snakeBodyList[5]->SpriteRenderer->Tint, Game().ColorList[5]);
    // By now the first round is over: the whole body is gone, one of three parts of the bar is
    // lost, and eight cells are left on the floor.
    Wait(11.1f);
    EXPECT_TRUE(snake->snakeBodyList.empty());
    EXPECT_FLOAT_EQ(Bar(), 2.0f / 3);
    EXPECT_EQ(BossCells().size(), 8u);
    Wait(1);
    // The snake itself and the one that hatched.
    EXPECT_EQ(Room()->MonstersBehaviour->MonstersAliveList.size(), 2u) << "its egg has hatched";

    // Clears the eight cells of the first round, so that the ten awaited next belong to the second
    // alone.
    CollectBossCells();
    ASSERT_TRUE(Until(13, [&] { return BossCells().size() == 10; }));
    CollectBossCells();
    ASSERT_TRUE(Until(13, [&] { return snake->IsDying(); }));
    EXPECT_EQ(Bar(), 0);
    Wait(DyingTime);
    EXPECT_TRUE(Room()->MonstersBehaviour->MonstersAliveList.empty());
    EXPECT_TRUE(HasExit());
}

// The snake's egg holds its cell: a dragon's fire that lands there lays no rune under it, which the hatching egg
// would later draw over and then try to burn.
TEST_F(ArenaBossTest, NoFireRuneIsLaidUnderTheSnakesEgg) {
    const auto snake = Meet<SnakeBoss>("snake");
    Room()->RestoreRome();
    ASSERT_TRUE(Until(90, [&] { return snake->RoundNum() == 1; }));
    Handle<MonsterEggBlock> egg;
    ASSERT_TRUE(Until(12, [&] {
        // Looks at all blocks on each try, because the egg replaces whatever block was there
        // before.
        for (const Handle<Block>& block : Floor()->Blocks)
            if (const auto found = block.As<MonsterEggBlock>()) egg = found;
        return bool(egg);
    }));
    EXPECT_EQ(egg->Code(), CellCode::MonsterEgg);
    // Done while the egg is still whole. It has to hatch as usual afterwards and leave its cell
    // empty.
    egg->FireBallArrival(0, 0);
    EXPECT_FALSE(egg->FireRuneEnterBehaviour);
    ASSERT_TRUE(Until(15, [] { return Room()->MonstersBehaviour->MonstersAliveList.size() == 2; }));
    EXPECT_EQ(Floor()->BlocksData[egg->GetPoint()], CellCode::Empty);
}

TEST_F(ArenaBossTest, TheThornFallsToTheSixthPairOfScissors) {
    const auto thorn = Meet<ThornBoss>("thorn");
    Room()->MonstersBehaviour->StartMove();
    for (int pair = 1; pair <= 6; ++pair) {
        ASSERT_TRUE(Until(9.1f, [] { return !BossCells().empty(); }));
        // The first cell is there, and ten seconds later there are exactly three: the thorn lays
        // no more while they are not collected.
        Wait(10);
        ASSERT_EQ(BossCells().size(), 3u);
        CollectBossCells();
        Wait(1);
        const auto scissors =
            std::ranges::find_if(Room()->UnUseItemList, [](auto item) { return item->ItemName == "scissors"; });
        // Has to stop the test here, since the next line follows the iterator.
        ASSERT_NE(scissors, Room()->UnUseItemList.end());
        (*scissors)->Block->Enter();
        // Six units at the start, one for each pair: after the first pair 5 are left, after the
        // sixth 0.
        ASSERT_TRUE(Until(1, [&] { return thorn->DisplayBloodNum() == 6 - pair; }));
        // The time per block stays at 0.2 for the first five cuts and is 0.4 after the last.
        EXPECT_EQ(thorn->PerBlockTime, pair < 6 ? 0.2f : 0.4f);
    }
    Wait(DyingTime);
    EXPECT_TRUE(HasExit());
    EXPECT_TRUE(BossCells().empty());
}

TEST_F(ArenaBossTest, TheThornStillShootsAfterAFreezeBeforeTheFight) {
    Meet<ThornBoss>("thorn");
    // Freezes a boss that has not begun to move; the restore still has to set its shooting going.
    Room()->FreeseRome();
    Room()->RestoreRome();
    EXPECT_TRUE(Until(7, [] { return bool(GameObject::Find("smallThornBulite")); }));
}

TEST_F(ArenaBossTest, TheFrogKeepsAtMostTwentyBallsAndTakesThemAllWithIt) {
    const auto frog = Meet<PopBoss>("frog");
    for (int journey = 0; journey < 25; ++journey) {
        // Cuts the journey under way, so that the next begins at once. Twenty-five journeys in a
        // row go past the limit of 20 balls without the time they would take.
        frog->GameObject->Tweens().Kill();
        frog->MoveToTarget();
    }
    EXPECT_EQ(frog->BounceBallNum, 20);
    Step();
    // Takes the last of its hearts, which has to start the dying and clear away the twenty balls
    // with it.
    frog->SetAllHeartNum(0);
    Wait(DyingTime);
    EXPECT_TRUE(FindComponents<bounceBallCtrl>().empty());
    EXPECT_TRUE(HasExit());
}

}  // namespace
}  // namespace Tessimar
