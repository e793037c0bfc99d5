/*
 * Plays the puppet fight through the running game and checks its rules. Meet starts the fight
 * through a script, TakeSword wakes the body, Hit wears down its shield, and UntilBroken and
 * UntilWhole let game time run until the body has split into limbs or is back. The tests share no
 * puppet: each one calls Meet first, and most must take the sword before anything moves. The last
 * part brings the fight to a chosen phase by autoplay, upsets it with a pause or a death, and lets
 * autoplay finish it.
 */
#include <algorithm>

#include "items/item.h"
#include "monsters/bosses/puppet.h"
#include "monsters/monster_fixture.h"

namespace Tessimar {
namespace {

// Seconds, counted from the body's return: it rests for ReassembleTime, then either walks on or
// dies for DyingTime before the kill is booked.
constexpr float DyingTime = 3.3f, ReassembleTime = 1.8f;

class PuppetTest : public MonsterFixture {
protected:
    // Immortality and 99 balls keep the cost of the sword's shots from ending a test early. Tests
    // about that cost set their own numbers afterwards.
    Handle<PuppetBoss> Meet() {
        Run("start boss=puppet\nset immortal on\nset balls 99");
        return Room()->MonstersBehaviour->BossMonster.As<PuppetBoss>();
    }

    // The role steps onto the sword.
    static void TakeSword(PuppetBoss& puppet) { Floor()->Blocks[puppet.SwordCell()]->Enter(); }

    // The shots of that template that are out in the room.
    static std::vector<ObjectRef> Shots(const std::string& path) {
        std::vector<ObjectRef> shots;
        // A shot back in the pool may still be a child of the room, so only active children count
        // as being out.
        for (const ObjectRef& child : Room()->RomeGameObject->Children())
            if (child->Name() == path && child->IsActive()) shots.push_back(child);
        return shots;
    }

    // The touch goes straight to the body by the tag it reacts to, so no shot has to fly and the
    // number of blows is exact.
    void Hit(PuppetBoss& puppet, int times) {
        for (int i = 0; i < times; ++i) Touch(puppet.GameObject, "monsterTouchDie");
    }

    // The heart being out is the sign of the broken state; the shield can't tell, as it is already
    // full again while the body walks to the centre.
    bool UntilBroken(PuppetBoss& puppet, float seconds) {
        return Until(seconds, [&] { return puppet.IsHeartOut(); });
    }

