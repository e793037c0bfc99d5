// The role inside the real game: movement, contacts, hearts, combo, diamonds, skills, bombs and controls.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/save/settings_data.h"
#include "drive/options.h"
#include "items/item.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster.h"
#include "player/controls/action_button.h"
#include "player/controls/cross_ctrl.h"
#include "player/movement/attachments.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "player/roles/role_face.h"
#include "player/roles/skill.h"
#include "player/stats/combo_system.h"
#include "player/stats/heart_system.h"
#include "player/stats/money_system.h"
#include "support/fixed_room_test.h"
#include "world/rooms/tutorial_romes.h"

namespace Tessimar {
namespace {

using enum HeartState;
using testing::ElementsAre;

// Shared helpers for the tests below. Each one goes through Game() on every call instead of
// keeping a handle, so after a second StartInFixedRoom or a swapped NowRome it works on the
// current objects.
class PlayerTest : public FixedRoomTest {
protected:
    static MoveCtrl& Role() { return *Game().RoleSpeedSystem->MoveCtrl; }
    static HeartSystem& Hearts() { return *Game().HeartSystem; }
    static LastItemManager& Carried() { return *Game().LastItemManager; }
    static ComboSystem& Combo() { return *Game().ComboSystem; }
    // Row first, then column, as in the teleport and place lines of the scripts. Rows grow
    // upwards: pressing Up in row 5 leads to row 9.
    static Handle<Block> Cell(int y, int x) { return Game().NowRome->BlockAt({y, x}); }
    static std::string TextOf(const char* name) { return GameObject::Require(name)->Get<Text>()->Content(); }

    // Hands the item straight to the manager by its name in the game data, so a test needs neither
    // an item on the floor nor a walk to it.
    static void Carry(const std::string& item) {
        Carried().AddOneItem(Game().GameDataManager->GetJsonItemByName(item), true);
    }

    // The states in HeartList order, which is the bar from left to right, so a whole bar can be
    // compared in one expectation.
    static std::vector<HeartState> Bar() {
        std::vector<HeartState> states;
        for (const Heart& heart : Hearts().HeartList) states.push_back(heart.HeartState());
        return states;
    }

    // The default argument is evaluated at each call and so means the room of that moment. Pass a
    // room kept from earlier to look into one that is no longer current.
    static std::vector<std::string> FloorItems(Handle<Rome> rome = Game().NowRome) {
        std::vector<std::string> names;
        for (const Handle<Item>& item : rome->UnUseItemList) names.push_back(item->ItemName);
        return names;
    }

    // Compares x and y and leaves depth out. On failure the message gives the cell the role is
    // really on, row first.
    static void ExpectOnCentre(int y, int x) {
        EXPECT_LT(glm::distance(Vec2(Role().Object->Position()), Vec2(Cell(y, x)->Position())), 1e-4f)
            << "the role is on " << Role().GetNowPoint().Y << ", " << Role().GetNowPoint().X;
    }

    // One ball after another, back and forth between two neighbours.
    static void Chain(int balls) {
        // The next cell is chosen from LastBlock, not from i, so a second call carries on where
        // the first stopped: Chain(8) ends on (5, 6) and a following Chain(37) starts on (5, 5),
        // making one unbroken chain of 45.
        for (int i = 0; i < balls; ++i) Combo().AddBall(1, Combo().LastBlock == Cell(5, 5) ? Cell(5, 6) : Cell(5, 5));
    }

    // Each touch event gets its own step, so the game sees the press, two moves and the release
    // one after another. A drag from (360, 700) by (-30, 80) passes (345, 740) and ends at (330,
    // 780).
    void Drag(Vec2 from, Vec2 by) {
        Input::QueueTouch(0, TouchPhase::Began, from);
        Step();
        for (const float share : {0.5f, 1.0f}) {
            Input::QueueTouch(0, TouchPhase::Moved, from + by * share);
            Step();
        }
        Input::QueueTouch(0, TouchPhase::Ended, from + by);
        Step();
    }

