#include "core/save/game_data_manager.h"
#include "items/last_item_manager.h"
#include "monsters/bosses/poker.h"
#include "monsters/monster_fixture.h"
#include "player/stats/money_system.h"
#include "world/cells/doors.h"
#include "world/rooms/boss_rome.h"
#include "world/rooms/side/poker_rome.h"

namespace Tessimar {
namespace {

using Choice = PokerBoss::Choice;

constexpr float DealTime = 1.5f, ThinkTime = 1.7f, ShowTime = 1.7f, DyingTime = 3.3f;

class DuelTest : public MonsterFixture {
protected:
    // The hearts game of a boss room.
    Handle<PokerBoss> MeetInBossRoom() {
        Run("start boss=duel");
        return Room()->MonstersBehaviour->BossMonster.As<PokerBoss>();
    }

    // The money game, in a poker room built above a store.
    Handle<PokerBoss> MeetInPokerRoom(int sellerBank, int diamonds) {
        Run("start door=store");
        Game().SellManMoneyNum = sellerBank;
        Run(fmt::format("set diamonds {}", diamonds));
        const auto room = MakeForScene<PokerRome>(Room()->DoorOfStoreBlock->Target());
        return room->pokerRomeMonster->PokerBoss;
    }

    // What the run would build on its next boss level.
    static Handle<Rome> NextBossRoom() { return MakeForScene<BossRome>(); }