    // Only means something after UntilBroken: before a break the body is active anyway and this
    // returns at once.
    bool UntilWhole(PuppetBoss& puppet, float seconds) {
        return Until(seconds, [&] { return puppet.GameObject->IsActive(); });
    }
};

TEST_F(PuppetTest, TheSwordCellTakesNoKeyAndWakesThePuppetOnce) {
    const auto puppet = Meet();
    const Point sword = puppet->SwordCell();
    // The sword's cell is taken from the start, which is what keeps random keys off it.
    EXPECT_FALSE(Floor()->IsFree(sword));
    // Keys until the room has no free cell left.
    for (int key = 0; key < 200 && !Floor()->realEmptyPointsList.empty(); ++key) Item::CreateOneRandomKey();
    // Without a full room the next check would prove little, since the keys might just have missed
    // the sword's cell by chance.
    ASSERT_TRUE(Floor()->realEmptyPointsList.empty());
    EXPECT_TRUE(
        std::ranges::none_of(Room()->UnUseItemList, [&](auto item) { return item->Block->GetPoint() == sword; }));

    // The room's own start finds the sword still lying there: the body stays put.
    Room()->RestoreRome();
    Wait(3);
    // Makes sure the room's start has really run; otherwise a body still at the centre would prove
    // nothing.
    ASSERT_TRUE(Room()->HaveStartMove);
    EXPECT_EQ(puppet->NowPoint(), Floor()->Centre());

    TakeSword(*puppet);
    EXPECT_TRUE(puppet->IsTakeSword());
    EXPECT_TRUE(Floor()->IsFree(sword));
    EXPECT_FALSE(Floor()->Blocks[sword]->Object->IsActive());
    // Stepping on the cell again must not start a second walk. Two walks would show as two entries
    // in the pause list below.
    TakeSword(*puppet);
    ASSERT_TRUE(Until(1, [&] { return puppet->NowPoint() != Floor()->Centre(); }));
    EXPECT_EQ(Room()->ShouldPauseGameObjectList.size(), 1u) << "one sword, one walk";
}

// Nine hits break a shield of eight. Only the heart's blood counts on the bar, and an empty heart ends the puppet
// when it comes together again.
TEST_F(PuppetTest, BreaksAfterNineHitsAndDiesWhenWholeWithAnEmptyHeart) {
    const auto puppet = Meet();
    TakeSword(*puppet);
    // The sword is silenced so that the blows given by hand are the ones counted.
    puppet->_bloodSwordCtrl->IsStop = true;
    // Distance in steps along the grid, not in a straight line: two cells across and two up count
    // as 4.
    const auto cellsFromCentre = [&] {
        const Point way = puppet->NowPoint() - Floor()->Centre();
        return glm::abs(way.X) + glm::abs(way.Y);
    };
    // Far enough out that the body still has a way to go back after the ninth hit, which leaves
    // time for the two hits on that way.
    ASSERT_TRUE(Until(10, [&] { return cellsFromCentre() >= 4; }));
    // Eight hits only empty the shield. The ninth, landing on 0, fills it again and sends the body
    // home, and two more leave it at 8 - 2 = 6.
    Hit(*puppet, 8);
    EXPECT_EQ(puppet->ShieldNum(), 0);
    EXPECT_FALSE(puppet->TurnRoad);
    Hit(*puppet, 1);
    EXPECT_EQ(puppet->ShieldNum(), PuppetBoss::realShieldNum);
    Hit(*puppet, 2);
    ASSERT_TRUE(UntilBroken(*puppet, 5));
    EXPECT_EQ(puppet->ShieldNum(), PuppetBoss::realShieldNum - 2) << "hits on the way to the centre count";
    EXPECT_FALSE(puppet->GameObject->IsActive());
    for (const auto& limb : puppet->Limbs()) EXPECT_TRUE(limb->GameObject->IsActive());

    const float broken = float(Time::Now());
    Wait(1.5f);
    EXPECT_NE(puppet->headOfPuppet->GameObject->Position(), PuppetBoss::headVector3) << "it has glided out";
    // Five touches more than the heart has blood, to show that the count stops at 0 instead of
    // going negative.
    for (int hit = 0; hit < PuppetBoss::MaxHeartBloodNum + 5; ++hit)
        Touch(puppet->heartOfPuppet->GameObject, "monsterTouchDie");
    EXPECT_EQ(puppet->HeartBloodNum(), 0) << "an empty heart stays at 0";
    EXPECT_EQ(puppet->heartOfPuppet->SpriteRenderer->Sprite, Sprite("breakHeartOfPuppet"));
    // The other limbs take the same touch without dying; they live until the puppet itself is
    // dead.
    for (const auto& limb : puppet->Limbs())
        if (limb != puppet->heartOfPuppet) Touch(limb->GameObject, "monsterTouchDie");
    EXPECT_TRUE(std::ranges::all_of(puppet->Limbs(), [](const auto& limb) { return limb->isAlive; }));

    ASSERT_TRUE(UntilWhole(*puppet, 25));
    EXPECT_GE(float(Time::Now()) - broken, puppet->breakStateLastTime);
    EXPECT_EQ(puppet->NowPoint(), Floor()->Centre());
    EXPECT_TRUE(std::ranges::none_of(puppet->Limbs(), [](const auto& limb) { return limb->GameObject->IsActive(); }));
    // Death waits for the rest after reassembling, although the heart has been empty since the
    // broken state.
    Wait(ReassembleTime + 0.1f);
    EXPECT_TRUE(puppet->IsDying());
    Wait(DyingTime);
    EXPECT_TRUE(Game().IsKilledFinalBoss);
    EXPECT_TRUE(HasExit());
    EXPECT_TRUE(std::ranges::none_of(puppet->Limbs(), [](const auto& limb) { return limb->isAlive; }));
    EXPECT_FALSE(puppet->AttachAttackGameObject) << "the sword has gone";
    // The walk has to leave the pause list when the puppet dies, or the room would keep an entry
    // for a dead boss.
    EXPECT_TRUE(Room()->ShouldPauseGameObjectList.empty());
}

TEST_F(PuppetTest, WalksAgainAfterABreakWhileTheHeartHasBlood) {
    const auto puppet = Meet();
    TakeSword(*puppet);
    puppet->_bloodSwordCtrl->IsStop = true;
    Hit(*puppet, 9);
    ASSERT_TRUE(UntilBroken(*puppet, 5));
    Touch(puppet->heartOfPuppet->GameObject, "monsterTouchDie");
    EXPECT_EQ(puppet->HeartBloodNum(), PuppetBoss::MaxHeartBloodNum - 1);
    // The nine blows on the shield don't show here: the bar follows the heart alone.
    EXPECT_EQ(puppet->DisplayBloodNum(), PuppetBoss::MaxHeartBloodNum - 1);
    ASSERT_TRUE(UntilWhole(*puppet, 25));
    Wait(ReassembleTime + 1);
    // Leaving the centre is the proof that the walk has started again.
    EXPECT_NE(puppet->NowPoint(), Floor()->Centre());
    EXPECT_FALSE(puppet->IsDying());
}

// The sword is never taken here, so nothing else fires and each call pays for exactly one shot.
// Balls go 2, 1, 0; the third call finds none, takes a heart and leaves 10. The heart pays for
// that shot and the ten balls for the next ten, so the eleventh takes a heart again. Immortality,
// still on from Meet, doesn't spare the role this price.
TEST_F(PuppetTest, EachShotCostsABallAndTheEleventhAfterThemAHeart) {
    const auto puppet = Meet();
    Run("set balls 2");
    const int blood = Blood();
    EXPECT_TRUE(puppet->PerShootDoSth());
    EXPECT_TRUE(puppet->PerShootDoSth());
    EXPECT_EQ(Game().AllBloodCount(), 0);
    EXPECT_EQ(Blood(), blood);
    EXPECT_TRUE(puppet->PerShootDoSth());
    EXPECT_EQ(Game().AllBloodCount(), 10);
    EXPECT_EQ(Blood(), blood - 1);
}

// The sword fires five times a second at a point above the body, and at the heart once it is out. Its shots go back
// to the pool when their flight is over.
TEST_F(PuppetTest, TheSwordAimsAboveTheBodyOrAtTheHeartAndItsShotsAreReused) {
    const auto puppet = Meet();
    TakeSword(*puppet);
    const int balls = Game().AllBloodCount();
    // At 0.2 s a shot the fifth leaves at 1.0 s and the sixth would at 1.2 s, so 1.05 s keeps
    // clear of both.
    Wait(1.05f);
    EXPECT_EQ(balls - Game().AllBloodCount(), 5);

    bloodSwordCtrl& sword = *puppet->_bloodSwordCtrl;
    sword.IsStop = true;
    Wait(0.3f);
    // Fires one shot and returns the cosine between its flight and the line from the sword to the
    // target. IsStop is lifted only around the call, so the sword's own rhythm adds no second
    // shot. After one step the new shot is the one nearest to where the sword was, as older ones
    // have flown further.
    const auto flightOfOneShotAt = [&](Vec3 target) {
        const Vec3 from = sword.Object->Position();
        sword.IsStop = false;
        sword.shoot();
        sword.IsStop = true;
        Step();
        const auto shots = Shots("bloodBulite");
        const auto fresh = std::ranges::min_element(
            shots, {}, [&](const ObjectRef& shot) { return glm::distance(Vec2(shot->Position()), Vec2(from)); });
        return glm::dot(glm::normalize(Vec2((*fresh)->Position() - from)), glm::normalize(Vec2(target - from)));
    };
    // A cosine within 0.0001 of 1 allows an error of about 0.8 degrees.
    EXPECT_NEAR(flightOfOneShotAt(puppet->GameObject->Position() + Vec3(0, 0.25f, 0)), 1, 1e-4f);
    Wait(6.1f);
    EXPECT_TRUE(Shots("bloodBulite").empty()) << "every shot is back in the pool";

    Hit(*puppet, 9);
    ASSERT_TRUE(UntilBroken(*puppet, 5));
    EXPECT_NEAR(flightOfOneShotAt(puppet->heartOfPuppet->GameObject->Position()), 1, 1e-4f);
}

// Paying a shot with the last heart kills the role. The sword must not go on firing, and paying, behind the death
// panel; it fires again once the role is revived.
TEST_F(PuppetTest, TheSwordRestsWhileTheRoleIsDeadAndFiresAgainAfterARevive) {
    const auto puppet = Meet();
    // With one heart and no balls the very first shot takes the last heart. The stars are there
    // for the revive button.
    Run("set immortal off\nset stars 50\nset blood 1\nset balls 0");
    TakeSword(*puppet);
    ASSERT_TRUE(Until(1, [] { return Blood() == 0; }));
    const int balls = Game().AllBloodCount();
    EXPECT_EQ(balls, 10) << "the last heart was paid in balls";
    // At five shots a second this would be 25 shots, so a sword still firing could not leave the
    // count untouched for long.
    Wait(5);
    EXPECT_EQ(Game().AllBloodCount(), balls);
    Run("tap RelifeByStarButton");
    ASSERT_TRUE(Until(3, [] { return Blood() > 0; }));
    Wait(2);
    EXPECT_LT(Game().AllBloodCount(), balls);
}

// The head is switched on by hand, without a break. Its counter runs down from the maximum: one
// step short of it nothing is fired, and the step that reaches 0 sends the volley and sets the
// counter back to the maximum.
TEST_F(PuppetTest, TheHeadFiresEightShotsEverySixthStepAndEachTakesOneUnit) {
    const auto puppet = Meet();
    HeadOfPuppet& head = *puppet->headOfPuppet;
    head.GameObject->SetActive(true);
    for (int step = 1; step < HeadOfPuppet::maxBlockNumPerShoot; ++step)
        head.SetBlockNumPerShoot(head.BlockNumPerShoot() - 1);
    EXPECT_TRUE(Shots("bloodBuliteOfPupet").empty());
    head.SetBlockNumPerShoot(head.BlockNumPerShoot() - 1);
    EXPECT_EQ(Shots("bloodBuliteOfPupet").size(), 8u);
    EXPECT_EQ(head.BlockNumPerShoot(), HeadOfPuppet::maxBlockNumPerShoot);

    Wait(9);
    EXPECT_TRUE(Shots("bloodBuliteOfPupet").empty()) << "the walls stop them all";

    // A second volley within the role's invulnerability costs nothing, but its shot is spent all the same.
    Run("set immortal off");
    const int blood = Blood();
    Teleport({2, 6});
    // The head stands in the role's row, three cells away, so one of its shots flies straight at
    // the role.
    head.GameObject->SetPosition(Vec3(PlaceOf({5, 6}), Monster::Depth));
    head.ShootBlood();
    ASSERT_TRUE(Until(3, [&] { return Blood() < blood; }));
    EXPECT_EQ(Blood(), blood - 1);
    head.ShootBlood();
    Wait(2);
    EXPECT_EQ(Blood(), blood - 1);
    const Vec2 role(Game().RoleGameObject->Position());
    // A shot that had touched the role without being spent would still be out close to it.
    for (const ObjectRef& shot : Shots("bloodBuliteOfPupet"))
        EXPECT_GT(glm::distance(Vec2(shot->Position()), role), 0.2f);
}

TEST_F(PuppetTest, TheHeadsTurningCellsAreTheEndsAndTheCornersOfItsRoad) {
    struct Case {
        std::vector<Point> road, turns;
    };
    // An empty road has no turns, and a single cell is both ends but listed once. In the fourth
    // road (2, 2) is left out because the road runs straight through it from (1, 2) to (3, 2), and
    // those two stay as corners.
    const Case cases[] = {
        {{}, {}},
        {{{1, 1}}, {{1, 1}}},
        {{{1, 1}, {1, 2}, {1, 3}}, {{1, 1}, {1, 3}}},
        {{{1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 3}}, {{1, 1}, {1, 2}, {3, 2}, {3, 3}}},
        {{{1, 1}, {2, 1}, {2, 2}}, {{1, 1}, {2, 1}, {2, 2}}},
    };
    for (const Case& test : cases) EXPECT_EQ(HeadOfPuppet::GetTurnBlockList(test.road), test.turns);
}

// Each step of the fight, in the order it comes.
enum class Phase { WaitingForSword, Walking, ToTheCentre, Broken, Returning, Reassembled };

// Reads the phase from the state of body and heart, since the puppet is asked for no phase of its
// own. With the heart out, Broken and Returning are exact opposites, so one of them holds.
bool IsIn(const PuppetBoss& puppet, Phase phase) {
    const PuppetLimb& heart = *puppet.heartOfPuppet;
    const bool isBodyOut = puppet.GameObject->IsActive(), isHeartOut = heart.GameObject->IsActive();
    switch (phase) {
        case Phase::WaitingForSword: return !puppet.IsTakeSword();
        case Phase::Walking: return puppet.IsTakeSword() && isBodyOut && puppet.IsAutoMoveToTarget && !puppet.TurnRoad;
        case Phase::ToTheCentre: return isBodyOut && !puppet.IsAutoMoveToTarget && !isHeartOut;
        case Phase::Broken: return isHeartOut && heart.IsAutoMoveToTarget && !heart.TurnRoad;
        case Phase::Returning: return isHeartOut && (heart.TurnRoad || !heart.IsAutoMoveToTarget);
        // Just after a break: the fight is looked at every tenth of a second, and the body rests for longer.
        case Phase::Reassembled: return isBodyOut && puppet.HeartBloodNum() < PuppetBoss::MaxHeartBloodNum;
    }
    // Reached only by a value outside the enumerators, as each of those returns above.
    return false;
}

// One case of the suite: the phase to wait for, and whether a death or, if false, a pause strikes
// there.
struct Upset {
    Phase When;
    bool IsDeath;
};

class EveryPuppetPhase : public PuppetTest, public testing::WithParamInterface<Upset> {};

// A pause, or a death and a revive, at any step of the fight leaves it winnable.
TEST_P(EveryPuppetPhase, StaysWinnableAfterAPauseOrARevive) {
    const auto puppet = Meet();
    const Upset upset = GetParam();
    // Autoplay advances in slices of 0.1 s so that a short phase isn't skipped. 600 slices give up
    // after about a minute of play.
    for (int tries = 0; !IsIn(*puppet, upset.When) && tries < 600; ++tries) Run("autoplay 0.1");
    ASSERT_TRUE(IsIn(*puppet, upset.When));

    if (upset.IsDeath) {
        // One heart left and no immortality make the single forced hurt a death. The script then
        // revives the role, waits for its blood to return, and restores immortality for the rest
        // of the fight.
        Run("set immortal off\nset stars 50\nset blood 1");
        Game().HeartSystem->ForceMinusOneHurt();
        Run("wait 2\ntap RelifeByStarButton\nuntil /blood > 0 3\nset immortal on");
    } else {
        // The first Escape pauses the game, the second lets it go on.
        Run("key Escape\nwait 1\nkey Escape\nwait 0.5");
    }
    Run("autoplay 900 19\nexpect /level == 19");
    EXPECT_TRUE(Game().IsKilledFinalBoss);
}

// Six phases times two upsets make twelve cases. A new phase needs two rows here, a branch in IsIn
// and a name in NameOf.
const Upset Upsets[] = {
    {Phase::WaitingForSword, false}, {Phase::WaitingForSword, true}, {Phase::Walking, false},
    {Phase::Walking, true},          {Phase::ToTheCentre, false},    {Phase::ToTheCentre, true},
    {Phase::Broken, false},          {Phase::Broken, true},          {Phase::Returning, false},
    {Phase::Returning, true},        {Phase::Reassembled, false},    {Phase::Reassembled, true},
};

// Names are looked up by the enum's number, so their order must follow Phase. {Phase::Broken,
// true} has number 3 and becomes "BrokenDeath". GoogleTest wants these names unique within the
// suite.
std::string NameOf(const testing::TestParamInfo<Upset>& test) {
    constexpr const char* Names[] = {"WaitingForSword", "Walking", "ToTheCentre", "Broken", "Returning", "Reassembled"};
    return std::string(Names[int(test.param.When)]) + (test.param.IsDeath ? "Death" : "Pause");
}

INSTANTIATE_TEST_SUITE_P(Puppet, EveryPuppetPhase, testing::ValuesIn(Upsets), NameOf);

}  // namespace
}  // namespace Tessimar