    // The centre in screen coordinates, the same space that Input::QueueTouch takes, so the result
    // can be used directly as a touch position.
    static Vec2 OnScreen(const char* name) { return GameObject::Require(name)->Rect()->ScreenBounds().Center(); }
};

TEST_F(PlayerTest, KeepsItsHeadingUntilAWallAndTakesAnEarlyTurnAtTheNextOpening) {
    StartInFixedRoom();
    // One press with nothing held afterwards: the role has to run from its start in (5, 4) to the
    // wall past column 7 by itself.
    Run("key Right\nwait 2");
    ExpectOnCentre(5, 7);
    // Asked for between two walls, the turn has to wait for column 5.
    Run("key Left\nwait 0.35\nkey Up\nwait 3");
    ExpectOnCentre(9, 5);
}

TEST_F(PlayerTest, ReversesAtOnceAndGlidesToTheCentreWhenStopped) {
    StartInFixedRoom();
    Run("key Right\nwait 0.15");
    const float turnedAt = Role().Object->Position().x;
    Run("key Left");
    // The role is between two centres here. If the turn waited for the next centre, it would first
    // be carried further right than turnedAt.
    EXPECT_LT(Role().Object->Position().x, turnedAt + 0.001f);
    Game().RoleSpeedSystem->StopRoleMove();
    Wait(1);
    // Stopped between cells, the role still has to end on a centre, because it turns and rests by
    // cells.
    ExpectOnCentre(5, 4);
    EXPECT_EQ(Role().TargetDirection, Vec2(0));
}

TEST_F(PlayerTest, WalksOnFromExactlyTheEdgeOfACell) {
    StartInFixedRoom();
    // Half a pitch left of the centre of (5, 6) is its border with (5, 5). The extra 1e-6 keeps
    // the role just inside (5, 6), where rounding could most easily assign it to the wrong cell.
    Role().Object->SetX(Cell(5, 6)->Position().x - CellPitch / 2 + 1e-6f);
    // Both the present and the wanted heading are set by hand, so the run starts from this exact
    // spot without a key press.
    Role().NowDirectionNew = Role().TargetDirectionNew = MoveCtrl::DirectionLeftNew;
    Wait(3);
    ExpectOnCentre(5, 1);
}

TEST_F(PlayerTest, EatsBallsWithinReachEvenWhileHeld) {
    StartInFixedRoom();
    Carried().CanMove = false;
    // The reach lies between 0.275 and 0.285 from the ball's centre. The farther distance must
    // come first, since the blood count adds up: 0 eaten at 0.285, then 1 at 0.275.
    for (const auto& [distance, eaten] : {std::pair{0.285f, 0}, {0.275f, 1}}) {
        Role().Object->SetX(Cell(5, 3)->Position().x + distance);
        Step();
        EXPECT_EQ(Game().AllBloodCount(), eaten);
    }
}

TEST_F(PlayerTest, TellsARoomWithoutMonstersOfItsFirstStepOnce) {
    StartInFixedRoom();
    int told = 0;
    Game().NowRome->AfterRoleMovedDo.Add([&] { ++told; });
    Wait(0.5f);
    // Standing still must not count as a step, so the listener is checked once before the role
    // moves at all.
    EXPECT_EQ(told, 0);
    Run("key Right\nwait 1");
    EXPECT_EQ(told, 1);
}

TEST_F(PlayerTest, TheFirstSpeedTimerToEndRestoresTheNormalPace) {
    StartInFixedRoom();
    RoleSpeedSystem& speed = *Game().RoleSpeedSystem;
    Role().Poison(3);
    // Poison and speed-up each set the pace from DefaultSpeed and do not add up: first
    // DefaultSpeed - 0.2, then DefaultSpeed + 0.2, not the default that a sum would give.
    EXPECT_FLOAT_EQ(Role().Speed, speed.DefaultSpeed - 0.2f);
    Wait(1);
    speed.SpeedUp();
    EXPECT_FLOAT_EQ(Role().Speed, speed.DefaultSpeed + 0.2f);
    EXPECT_TRUE(Role().GeTrailRenderer()->Enabled());
    // Now 1 + 2.1 = 3.1 seconds have passed since the poison, so its three-second timer has run
    // out. It resets the pace and the trail although the speed-up began just 2.1 seconds ago.
    Wait(2.1f);
    EXPECT_EQ(Role().Speed, speed.DefaultSpeed);
    EXPECT_FALSE(Role().GeTrailRenderer()->Enabled());
    EXPECT_FALSE(Role().Object->Child("mestState"));
}

TEST_F(PlayerTest, OverlappingFreezesThawOneStageAtATime) {
    StartInFixedRoom();
    Role().Frozen(3);
    // Right is pressed while the role is frozen. The press is remembered: the role stays on (5, 4)
    // until the last stage has thawed and then runs to (5, 7).
    Run("key Right\nwait 1");
    Role().Frozen(3);
    EXPECT_EQ(Role().Animator->State(), "snowBall2");
    // The first freeze ends at 3 seconds and the second at 4. At 1 + 2.2 = 3.2 one stage is gone
    // and one still holds the role.
    Wait(2.2f);
    EXPECT_EQ(Role().Animator->State(), "snowBall1");
    ExpectOnCentre(5, 4);
    Wait(3);
    EXPECT_EQ(Role().Animator->State(), "idle");
    ExpectOnCentre(5, 7);
}

TEST_F(PlayerTest, ConfusionSwapsTheControlsUntilTheLastOneEnds) {
    StartInFixedRoom();
    Role().Mess(1);
    Role().Mess(3);
    // At 1.1 seconds the shorter confusion has ended and the longer one must still hold. State
    // keeps the key as pressed, Left, while the swap shows in the movement: the role ends at the
    // right wall, on (5, 7).
    Run("wait 1.1\nkey Left down\nstep 2");
    EXPECT_EQ(MoveCtrl::State, MoveState::Left);
    Run("key Left up\nwait 2");
    ExpectOnCentre(5, 7);
    EXPECT_FALSE(Carried().isMess);
}

TEST_F(PlayerTest, ContactsHurtByTagUnlessSomethingProtects) {
    StartInFixedRoom();
    // Each row gives a tag, the protection the role has and the blood it must lose. Flying helps
    // against thornUp but not against puppetLimbs or dragonFire, and snailMucus touches without
    // hurting.
    const struct {
        const char* Tag;
        bool IsFlying, HasShield;
        int Loss;
    } cases[] = {
        {"snake", false, false, 1},      {"snake", false, true, 0},       {"puppetLimbs", true, false, 1},
        {"thornUp", false, false, 1},    {"thornUp", true, false, 0},     {"dragonFire", true, false, 1},
        {"flowerPart", false, false, 1}, {"snailMucus", false, false, 0}, {"Untagged", false, false, 0},
    };
    for (const auto& c : cases) {
        Run("set blood 3");
        // A hit in the row before leaves the role safe for a while. Without this reset the next
        // row would lose nothing, whatever its tag.
        Hearts().isHurt = false;
        Carried().isFlying = c.IsFlying;
        Carried().IsHaveShield = c.HasShield;
        // The object is created on the role itself, so its small collider touches the role without
        // any movement.
        const ObjectRef thing = GameObject::Create("thing", Role().Object);
        thing->SetTag(c.Tag);
        thing->Add<CircleCollider>(0.1f);
        // Several steps give the contact time to be noticed. The object then goes before the next
        // row, or it would hurt there as well.
        Step(6);
        thing->Destroy();
        EXPECT_EQ(Hearts().GetBloodNum(), 3 - c.Loss) << c.Tag;
    }
}

TEST_F(PlayerTest, SteppingOffTheExitCancelsTheCountdown) {
    StartInFixedRoom();
    Run("teleport 5 6");
    Game().NowRome->GetMap()->PlaceExit();
    // Still on level 2 three seconds after turning away, so the countdown did not run on without
    // the role. The last leg shows that the exit works again when the role comes back to it.
    Run("key Left\nwait 1\nkey Right\nwait 3\nexpect /level == 2");
    Run("key Left\nuntil /level == 3 4");
}

TEST_F(PlayerTest, HalvesAreLostFromTheRightAndHealedFromTheLeft) {
    StartInFixedRoom("Ghost");
    Hearts().ForceMinusOneHurt();
    Hearts().BreakFullHeart();
    Hearts().ForceMinusOneHurt();
    // The hearts at the end of the list empty first. Healing then completes the half heart before
    // it touches the empty one: TwoHalf, OneHalf, Empty becomes TwoHalf, TwoHalf, Empty.
    EXPECT_THAT(Bar(), ElementsAre(TwoHalf, OneHalf, Empty));
    Hearts().AddOneblood();
    EXPECT_THAT(Bar(), ElementsAre(TwoHalf, TwoHalf, Empty));
    Hearts().MinusBloodOnleLeaveOne();
    EXPECT_THAT(Bar(), ElementsAre(OneHalf, Empty, Empty));
    for (int i = 0; i < 12; ++i) Hearts().AddEmptyBloodBar();
    // Three hearts and twelve more would be fifteen, but the bar stops at ten.
    EXPECT_EQ(Bar().size(), 10u);
}

TEST_F(PlayerTest, AHitGivesThreeSafeSecondsButABalloonNone) {
    StartInFixedRoom("Ghost");
    Carried().SetBalloonNum(1);
    // The balloon takes the first hit and blood stays at 3. The second hit comes at once and costs
    // one, so losing a balloon gives no safe time, while losing blood starts the three seconds.
    Run("hurt\nexpect /blood == 3\nhurt\nexpect /blood == 2\nwait 2.8");
    Carried().SetBalloonNum(1);
    // At 2.8 seconds the role is still safe, and an ordinary hit does not even burst the new
    // balloon. The forced hit ignores the safe time and does burst it.
    Hearts().MinusOneBlood();
    EXPECT_EQ(Carried().BalloonNum(), 1);
    Hearts().ForceMinusOneHurt();
    EXPECT_EQ(Carried().BalloonNum(), 0);
    // 2.8 + 0.3 = 3.1 seconds after the loss of blood, the next ordinary hit counts again. It also
    // shows that the balloon burst a moment ago did not renew the safe time.
    Run("wait 0.3\nexpect /blood == 2");
    Hearts().MinusOneBlood();
    EXPECT_EQ(Hearts().GetBloodNum(), 1);
}

TEST_F(PlayerTest, LifeItemsActOneAtATimeInTheirOrder) {
    StartInFixedRoom("LockMan");
    // The items are carried in a different order from the one they act in, so the order of picking
    // up cannot decide the result.
    for (const char* item : {"fungus", "cross", "scareMask"}) Carry(item);
    Run("place monster fish 9 7\nset blood 2");
    Hearts().ForceMinusOneHurt();
    // The first hit clears the room of its fish and the second brings the blood to 5. Afterwards
    // fungus alone is left, so each of the other two was used up by acting.
    EXPECT_TRUE(Game().NowRome->MonstersBehaviour->MonstersAliveList.empty());
    Hearts().ForceMinusOneHurt();
    EXPECT_EQ(Hearts().GetBloodNum(), 5);
    EXPECT_THAT(Carried().AllItemList, ElementsAre("fungus"));
    // Five hits use up the five blood. The last one calls on fungus, which brings back 3 and keeps
    // the role out of the tomb.
    for (int i = 0; i < 5; ++i) Hearts().ForceMinusOneHurt();
    EXPECT_EQ(Hearts().GetBloodNum(), 3);
    EXPECT_FALSE(Role().IsInTomb);
}

TEST_F(PlayerTest, ADeadRoleNeitherDiesAgainNorHealsNorStaysFaded) {
    StartInFixedRoom("Ghost");
    Run("set diamonds 9\nset stars 50\nkey Space");
    // An assertion, because the check after the revival would prove nothing if the fade had never
    // begun.
    ASSERT_TRUE(Carried().IsFadeIn);
    // Switched off by hand so that the last line can show that the revival switches it on again.
    Role().isOpenDamageForFlowerPart = false;
    Hearts().ForceToDie();
    Hearts().ForceToDie();
    Hearts().AddOneblood();
    Run("expect /blood == 0\nwait 1.5\ntap RelifeByStarButton\nuntil /blood == 3 3\nstep 2");
    // Two deaths were ordered but one revival was bought. A tomb still standing here would mean
    // that the second death had been carried out too.
    EXPECT_FALSE(GameObject::Find("tomb"));
    EXPECT_FALSE(Carried().IsFadeIn);
    EXPECT_TRUE(Role().isOpenDamageForFlowerPart);
}

TEST_F(PlayerTest, ARunEndsAndPaysOnce) {
    StartInFixedRoom();
    Run("set stars 0\nset balls 50");
    // The end of the run is asked for twice, confirmed twice and followed by a death. Fifty balls
    // are worth one star, so a second payment would show as 2 stars.
    Hearts().AddGameOver(true);
    Hearts().AddGameOver(true);
    Wait(1);
    const Handle<Button> confirm = GameObject::Require("ConfirmGameOver")->Get<Button>();
    confirm->OnClick.Raise();
    confirm->OnClick.Raise();
    Hearts().ForceToDie();
    Run("wait 3\nexpect /stars == 1");
    EXPECT_FALSE(GameObject::Find("tomb"));
    EXPECT_EQ(Game().Progress().CompleteGameTimeForRateApp, 1);
}

TEST_F(PlayerTest, AChainSurvivesOnlyNeighboursAndItsOwnLastCell) {
    StartInFixedRoom();
    // Three balls leave LastBlock on (5, 5), from which the cells below are measured.
    Chain(3);
    // An empty step on the last cell itself keeps the chain, and so does one with 0 on the
    // diagonal neighbour (6, 4). Neither adds to the count: 3 from Chain and one each for the
    // balls on (6, 5) and (7, 5) make 5.
    Combo().AddEmpty(1, Combo().LastBlock);
    Combo().AddEmpty(0, Cell(6, 4));
    Combo().AddBall(0, Cell(6, 5));
    Combo().AddBall(2, Cell(7, 5));
    EXPECT_EQ(Combo().MainCount(), 5);
    // (1, 1) is no neighbour of (7, 5), so the chain starts again with this ball as its first.
    Combo().AddBall(1, Cell(1, 1));
    EXPECT_EQ(Combo().MainCount(), 1);
    // Unlike the empty steps above, this one is on a neighbour and has 1 as its first argument,
    // and that ends the chain.
    Combo().AddEmpty(1, Cell(2, 1));
    EXPECT_EQ(Combo().MainCount(), 0);
}

TEST_F(PlayerTest, EachCycleDropsABombAndAnItemAndTheThirdEndsTheChain) {
    StartInFixedRoom();
    Carried().CanMove = false;
    Chain(8);
    Wait(1);
    // Eight balls are enough for the first cycle's bomb but not yet for its item.
    EXPECT_THAT(FloorItems(), ElementsAre("oneBomb"));
    // 8 + 37 = 45 balls make three cycles of fifteen. Each drops a bomb and an item, so six things
    // lie on the floor, and the end of the third sets the count back to 0.
    Chain(37);
    Wait(1);
    EXPECT_EQ(FloorItems().size(), 6u);
    EXPECT_EQ(Combo().MainCount(), 0);
}

TEST_F(PlayerTest, ARewardLandsInTheRoomItSetOutIn) {
    StartInFixedRoom();
    const Handle<Rome> first = Game().NowRome;
    Chain(8);
    // The room is swapped while the reward is still on its way. The bomb has to land in the room
    // it started from, and the handle kept in first is what lets the test look there.
    Game().NowRome = MakeForScene<T2Rome>();
    Wait(1);
    EXPECT_THAT(FloorItems(first), ElementsAre("oneBomb"));
    EXPECT_TRUE(FloorItems().empty());
}

TEST_F(PlayerTest, DiamondsStopAtZeroAndTheBlackCardFixesThem) {
    StartInFixedRoom();
    MoneySystem& money = *Game().MoneySystem;
    money.SetMoneyNum(12);
    money.ChangeNum(3);
    // The text shows the amount before the change and the change itself, while the total is
    // already 15. Taking 20 from it would give -5, which is held at 0.
    EXPECT_EQ(money.FloatingText->Content(), "<sprite=hud_diamond>12+3");
    money.ChangeNum(-20);
    EXPECT_EQ(TextOf("DiamondNumText"), "0");
    Carry("blackCard");
    money.ChangeNum(-10);
    Wait(0.6f);
    // The card covers the real amount with 999 and the loss of 10 has no effect. Once the card is
    // gone, the 0 from before it shows again.
    EXPECT_EQ(money.MoneyNum(), 999);
    EXPECT_EQ(money.FloatingText->Content(), "<sprite=hud_diamond><sprite=hud_infinity>");
    Carried().DelOneItem("blackCard");
    EXPECT_EQ(money.MoneyNum(), 0);
}

TEST_F(PlayerTest, EveryRoleCastsItsSkillForExactlyItsPrice) {
    // Each role is paired with a check for the visible result of its skill. The checks are
    // functions because they must read the game at two moments: after a refused cast and after a
    // paid one.
    const std::pair<const char*, std::function<bool()>> effects[] = {
        {"Angel", [] { return Carried().isFlying && Role().Animator->Controller() == "RoleFace/Angel/FlyCtrl"; }},
        {"Balloon", [] { return Carried().BalloonNum() == 1; }},
        {"LockMan", [] { return FloorItems() == std::vector<std::string>{"keyRandom"}; }},
        {"Eye", [] { return Carried().IsHaveProphetEye; }},
        {"Bomber", [] { return Carried().IsHaveC3H5N3O9; }},
        {"Tooth", [] { return bool(GameObject::Find("Item/_Prefab/saw")); }},
        {"Seller", [] { return Game().BoomberNum() == 1; }},
        {"Ghost", [] { return Carried().IsFadeIn; }},
    };
    for (const auto& [role, hasActed] : effects) {
        SCOPED_TRACE(role);
        StartInFixedRoom(role);
        const int price = Game().FirstSkill->UseDiamondNum;
        // A role whose skill is free has no amount that falls short, so the refusal is tested just
        // for prices above 0. One diamond too few must leave the diamonds untouched and show a
        // text ending in, for a price of 5, 4/5.
        if (price > 0) {
            Run(fmt::format("set diamonds {0}\ntap FirstSkillButton\nexpect /diamonds == {0}", price - 1));
            EXPECT_FALSE(hasActed());
            EXPECT_THAT(TextOf("Font/moreDiamondUiText"), testing::EndsWith(fmt::format(" {}/{}", price - 1, price)));
        }
        // With exactly the price in hand, 0 diamonds afterwards proves that the full price was
        // taken and taken once.
        Run(fmt::format("set diamonds {}\ntap FirstSkillButton\nexpect /diamonds == 0", price));
        EXPECT_TRUE(hasActed());
        EXPECT_THAT(Game().RoleSpriteRenderer->Sprite.Name(), testing::StartsWith(std::string("role_") + role));
        EXPECT_TRUE(HasTemplate("Girl/_Prefab/" + Game().NowRoleFace->GetGfId()));
    }
}

TEST_F(PlayerTest, TheSawBlocksCastingAndTheFadeOutlastsItsBlinking) {
    StartInFixedRoom("Tooth");
    // A cast costs 2. Of the two presses at the start one is refused because the saw is still out,
    // so 6 becomes 4. After 2.1 seconds the next cast goes through and leaves 2.
    Run("set diamonds 6\nkey Space\nkey Space\nexpect /diamonds == 4\nwait 2.1\nkey Space\nexpect /diamonds == 2");
    StartInFixedRoom("Ghost");
    // At 9.6 seconds the fade still turns the hit away and blood stays at 3. At 10 seconds it no
    // longer does.
    Run("set diamonds 4\nkey Space\nwait 9.6\nhurt\nexpect /blood == 3\nwait 0.4\nhurt\nexpect /blood == 2");
}

TEST_F(PlayerTest, ABookJoinsTheSwitchButton) {
    StartInFixedRoom("Seller");
    // With a single skill there is nothing to switch to, so the button is hidden by a scale of 0.
    EXPECT_EQ(GameObject::Require("SwitchSkillButton")->LocalScale().x, 0);
    // The role picks up the book on its way right. The new skill is then the chosen one, so the
    // first press of Space gives a balloon; after the switch Space gives the role's own bomb. Both
    // casts together cost 6 of the 20 diamonds.
    Run("place item bookBalloon 5 5\nwait 1\nkey Right\nwait 3\nset diamonds 20\nkey Space");
    EXPECT_EQ(Carried().BalloonNum(), 1);
    Run("tap SwitchSkillButton\nwait 0.4\nkey Space\nexpect /bombs == 1\nexpect /diamonds == 14");
}

TEST_F(PlayerTest, ABombBreaksInnerWallsInReachAndKillsAlongItsRays) {
    StartInFixedRoom();
    const int blood = Hearts().GetBloodNum();
    Run("teleport 3 1\nplace monster fish 4 1\nplace monster fish 1 1\nset bombs 1\ntap BoomberButton\nwait 1.4");
    // The bomb goes off between 1.4 and 1.9 seconds after the tap, so the wall has to stand here
    // and be gone after the next wait.
    EXPECT_FALSE(Cell(3, 2)->IsEnterable());
    Run("wait 0.5\nexpect /kills == 1\nexpect /bombs == 0");
    EXPECT_EQ(Hearts().GetBloodNum(), blood) << "the role's own bomb spares it";
    // From the bomb on (3, 1), the inner wall beside it opens. The outer wall on (3, 0) stands
    // although it is just as near, and (2, 2) stands because it lies diagonally.
    EXPECT_TRUE(Cell(3, 2)->IsEnterable());
    EXPECT_FALSE(Cell(3, 0)->IsEnterable());
    EXPECT_FALSE(Cell(2, 2)->IsEnterable());
    Run("tap BoomberButton");
    EXPECT_FALSE(GameObject::Find("BoomberGameObject"));
    EXPECT_EQ(TextOf("Font/moreDiamondUiText"), Localization::Translate("no_bomb"));
}

// A counter's notice reads across the middle of the screen, under the counter that it is for, whichever that is.
TEST_F(PlayerTest, CounterNoticesSinkThroughTheMiddleUnderTheirCounter) {
    StartInFixedRoom();
    // The driver answers with the object as JSON. Its screen entry is x, y, width and height with
    // y growing downwards, so y plus height is the lower edge.
    const auto box = [this](const std::string& name) { return nlohmann::json::parse(Run("object " + name))["screen"]; };
    for (const auto& [press, counter] :
         {std::pair{"set diamonds 0\nkey Space", "DiamondImage"}, {"set bombs 0\nkey X", "BombPng"}}) {
        SCOPED_TRACE(counter);
        Run(std::string(press) + "\nwait 0.5");
        const auto notice = box("Font/moreDiamondUiText"), picture = box(counter);
        EXPECT_NEAR(notice[0].get<float>() + notice[2].get<float>() / 2, Device::ScreenSize().x / 2, 1);
        EXPECT_GE(notice[1].get<float>(), picture[1].get<float>() + picture[3].get<float>());
        Run("wait 1");
        EXPECT_FALSE(GameObject::Find("Font/moreDiamondUiText")) << "each notice goes once it has sunk";
    }
}

// Two notices at once keep apart from each other and from the room's sign, all the way down.
TEST_F(PlayerTest, CounterNoticesShownTogetherKeepApartAndClearOfTheSign) {
    StartInFixedRoom();
    const auto sign = GameObject::Require(fmt::format("tutorial_goal_{}", Game().LevelNum()));
    const Vec2 half = sign->Get<SpriteRenderer>()->DrawnSize / 2.0f;
    // The drawn size is local to the sprite. It is laid around the centre, moved into the world
    // with the sign's own transform and then projected, so that it can be compared with the
    // notices in screen coordinates.
    const Bounds world = sign->WorldTransform().Apply(Bounds{-half, half});
    const Bounds board{Camera::Main()->WorldToScreen(world.Min), Camera::Main()->WorldToScreen(world.Max)};
    Run("set diamonds 0\nset bombs 0\nkey Space\nkey X");
    for (int frame = 0; frame < 50; ++frame) {
        std::vector<Bounds> notices;
        // Both notices have the same name, so a search by name could not tell them apart. The text
        // components are gone through instead.
        for (const auto& text : FindComponents<Text>())
            if (text->Object->Name() == "Font/moreDiamondUiText")
                notices.push_back(text->Object->Rect()->ScreenBounds());
        // An assertion, because the next line reads both entries and must not run with fewer than
        // two.
        ASSERT_EQ(notices.size(), 2u) << "frame " << frame;
        EXPECT_FALSE(notices[0].Overlap(notices[1])) << "frame " << frame;
        for (const Bounds& notice : notices) EXPECT_FALSE(notice.Overlap(board)) << "frame " << frame;
        Step();
    }
}

// Pushing off the grid has the cell under the role checked every frame. A bomb that the full role must leave lying is
// told of once, however long the role stays on it.
TEST_F(PlayerTest, AFlyerPastTheEdgeIsToldOnceThatItsBombsAreFull) {
    StartInFixedRoom();
    Run("place item wing 5 5\nwait 1\nkey Right\nwait 3");
    ASSERT_TRUE(Carried().isFlying);
    // The wing lets the role leave the grid: (5, 8) is one column past the wall that stops a
    // walking role on (5, 7). These assertions make sure the test starts from that state.
    ASSERT_EQ(Role().GetNowPoint(), Point(5, 8));
    ASSERT_TRUE(Role().ReEnterSiwtch);

    // The role carries as many bombs as its face allows, so the one on (5, 6) cannot be picked up.
    // It is placed on the way back to be met while the repeated check is on.
    Run(fmt::format("set bombs {}\nplace item oneBomb 5 6\nwait 1\nkey Left", Game().NowRoleFace->MaxBombNum));
    while (Role().GetNowPoint() != Point(5, 6)) Step();
    Game().RoleSpeedSystem->StopRoleMove();
    Wait(0.5f);
    // Counts the active notices whose text is the full-bombs message; each match adds 1. Half a
    // second on the cell means many frames, so a message per frame would give far more than one.
    int notices = 0;
    for (const ObjectRef& notice : Game().DynamicCavasGameObject->Children())
        notices += notice->IsActive() && notice->Get<Text>()->Content() == Localization::Translate("bomb_full");
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(FloorItems(), std::vector<std::string>{"oneBomb"});
}

TEST_F(PlayerTest, BombItemsWidenDoubleAndProlongTheBlast) {
    StartInFixedRoom("Bomber");
    Carry("extraPower");
    Carry("bluePill");
    // The fish appears 3.3 seconds after the bomb was laid and dies within 0.1, so the fire is
    // still burning then.
    Run("set bombs 2\nkey X\nwait 3.3\nplace monster fish 5 6\nwait 0.1\nexpect /kills == 1");
    // From the bomb on (5, 4), these walls lie two cells away, two straight and two diagonally.
    // The blast therefore covers a square, and (8, 4), three cells away, is outside it.
    for (const Point broken : {Point(7, 4), Point(3, 4), Point(7, 2), Point(3, 6)})
        EXPECT_TRUE(Game().NowRome->BlockAt(broken)->IsEnterable());
    EXPECT_FALSE(Cell(8, 4)->IsEnterable());
    Carry("doubleBomb");
    // One of the two bombs is left. Laying a double one costs that one bomb, not two.
    Run("key X\nexpect /bombs == 0");
    const Vec2 gap = glm::abs(Vec2(GameObject::Require("fireBoomber")->Position() - Role().Object->Position()));
    // The larger of the two distances is one pitch, so the bomb lies on a cell next to the role,
    // be it straight or diagonal.
    EXPECT_NEAR(std::max(gap.x, gap.y), CellPitch, 1e-4f);
}

TEST_F(PlayerTest, ThePadSteersByBearing) {
    StartInFixedRoom();
    // The longer side of the offset decides: (40, 39) is Right and (40, 41) is Up. The finger
    // steers up to 300 from the centre; at 301 the pad falls back to Ready.
    const std::pair<Vec2, MoveState> cases[] = {
        {{40, 39}, MoveState::Right}, {{40, 41}, MoveState::Up},    {{-41, 40}, MoveState::Left},
        {{5, -60}, MoveState::Down},  {{299, 0}, MoveState::Right}, {{301, 0}, MoveState::Ready},
    };
    const Vec2 centre = OnScreen("TouchCtrl");
    // One finger stays down through all cases, so each change of direction comes from moving and
    // not from a new touch.
    Input::QueueTouch(0, TouchPhase::Began, centre - Vec2(60, 0));
    for (const auto& [offset, direction] : cases) {
        Input::QueueTouch(0, TouchPhase::Moved, centre + offset);
        Step(2);
        EXPECT_EQ(Game().CrossCtrl->Direction(), direction) << offset.x << ", " << offset.y;
    }
}

TEST_F(PlayerTest, TheOtherTwoSchemesSteerAndAreSaved) {
    StartInFixedRoom();
    Run("tap PauseButton\nwait 0.6\ntap TwoHandCtrlDownButton\ntap Play\nwait 0.6\ntap RightButton\nwait 2");
    ExpectOnCentre(5, 7);
    Run("tap PauseButton\nwait 0.6\ntap SlideCtrlDownButton\ntap Play\nwait 0.6");
    // The drag is 80 up and 30 to the left. The longer part wins and sends the role up from (5, 7)
    // to (9, 7).
    Drag({360, 700}, {-30, 80});
    Wait(2);
    ExpectOnCentre(9, 7);
    EXPECT_THAT(Run("save GS"), testing::HasSubstr("\"CtrlModeIndex\":2"));
}

// A press that would be refused shows on the whole button, its plate as well as its picture.
TEST_F(PlayerTest, TheBombAndSkillButtonsFadeWholeWhileTheyWouldBeRefused) {
    // Ties a button's plate and picture to a function that sets its counter to a given number.
    // Bombs can just be changed by a difference, so that function subtracts what the role already
    // has.
    StartInFixedRoom();
    struct Case {
        const char *plate, *picture;
        std::function<void(int)> give;
    };
    const Case buttons[] = {
        {"BoomberButtonImage", "BoomberButton", [](int bombs) { Game().ChangeBoom(bombs - Game().BoomberNum()); }},
        {"FirstSkillButtonImage", "FirstSkillButton", [](int diamonds) { Game().MoneySystem->SetMoneyNum(diamonds); }},
    };
    for (const Case& button : buttons) {
        SCOPED_TRACE(button.plate);
        const auto alphaOf = [](const char* name) { return GameObject::Require(name)->Get<Image>()->Tint.a; };
        button.give(0);
        EXPECT_FLOAT_EQ(alphaOf(button.plate), 0.2f);
        EXPECT_FLOAT_EQ(alphaOf(button.picture), 0.2f);
        button.give(20);
        EXPECT_FLOAT_EQ(alphaOf(button.plate), 1);
        // The picture is slightly see-through even when the button can be used, so 0.8 and not 1
        // is its normal look.
        EXPECT_FLOAT_EQ(alphaOf(button.picture), 0.8f);
    }
}

// The driver's shortcuts for the counters leave the buttons looking as the game would.
TEST_F(PlayerTest, SettingTheCountersRefreshesTheButtons) {
    StartInFixedRoom();
    const auto alphaOf = [](const char* name) { return GameObject::Require(name)->Get<Image>()->Tint.a; };
    // Going from 0 to 20 and back to 0 checks that the look is refreshed in both directions.
    for (const int count : {0, 20, 0}) {
        SCOPED_TRACE(count);
        Run(fmt::format("set bombs {}\nset diamonds {}", std::min(count, 2), count));
        EXPECT_FLOAT_EQ(alphaOf("BoomberButtonImage"), count > 0 ? 1 : RefusedAlpha);
        EXPECT_FLOAT_EQ(alphaOf("FirstSkillButtonImage"), count > 0 ? 1 : RefusedAlpha);
    }
}

TEST_F(PlayerTest, ControlsAreDraggedBelowTheLineScaledAndReset) {
    StartInFixedRoom();
    const ObjectRef bomb = GameObject::Require("BoomberButtonImage");
    const Vec2 shipped = bomb->Rect()->AnchoredPosition();
    Run("tap PauseButton\nwait 0.6\ntap CtrlSettingButton\nwait 0.4");
    // 900 upwards is far more than the area allows. The button has to stop with its upper edge on
    // the limit line, while the 40 to the left is taken in full.
    Drag(OnScreen("CtrlSetBoomber"), {-40, 900});
    EXPECT_NEAR(GameObject::Require("CtrlSetBoomber")->Rect()->ScreenBounds().Max.y, OnScreen("CtrlAreaLimitLine").y,
                0.1);
    Run("tap MinusSliderButton");
    // Until the panel is saved, the changes stay on the panel's own copy and the real button does
    // not move.
    EXPECT_EQ(bomb->Rect()->AnchoredPosition(), shipped);
    Run("tap ExitAndSaveCtrlSetting\nwait 0.4");
    // The 40 screen pixels of the drag are 20 units of the button's anchored position. One tap on
    // minus takes 0.1 off the scale.
    EXPECT_NEAR(bomb->Rect()->AnchoredPosition().x, shipped.x - 20, 0.01);
    EXPECT_FLOAT_EQ(bomb->LocalScale().x, 0.9f);

    // The back key takes the panel away along with the pause, and leaves what it found: neither the reset nor the
    // scheme chosen on it reaches the controls, the settings or the file.
    const int scheme = Game().Settings().CtrlModeIndex;
    // Held by value, so it still has the old numbers after the panel has been used. Entry 5 of a
    // layout belongs to the bomb button.
    const std::vector<CtrlData> saved = SavedControlLayout(scheme);
    Run("tap CtrlSettingButton\nwait 0.4\ntap CtrlSettingResetButton\ntap SlideCtrlButton\nkey Escape\nwait 0.6");
    EXPECT_NEAR(bomb->Rect()->AnchoredPosition().x, shipped.x - 20, 0.01);
    EXPECT_EQ(Game().Settings().CtrlModeIndex, scheme);
    EXPECT_EQ(Game().CrossCtrl->CtrlModeIndex, scheme);
    EXPECT_EQ(SavedControlLayout(scheme)[5].X, saved[5].X);
    EXPECT_THAT(Run("save GS"), testing::HasSubstr(fmt::format("\"CtrlModeIndex\":{}", scheme)));
    EXPECT_EQ(GameObject::Require("CtrlSettingPanel")->LocalScale().x, 0);

    // A reset that is saved puts the controls back where they shipped, at their shipped size.
    Run("key Escape\nwait 0.6\ntap CtrlSettingButton\nwait 0.4\ntap CtrlSettingResetButton\n"
        "tap ExitAndSaveCtrlSetting\nwait 0.4");
    EXPECT_EQ(bomb->Rect()->AnchoredPosition(), shipped);
    EXPECT_FLOAT_EQ(bomb->LocalScale().x, DefaultControlLayout(scheme)[5].Scale);
    EXPECT_EQ(SavedControlLayout(scheme)[5].X, DefaultControlLayout(scheme)[5].X);
}

// The panel lies over the lower half of the screen: the pause window makes way for the room above it.
TEST_F(PlayerTest, ArrangingHidesThePauseWindowAndAResetPutsTheSliderAtTheResetSize) {
    StartInFixedRoom();
    const ObjectRef window = GameObject::Require("PauseWindow");
    const auto slider = GameObject::Require("ScaleSlider")->Get<Slider>();
    Run("tap PauseButton\nwait 0.6\ntap CtrlSettingButton\nwait 0.4");
    EXPECT_FALSE(window->IsActive());

    const float shipped = DefaultControlLayout(Game().Settings().CtrlModeIndex)[5].Scale;
    // The tap on the bomb selects what the slider acts on. Each tap on plus adds 0.1, so two give
    // shipped + 0.2.
    Run("tap CtrlSetBoomber\ntap AddSliderButton\ntap AddSliderButton");
    EXPECT_NEAR(slider->Value(), shipped + 0.2f, 1e-4f);
    Run("tap CtrlSettingResetButton");
    // The reset has to move the slider as well as the button, or the next tap would start from the
    // old size.
    EXPECT_NEAR(slider->Value(), shipped, 1e-4f);
    EXPECT_NEAR(GameObject::Require("CtrlSetBoomber")->LocalScale().x, shipped, 1e-4f);

    Run("tap ExitAndSaveCtrlSetting\nwait 0.4");
    EXPECT_TRUE(window->IsActive());
    Run("tap Play");
}

// Placing the controls by the settings must not bring back those that the first tutorial room has yet to introduce.
TEST_F(PlayerTest, ArrangingInTheFirstTutorialRoomKeepsItsHiddenControlsHidden) {
    Run("until /scene == Menu\ntap BeginButton\nuntil /scene == Home\nwait 7\ntap TutorialButton\nwait 6\n"
        "tap TutorialButton\nuntil /scene == Game\nwait 1\ntap ConfirmButton\nwait 3");
    const ObjectRef bomb = GameObject::Require("BoomberButtonImage"),
                    skill = GameObject::Require("FirstSkillButtonImage");
    // The two ways of placing the controls again: saving the panel, and choosing another scheme in
    // the pause window.
    for (const char* arrange :
         {"tap CtrlSettingButton\nwait 0.4\ntap ExitAndSaveCtrlSetting", "tap TwoHandCtrlDownButton"}) {
        SCOPED_TRACE(arrange);
        Run(fmt::format("tap PauseButton\nwait 0.6\n{}\nwait 0.4\ntap Play\nwait 1", arrange));
        // Hidden here means a scale of 0, which placing by the settings could overwrite. The check
        // on CrossCtrl shows that controls already introduced do stay visible.
        EXPECT_EQ(bomb->LocalScale().x, 0);
        EXPECT_EQ(skill->LocalScale().x, 0);
        EXPECT_GT(GameObject::Require("CrossCtrl")->LocalScale().x, 0);
    }
}

// Outside the tutorial nothing is hidden, so placing the controls anew on the first levels of a run hides nothing.
TEST_F(PlayerTest, ArrangingInARunKeepsEveryControlShown) {
    const char* pieces[] = {"BoomberButtonImage", "FirstSkillButtonImage", "CrossCtrl", "DiamondNumText",
                            "DiamondImage",       "BombNumText",           "BombPng",   "BloodBallNumText"};
    for (const int level : {1, 2, 3}) {
        const char* arrangements[] = {"tap TwoHandCtrlDownButton",
                                      "tap CtrlSettingButton\nwait 0.4\ntap ExitAndSaveCtrlSetting\nwait 0.4"};
        for (const char* arrange : arrangements) {
            SCOPED_TRACE(fmt::format("level {}: {}", level, arrange));
            // Each round starts its level afresh, so nothing hidden by one arrangement carries
            // over into the next.
            Run(fmt::format("start {}\nset bombs 2\nkey Escape\nwait 0.6\n{}\nkey Escape\nwait 0.6", level, arrange));
            for (const char* piece : pieces) EXPECT_GT(GameObject::Require(piece)->LocalScale().x, 0) << piece;
            // Being shown is not enough: laying a bomb, 2 down to 1, proves that play goes on
            // after the pause.
            Run("key X");
            EXPECT_EQ(Game().BoomberNum(), 1);
        }
    }
}

// The same helpers on a tall, narrow window, where widths and heights are scaled differently
// enough for a mismatch to show.
class TallScreenTest : public PlayerTest {
protected:
    void Configure(Drive::Options& options) override { options.Launch.Window = {1080, 2400}; }
};

TEST_F(TallScreenTest, ArrangeIsAsLargeAsTheSchemeButtonsBesideIt) {
    StartInFixedRoom();
    Run("tap PauseButton\nwait 0.6");
    // Sizes are compared on the screen, after scaling, because that is where the buttons stand
    // side by side.
    const Vec2 arrange = GameObject::Require("CtrlSettingButton")->Rect()->ScreenBounds().Size();
    for (const char* scheme : {"OneHandCtrlDownButton", "TwoHandCtrlDownButton", "SlideCtrlDownButton"}) {
        const Vec2 size = GameObject::Require(scheme)->Rect()->ScreenBounds().Size();
        EXPECT_NEAR(arrange.x, size.x, 0.5f) << scheme;
        EXPECT_NEAR(arrange.y, size.y, 0.5f) << scheme;
    }
}

TEST_F(PlayerTest, DamagedLayoutsFallBackToTheShippedOnes) {
    Run("start 2");
    // Damages the settings in two ways, too few stored entries and a scheme number out of range.
    // Loading the scene again makes the game read them.
    Game().Settings().WholeModeCtrlData.resize(3);
    Game().Settings().CtrlModeIndex = 7;
    Scenes::Load("Game");
    Step(3);
    // The skill button is the last entry of a layout, hence back(). The result has to be the
    // one-hand layout.
    EXPECT_EQ(GameObject::Require("FirstSkillButtonImage")->Rect()->AnchoredPosition().x,
              DefaultControlLayout(ControlScheme::OneHand).back().X);
}

TEST_F(PlayerTest, ALineTrailRemembersItsTargetsLastPlaces) {
    const ObjectRef target = GameObject::Create("target"), ribbon = GameObject::Create("ribbon");
    const auto mesh = ribbon->Add<MeshRenderer>();
    const auto trail = ribbon->Add<TestLineTrail>();
    trail->TargeTransform = target;
    trail->PointNum = 3;
    Step();
    target->SetPosition({1.234f, -2, 0});
    Step(2);
    // The place 1.234 is kept as 1.24, so it is taken up to the next hundredth. Two steps after
    // the move still record the new place once.
    EXPECT_THAT(trail->PointArray, ElementsAre(Vec2(0), Vec2(1.24f, -2), Vec2(0)));
    EXPECT_EQ(mesh->Mesh.Triangles.size(), 18u);
    // The smallest x comes from the points at 0 and the smallest y from the moved one, so the
    // corner is a mix of different points.
    EXPECT_EQ(trail->BoundaryVector4.Min, Vec2(0, -2));
}

}  // namespace
}  // namespace Tessimar