    // Deals, and fixes the cards before they are turned.
    static void Deal(PokerBoss& seller, int roleCard, int bossCard) {
        seller.Button2Func();
        seller.rolePokerNum = roleCard;
        seller.bossPokerNum = bossCard;
    }
};

TEST_F(DuelTest, TheSellerChallengesAnyBossLevelOnceHisBankIsSpent) {
    for (const int level : {6, 12, 18, 19}) {
        SCOPED_TRACE(level);
        Run(fmt::format("start {} boss=duel", level));
        const auto seller = Room()->MonstersBehaviour->BossMonster.As<PokerBoss>();
        ASSERT_TRUE(seller);
        EXPECT_FALSE(seller->isMoneyPet);
        EXPECT_EQ(seller->BossBankNum(), Blood());
        EXPECT_EQ(Game().BossList.back(), seller);
    }
    Game().IsSellerDie = true;
    EXPECT_FALSE(NextBossRoom()->MonstersBehaviour->BossMonster.As<PokerBoss>());
}

// A second press while the seller thinks, or after a fold, must not buy a second outcome or raise a settled stake.
TEST_F(DuelTest, PressesWaitForTheOutcomeButTheBackButtonDoesNot) {
    const auto seller = MeetInBossRoom();
    seller->PokerUiIn();
    const int bank = seller->BossBankNum();

    Deal(*seller, 9, 3);
    Wait(DealTime);
    ASSERT_EQ(seller->LeftChoice(), Choice::AddBet);
    seller->Button1Func();
    seller->Button3Func();
    EXPECT_TRUE(seller->AreButtonsHeld());
    seller->Button3Func();
    seller->Button1Func();
    EXPECT_EQ(seller->RolePotNum(), 2);
    GameObject::Require("PokerButton4")->Get<Button>()->OnClick.Raise();
    EXPECT_TRUE(Game().LastItemManager->CanMove);
    Wait(ThinkTime + 1);
    EXPECT_EQ(seller->BossBankNum(), bank - 1) << "the seller folded once, and paid his ante once";
    EXPECT_EQ(seller->UpChoice(), Choice::Begin);

    // The second round is his to open; with a 7 he bets, and a fold then costs the ante alone.
    Deal(*seller, 2, 7);
    Wait(DealTime + ThinkTime);
    ASSERT_EQ(seller->RightChoice(), Choice::Open);
    seller->Button2Func();
    seller->Button3Func();
    seller->Button1Func();
    Wait(1);
    EXPECT_EQ(seller->BossBankNum(), bank);
    EXPECT_EQ(seller->BossPotNum(), 0);
    EXPECT_EQ(seller->RolePotNum(), 0);
}

TEST_F(DuelTest, NoRoundAgainstADyingOrBrokeSellerOrWithoutBlood) {
    const std::function<void(PokerBoss&)> cases[] = {
        [](PokerBoss& seller) { seller.SetBossBankNum(0); },
        [](PokerBoss& seller) { seller.SetBossBankNum(-1); },
        [](PokerBoss& seller) { seller.Die(); },
        [](PokerBoss&) { Game().HeartSystem->ForceToDie(); },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto seller = MeetInBossRoom();
        cases[i](*seller);
        seller->Button2Func();
        EXPECT_EQ(seller->RolePotNum(), 0);
        EXPECT_EQ(seller->UpChoice(), Choice::Begin);
        EXPECT_FALSE(seller->isBeginRound);
    }
}

TEST_F(DuelTest, WinningTheLastHeartOfHisBankEndsTheSellerOnce) {
    const auto seller = MeetInBossRoom();
    seller->PokerUiIn();
    seller->SetBossBankNum(1);

    // His pot equals his bank, so even a 3 shows.
    Deal(*seller, 9, 3);
    Wait(DealTime);
    seller->Button1Func();
    seller->Button3Func();
    Wait(ThinkTime + ShowTime);
    EXPECT_TRUE(seller->IsDying());
    EXPECT_TRUE(Game().LastItemManager->CanMove) << "the panel has gone";
    seller->Die();
    Wait(1.5f);
    seller->Die();
    EXPECT_FALSE(HasExit());
    Wait(2 * DyingTime);

    EXPECT_TRUE(HasExit());
    EXPECT_TRUE(Game().IsSellerDie);
    EXPECT_FALSE(Game().GameDataManager->CheckAchievementLock("duWang"));
    EXPECT_EQ(Room()->MonstersBehaviour->MonstersDeadList.size(), 1u);
    EXPECT_EQ(Game().KillMonsterNum, 1);
    EXPECT_FALSE(GameObject::Find("pokerDesk"));
}

TEST_F(DuelTest, TheMoneyGameMovesDiamondsAndTheSellerKeepsWhatHeWins) {
    const auto seller = MeetInPokerRoom(20, 12);
    ASSERT_TRUE(seller->isMoneyPet);
    EXPECT_EQ(seller->BossBankNum(), 20);

    // The role opens the first round, and folds: the ante of 5 is lost.
    Deal(*seller, 1, 2);
    Wait(DealTime);
    seller->Button2Func();
    Wait(0.5f);
    EXPECT_EQ(Game().MoneySystem->MoneyNum(), 7);
    EXPECT_EQ(Game().SellManMoneyNum, 25);

    // The seller opens the second with a 9 and bets; showing matches his 10 with the 7 diamonds left.
    Deal(*seller, 4, 9);
    Wait(DealTime + ThinkTime);
    EXPECT_EQ(seller->RolePotNum(), 5);
    EXPECT_EQ(seller->BossPotNum(), 10);
    seller->Button3Func();
    EXPECT_EQ(seller->RolePotNum(), 7);
    Wait(ShowTime);
    EXPECT_EQ(Game().MoneySystem->MoneyNum(), 0);
    EXPECT_EQ(Game().SellManMoneyNum, 32);

    seller->Button2Func();
    EXPECT_FALSE(seller->isBeginRound) << "no diamonds, no round";
    EXPECT_FALSE(seller->IsDying());
}

// Bounds on the screen run upwards from its bottom edge, so a hidden button lies below 0.
TEST_F(DuelTest, ThePanelWaitsWhollyBelowTheScreen) {
    const auto seller = MeetInBossRoom();
    const auto below = [] {
        for (const char* name : {"PokerButton1", "PokerButton2", "PokerButton3", "PokerButton4"})
            if (GameObject::Require(name)->Rect()->ScreenBounds().Max.y > 0) return false;
        return true;
    };
    EXPECT_TRUE(below());
    seller->PokerUiIn();
    Wait(1);
    EXPECT_FALSE(below());
    seller->PokerUiOut();
    Wait(1);
    EXPECT_TRUE(below());
}

// The raise names its bet alone, with the stake's picture beside it and the two centred on the button; the show-down
// settles as soon as the seller's card has turned.
TEST_F(DuelTest, TheRaiseReadsItsBetAndTheShowDownSettlesWhenTheCardHasTurned) {
    struct Case {
        bool isMoneyGame;
        const char *label, *icon;
    };
    for (const Case& game : {Case{false, "+1", "Heart3"}, Case{true, "+5", "Diamond"}}) {
        SCOPED_TRACE(game.label);
        const auto seller = game.isMoneyGame ? MeetInPokerRoom(20, 12) : MeetInBossRoom();
        seller->PokerUiIn();
        const ObjectRef raise = GameObject::Require("PokerButton1");
        EXPECT_FALSE(raise->RequireChild("PokerButton1Icon")->IsActive());

        Deal(*seller, 9, 8);
        Wait(DealTime);
        ASSERT_EQ(seller->LeftChoice(), Choice::AddBet);
        EXPECT_EQ(raise->RequireChild("PokerButton1Text")->Get<Text>()->Content(), game.label);
        const ObjectRef icon = raise->RequireChild("PokerButton1Icon");
        EXPECT_TRUE(icon->IsActive());
        EXPECT_EQ(icon->Get<Image>()->Sprite.Name(), game.icon);
        const Handle<Text> label = raise->RequireChild("PokerButton1Text")->Get<Text>();
        const float pixelsPerUnit = raise->Rect()->ScreenBounds().Size().x / raise->Rect()->Size().x;
        const float inkLeft = label->Object->Rect()->ScreenBounds().Center().x - label->Measure().x / 2 * pixelsPerUnit;
        EXPECT_NEAR((inkLeft + icon->Rect()->ScreenBounds().Max.x) / 2, raise->Rect()->ScreenBounds().Center().x, 1);

        seller->Button1Func();
        seller->Button3Func();
        Wait(ThinkTime + 0.7f);
        EXPECT_EQ(seller->RolePotNum(), 0) << "settled";
        EXPECT_EQ(seller->UpChoice(), Choice::Begin);
    }
}

TEST_F(DuelTest, WinningHisWholeBankMakesTheSellerTheNextBoss) {
    const auto seller = MeetInPokerRoom(5, 20);
    Deal(*seller, 13, 1);
    Wait(DealTime);
    seller->Button1Func();
    seller->Button3Func();
    Wait(ThinkTime + ShowTime);
    EXPECT_EQ(Game().SellManMoneyNum, 0);
    EXPECT_EQ(Game().MoneySystem->MoneyNum(), 25);

    Game().IsSeePokerBoss = true;
    Game().SetLevelNum(Map::SmallLevelNum * Map::BigLevelNum + 1);
    EXPECT_TRUE(NextBossRoom()->MonstersBehaviour->BossMonster.As<PokerBoss>());
}

}  // namespace
}  // namespace Tessimar
