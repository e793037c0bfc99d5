// What the role carries from level to level, the level-up choice, and the unlocking of items.
#include "drive/options.h"
#include "item_fixture.h"
#include "items/passive_prop_pool.h"
#include "player/stats/combo_system.h"
#include "scenes/run/game_scene_ui_ctrl.h"
#include "world/cells/balls.h"
#include "world/cells/exit.h"

namespace Tessimar {
namespace {

TEST_F(ItemTest, APassiveIsCarriedOnceAndGoneInTheNextRun) {
    Start();
    // The repeated glass is deliberate: four uses leave three entries on the panel.
    for (const char* id : {"glass", "glass", "hourglass", "blackCard"}) Use(id);
    NextLevel();
    EXPECT_EQ(Game().GameSceneUiCtrl->PanelItemList.size(), 3u);
    EXPECT_FALSE(Carried().CanLightEye);
    EXPECT_EQ(Carried().MesslastTime, 2);
    EXPECT_EQ(Diamonds(), 999);

    // The values above differ from those of a new run (false against true, 2 against 3), so the
    // checks below show a reset and not fields that never moved.
    Start();
    EXPECT_TRUE(Carried().AllItemList.empty());
    EXPECT_TRUE(Carried().CanLightEye);
    EXPECT_EQ(Carried().MesslastTime, 3);
    EXPECT_EQ(Diamonds(), 0);
}

// Each mishap counts toward unlocking the item that prevents it, which shows whether it happened.
TEST_F(ItemTest, AProtectionPreventsItsMishap) {
    // Looked up at each call, because the loop below starts a new run for each item.
    const auto role = [] { return Game().RoleGameObject->Get<MoveCtrl>(); };
    const auto meetThief = [this] {
        // The diamonds are set again on each call, and the monsters are removed so that none is
        // left to add to the count before the second meeting.
        Run(fmt::format("set diamonds 5\nplace monster money {} {}\nwait 0.2\nremove monsters", RoleCell().Y,
                        RoleCell().X));
    };
    const std::pair<const char*, Action> mishaps[] = {
        {"snowHat", [&] { role()->Frozen(0.1f); }},
        {"staticPill", [&] { role()->Mess(0.1f); }},
        {"poisonPill", [&] { role()->Poison(0.1f); }},
        {"ironShoe", [&] { StandOn(CellTag::RaisedThorn); }},
        {"piggyBank", meetThief},
    };
    for (const auto& [id, befall] : mishaps) {
        Start();
        // A reference, so it follows the row as the mishap raises the count, while `before`
        // further down is a copy. If the first mishap takes the count from 0 to 1, it must still
        // be 1 after the second.
        const int& count = Data().GetJsonItemByName(id)->UnlockTimes;
        befall();
        // Without this check the protection would seem to work even if the mishap never happened.
        EXPECT_GT(count, 0) << id;
        Use(id);
        Wait(4);
        const int before = count;
        befall();
        EXPECT_EQ(count, before) << id;
    }
}

TEST_F(ItemTest, ALevelLeftUnhurtPaysTheMedalAndTheMightyHeart) {
    for (const bool isHurt : {false, true}) {
        Start();
        for (const char* id : {"goodMove", "heartStrong", "bloodCard"}) Use(id);
        // Set after the items are used, so that nothing they do to the blood at once shifts the
        // start. Unhurt, 2 becomes 3; hurt, 2 becomes 1 and stays there, as the heart does not
        // pay.
        Run("set blood 2");
        if (isHurt) Run("hurt");
        NextFloorEnterBehaviour::GoToNextLevel();
        Run("until /level == 3");
        // The donor card pays for the hurt.
        EXPECT_EQ(Diamonds(), isHurt ? 1 : 3);
        EXPECT_EQ(Blood(), isHurt ? 1 : 3);
    }
}

TEST_F(ItemTest, LuckyPoopPaysForAboutOneCellInFifty) {
    Start();
    Use("dogShit");
    for (int i = 0; i < 1000; ++i) Game().ComboSystem->AddBall(0, Room()->NowOnBlock);
    // One in fifty of 1000 cells is 20. The standard deviation of such a count is about 4.4, the
    // square root of 1000 * 0.02 * 0.98, so a margin of 14 is a little over three of them: 6 to 34
    // pass.
    EXPECT_NEAR(Diamonds(), 20, 14);
}

TEST_F(ItemTest, BloodFrenzyHealsOnKillsAndLeavesThePanelWithItsLevel) {
    Start();
    Use("crazyBlood");
    // The clover is there for comparison: it must outlast the change of level that takes the other
    // item off the lists.
    Use("clover");
    Run("set blood 1");
    AddStillMonster(FreeCell())->Die();
    EXPECT_EQ(Blood(), 2);

    NextLevel();
    // The same kill as before, now without effect: the healing itself has ended, not just its
    // entry on the panel.
    AddStillMonster(FreeCell())->Die();
    EXPECT_EQ(Blood(), 2);
    ASSERT_EQ(Carried().AllItemJsonList.size(), 1u);
    EXPECT_EQ(Carried().AllItemJsonList[0]->Id, "clover");
    EXPECT_EQ(Game().GameSceneUiCtrl->PanelItemList.size(), 1u);
}

TEST_F(ItemTest, BalloonsFollowToTheNextLevelAndAFourthBurstsThemAll) {
    Start();
    for (int i = 0; i < 3; ++i) Use("balloon");
    NextLevel();
    EXPECT_EQ(Carried().BalloonGameObject->Get<SpriteRenderer>()->Sprite.Name(), "balloon3");
    Use("balloon");
    EXPECT_EQ(Carried().BalloonNum(), 0);
    EXPECT_FALSE(GameObject::Find("balloonFowllow"));
}

TEST_F(ItemTest, BorrowedTimeRunsOnAcrossLevelsAndNoCrossHelps) {
    Start();
    Use("cross");
    Use("chiZaoPill");
    Wait(10);
    NextLevel();
    EXPECT_NEAR(Carried().LifeRemainTime, 288, 1);
    // Cut short so that the test need not wait out the remaining minutes; the wait then passes
    // zero by a tenth of a second.
    Carried().LifeRemainTime = 2;
    Wait(2.1f);
    EXPECT_EQ(Blood(), 0);
    EXPECT_FALSE(Data().CheckAchievementLock("xv"));
}

// The life countdown stays in sight at every screen shape: over the pick-up bar that names the pill, clear of its text
// and of the top corner's labels.
class CountdownTest : public ItemTest, public testing::WithParamInterface<Vec2> {
protected:
    void Configure(Drive::Options& options) override { options.Launch.Window = GetParam(); }
};

TEST_P(CountdownTest, BorrowedTimeShowsOverThePickUpBar) {
    Start();
    Use("chiZaoPill");
    const ObjectRef countdown = GameObject::Require("Ui/Times"), bar = GameObject::Require("ItemInfoUpPanel");
    ASSERT_GT(bar->Get<CanvasGroup>()->Alpha, 0.5f) << "the bar shows";
    // Sibling order stands for drawing order here, which means something only while the two share
    // a parent.
    EXPECT_GT(countdown->SiblingIndex(), bar->SiblingIndex());
    EXPECT_LE(countdown->Rect()->ScreenBounds().Max.x, Device::ScreenSize().x);
    // The icon is measured on its own, since a child's box may reach beyond its parent's.
    for (const ObjectRef& part : {countdown, countdown->RequireChild("Icon")}) {
        const Bounds shown = part->Rect()->ScreenBounds();
        for (const char* piece : {"ItemInfoUpPanelText", "ItemInfoUpPanelImage", "LevelText", "PauseButton"}) {
            const Bounds other = GameObject::Require(piece)->Rect()->ScreenBounds();
            // Boxes overlap when their ranges cross on both axes. The comparisons are strict, so
            // boxes that merely touch, such as 0 to 100 beside 100 to 200, pass.
            EXPECT_FALSE(shown.Min.x < other.Max.x && other.Min.x < shown.Max.x && shown.Min.y < other.Max.y &&
                         other.Min.y < shown.Max.y)
                << part->Name() << " over " << piece;
        }
    }
}

// Whole sizes print without a decimal point, as in 720x1280. GoogleTest takes only letters, digits
// and underscores in these names, so a fractional size would not do.
INSTANTIATE_TEST_SUITE_P(Screens, CountdownTest, testing::Values(Vec2(720, 1280), Vec2(1080, 2400), Vec2(768, 1024)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

TEST_F(ItemTest, UsingItemsUnlocksOthers) {
    Start();
    const std::pair<const char*, const char*> counts[] = {
        {"crown", "blackCard"}, {"dice", "fateCoin"},           {"oneDiamond", "crown"},  {"squareDiamond", "crown"},
        {"star", "starFall"},   {"prismDiamond", "diamondBag"}, {"battery", "bookFlash"}, {"balloon", "bookBalloon"},
    };
    for (const auto& [used, counted] : counts) {
        // Read afresh for each row, because the crown is counted by two of them.
        const int before = Data().GetJsonItemByName(counted)->UnlockTimes;
        Use(used);
        EXPECT_EQ(Data().GetJsonItemByName(counted)->UnlockTimes, before + 1) << used;
    }
    const auto coin = Data().GetJsonItemByName("fateCoin");
    // The loop above has used the dice once, so these make four and the coin stays locked; the
    // fifth use changes its state.
    for (int i = 0; i < 3; ++i) Use("dice");
    EXPECT_EQ(coin->LockState, LockState::Lock);
    Use("dice");
    EXPECT_EQ(coin->LockState, LockState::NoSee);
}

TEST_F(ItemTest, TheChestOpensOnceAndItsItemCanBeTakenOnlyAfterItsFlight) {
    Start();
    const Point cell = Room()->BigChestPoint = FreeCell();
    BloodEnterBehaviour::GenerateBigChest(Room());
    Wait(0.7f);
    Teleport(cell);
    Wait(0.5f);
    ASSERT_EQ(Room()->UnUseItemList.size(), 1u);
    const Handle<Item> reward = Room()->UnUseItemList[0];
    // The reward is already listed while in flight, but its block does not hold it until it lands.
    EXPECT_FALSE(reward->Block->Item);
    Teleport(FreeCell());
    Wait(0.6f);
    EXPECT_EQ(reward->Block->Item, reward);
    Teleport(cell);
    Wait(0.2f);
    // A second opening would have made the list longer.
    EXPECT_EQ(Room()->UnUseItemList.size(), 1u);
}

TEST_F(ItemTest, TheSecondTapOnOneCardTakesItAndLaterTapsDoNothing) {
    Start();
    // Two taps on different cards choose nothing, so time still stands.
    Run("set balls 100\nwait 0.5\ntap PassivePropPanelItem0\ntap PassivePropPanelItem1\nexpect /time_scale == 0");
    const Handle<PassivePropPanelData> offer = Game().PassivePropPool->NowPassivePropPanelData;
    const std::string chosen = offer->list[1].JsonItemName;
    Run("tap PassivePropPanelItem1\nexpect /time_scale == 1");
    // Called directly on the kept offer, and twice with one card, since that is what would take it
    // if the offer were still listening.
    for (int i = 0; i < 2; ++i) offer->SelectItem(2);
    Wait(1);
    EXPECT_EQ(Carried().AllItemList, std::vector{chosen});
    for (int i = 0; i < 200; ++i) ASSERT_NE(Game().PassivePropPool->GetOneJsonItemName(), chosen);
}

TEST_F(ItemTest, AnOfferFromAnEmptyPoolCanStillBeClosed) {
    Start();
    for (const auto& row : Data().GameDataJsonRootobject.JsonItem) Game().PassivePropPool->RemovePropFromPool(row->Id);
    Run("set balls 100\nwait 0.5\ntap PassivePropPanelItem0\ntap PassivePropPanelItem0\nexpect /time_scale == 1");
    Wait(1);
    EXPECT_TRUE(Carried().AllItemList.empty());
}

// A count past more thresholds than the run has levelled up by is still owed its offers. One due as a level starts
// opens there, once the curtain is open and a boss has made its entrance, as the first one did: in front of the game,
// its cards taken by touch, and time running again after the last. At the puppet's level the count is handed over
// twice as the level starts, so that two offers are due there, one after the other.
struct OwedOffers {
    // The level the run starts at, the count set there, and the offers still due on the level
    // after it.
    int level, balls, offers;
};

// GoogleTest finds this by the type's namespace and uses it to print the parameter in its
// messages.
void PrintTo(const OwedOffers& owed, std::ostream* out) {
    *out << owed.balls << " balls from level " << owed.level;
}

class OwedOfferTest : public GameTest, public testing::WithParamInterface<OwedOffers> {};

TEST_P(OwedOfferTest, OpensOnTheNextLevel) {
    const auto [level, balls, offers] = GetParam();
    Run(fmt::format("start {}\nset immortal on\nremove monsters\nset balls {}\nwait 0.5", level, balls));
    // The first offer is taken on the starting level, so those counted below are the ones left
    // over.
    Run("tap PassivePropPanelItem0\ntap PassivePropPanelItem0\nwait 1\nexpect /time_scale == 1");
    NextFloorEnterBehaviour::GoToNextLevel();
    std::vector<std::string> taken;
    for (int offer = 0; offer < offers; ++offer) {
        Run("until /time_scale == 0 5\nwait 0.5");
        EXPECT_EQ(GameObject::Require("PassivePropPanel")->LocalScale().x, 1) << "offer " << offer;
        // The name is read before the taps, as a further offer may take this one's place after
        // them.
        taken.push_back(Game().PassivePropPool->NowPassivePropPanelData->list.at(1).JsonItemName);
        Run("tap PassivePropPanelItem1\ntap PassivePropPanelItem1\nwait 1");
    }
    Run(fmt::format("expect /level == {}\nexpect /time_scale == 1", level + 1));
    for (const std::string& id : taken) {
        for (int draw = 0; draw < 200; ++draw) ASSERT_NE(Game().PassivePropPool->GetOneJsonItemName(), id);
    }
}

// Names come from the level alone and must be unique, so each row needs its own level: 17 gives
// Level18.
INSTANTIATE_TEST_SUITE_P(Levels, OwedOfferTest,
                         testing::Values(OwedOffers{2, 250, 1}, OwedOffers{5, 250, 1}, OwedOffers{11, 250, 1},
                                         OwedOffers{17, 450, 2}),
                         [](const auto& test) { return fmt::format("Level{}", test.param.level + 1); });

}  // namespace
}  // namespace Tessimar
