/*
 * Plays the menu, home scene, galleries, death and win pages and debug panel through scripted taps
 * and keys, then checks what was saved, paid, shown or left running. The tests reach a known point
 * with a helper or a start command, set stars, blood or items by script or on the live game
 * objects, act, and read the result from expect lines or from those objects. Where taps would be
 * too far apart, button events are raised directly, so several choices land before the scene has
 * moved on. Star balances are picked so that a double payment gives a different number.
 */
#include <algorithm>

#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/save/settings_data.h"
#include "items/last_item_manager.h"
#include "platform/store/monetize_manager.h"
#include "platform/store/star_store_ctrl.h"
#include "player/roles/role_face.h"
#include "player/stats/heart_system.h"
#include "scenes/home/home_gate.h"
#include "scenes/run/die_ui_panel.h"
#include "scenes/run/game_scene_ui_ctrl.h"
#include "scenes/ui/debug_panel.h"
#include "scenes/ui/scene_parts.h"
#include "support/game_test.h"
#include "world/cells/exit.h"
#include "world/grid/map.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

class Screens : public GameTest {
protected:
    static int Stars() { return MonetizeManager::GetInstance().MonetizeJsonData.StarNum; }
    static std::string TextOf(const char* name) { return Named<Text>(name)->Content(); }

    // For presses that come too close together for a finger's taps to be staged.
    static void Press(const char* name) { Named<Button>(name)->OnClick.Raise(); }

    void OpenMenu() { Run("until /scene == Menu"); }

    // TutorialPassed has to be set before BeginButton is tapped, because the home scene otherwise
    // opens on the story instead of the role ring.
    void OpenHome() {
        OpenMenu();
        Game().Settings().TutorialPassed = true;
        Run("tap BeginButton\nuntil /scene == Home\nwait 0.5");
    }

    // The run is worth one star, and the revive page is down.
    void DieWith(int stars) {
        // Blood is cut to 1 so that a single hurt ends the run, and the monsters go first so that
        // nothing else can end it or earn from it.
        Run(fmt::format("start 2\nremove monsters\nset balls 50\nset stars {}\nset blood 1\nhurt\nwait 1.5", stars));
    }

    // Turns the ring to the first locked role that costs stars, and returns its price.
    int ChooseStarPricedRole() {
        // The loop is bounded by the number of roles, so it makes one full turn of the ring at
        // most. On return the found role is still the chosen one, which the caller relies on when
        // it taps BeginRoleButton.
        for (std::size_t turn = 0; turn < Game().RoleFaceList.size(); ++turn) {
            Run("tap RoleRightButton\nwait 0.3");
            // The price may be null, so it is tested before its coin kind is read.
            const PriceTagConfigData* price = MonetizeManager::GetInstance().PriceTagOf(Game().NowRoleFace->IapId);
            if (IsChosenRoleLocked() && price && price->Coinid == CoinId::Star) return price->Pricenum;
        }
        throw std::logic_error("no role is sold for stars");
    }

    static bool IsChosenRoleLocked() { return Game().NowRoleFace->RoleAndGfState->LockState == LockState::Lock; }
};

// Slot 0 is set 15 below slot 2. With the hue at 10, slot 2 lands on 10 and slot 0 on -5, which is
// expected as 354: the wrap is over 359, not 360.
TEST_F(Screens, PaletteTintsSlotsRelativeToTheChosenOneAndSavesOnClosing) {
    OpenMenu();
    auto& slots = Game().Settings().AllColor;
    slots[0].ChangeHueValue = 5;
    slots[2].ChangeHueValue = 20;
    Run("tap Setting\nwait 0.4\ntap Palette\nwait 0.4\ntap C1Color");
    // The fraction is dropped rather than rounded, so 10.7 gives hue 10 and not 11.
    Named<Slider>("ColorSlider")->SetValue(10.7f);
    EXPECT_EQ(Game().Hue, 10);
    EXPECT_EQ(slots[0].DisplayHueValue, 354);
    EXPECT_EQ(slots[2].DisplayHueValue, 10);
    // The chosen slot is absent from the save while the palette is open and appears once
    // PaletteExit has been tapped.
    EXPECT_EQ(Run("save GS").find("\"NowColorIndex\":1"), std::string::npos);
    EXPECT_NE(Run("tap PaletteExit\nsave GS").find("\"NowColorIndex\":1"), std::string::npos);
}

TEST_F(Screens, MenuSwitchesLanguageAndAudio) {
    OpenMenu();
    Run("tap Setting\nwait 0.4\ntap Music\ntap Sound\ntap Sound\ntap Language\nwait 0.4\ntap ChineseButton");
    EXPECT_EQ(Game().Settings().Music, 0);
    EXPECT_EQ(Game().Settings().Sound, 2);
    // The caption was already on screen when the language changed, so it must be translated in
    // place, without the menu being loaded again.
    EXPECT_EQ(GameObject::Require("BeginButton")->GetInChildren<Text>()->Content(), "开始游戏");
}

TEST_F(Screens, RoleIsStillChosenAfterASecondVisitToTheMenu) {
    OpenHome();
    Run("key Escape\nuntil /scene == Menu\ntap BeginButton\nuntil /scene == Home\nwait 0.5");
    Run("tap BeginRoleButton\nuntil /scene == Game\nexpect /role/id == Angel");
}

TEST_F(Screens, StarUnlockIsPaidOnceAndTooFewStarsOpenTheShop) {
    OpenHome();
    const int price = ChooseStarPricedRole();
    // One star short: the purchase must open the shop and leave the balance untouched.
    Run(fmt::format("set stars {}\ntap BeginRoleButton\nwait 0.5\ntap ConfirmBuyButton\nwait 0.5", price - 1));
    EXPECT_TRUE(Game().StarStoreCtrl->IsOpen());
    EXPECT_EQ(Stars(), price - 1);

    Game().StarStoreCtrl->OpenBuyPanel(false);
    // With twice the price in hand a second payment would be affordable, so only the guard against
    // it can keep the balance at one price. The short wait leaves the confirm button's first press
    // still being handled when the next one comes.
    Run(fmt::format("set stars {}\nwait 0.5\ntap BeginRoleButton\nwait 0.5\ntap ConfirmBuyButton\nwait 0.22",
                    2 * price));
    Press("ConfirmBuyButton");
    EXPECT_EQ(Stars(), price);
    EXPECT_FALSE(IsChosenRoleLocked());
    Run("wait 1\ntap BeginRoleButton\nuntil /scene == Game");
}

TEST_F(Screens, AnEarnedItemShowsItsNoticeAndJoinsTheDrawsOnceOpened) {
    Run("start 2");
    GameDataManager& progress = *Game().GameDataManager;
    const auto& table = GameConfigManager::GetInstance().ItemConfigDataDic;
    // The item must have a chest rate above zero, or the final count would be zero whether or not
    // it had joined the draws. It is copied out of the list before the unlock, which may change
    // that list.
    const auto item =
        *std::ranges::find_if(progress.LockedItemList, [&](auto& row) { return table.at(row->Id).Ratechest > 0; });
    progress.UnlockOneItem(item->Id);
    Run("tap PauseButton\nwait 0.5\ntap Back\nuntil /scene == Home\nwait 0.5\ntap ItemButton\nwait 0.5");
    EXPECT_TRUE(GameObject::Find("ItemButtonNotice"));
    // Unlocking alone does not put the item among the chest draws; its gallery page must be opened
    // first.
    EXPECT_EQ(std::ranges::count(progress.ChestItemTable, item), 0);

    const auto icon = Named<Image>("Gallery_" + item->Id);
    EXPECT_EQ(icon->Sprite.Name(), "NoticeStar");
    // The icon may lie outside the visible part of the list, where a tap would miss it.
    Named<ScrollView>("ScrollViewItem")->Reveal(icon->Object->Parent());
    // The second opening must add nothing: an item with rate 3 ends with 3 entries, not 6.
    for (int opening = 0; opening < 2; ++opening)
        Run("wait 0.5\ntap Gallery_" + item->Id + "\nwait 0.5\ntap jumpPanelBg");
    EXPECT_EQ(TextOf("nameTMP"), Localization::Translate(item->GetItemNameTermId()));
    EXPECT_EQ(icon->Sprite.Name(), item->Id);
    EXPECT_FALSE(GameObject::Find("ItemButtonNotice"));
    EXPECT_EQ(std::ranges::count(progress.ChestItemTable, item), table.at(item->Id).Ratechest);
}

TEST_F(Screens, ALockedBadgeShowsItsHintUnderNoName) {
    OpenHome();
    Run("tap AchievementButton\nwait 0.5\ntap Gallery_die20");
    EXPECT_EQ(TextOf("nameTMP"), "Locked");
    EXPECT_EQ(TextOf("infoTMP"), "Fall in the maze 20 times.");
}

TEST_F(Screens, CarriedItemsFollowToTheNextLevelsPausePanel) {
    Run("start 2");
    for (const char* id : {"watch", "cross"})
        Game().LastItemManager->AddOneItem(Game().GameDataManager->GetJsonItemByName(id), true);
    NextFloorEnterBehaviour::GoToNextLevel();
    Run("wait 2\nexpect /level == 3\ntap PauseButton\nwait 0.5\ntap panelItemImage");
    EXPECT_EQ(Game().GameSceneUiCtrl->PanelItemList.size(), 2u);
    EXPECT_FALSE(GameObject::Find("NoLastItemNotice"));
    // The watch was added before the cross, so the first icon on the panel describes the watch.
    EXPECT_TRUE(TextOf("ItemText").starts_with(Localization::Translate("item_name_watch") + "--"));
}

TEST_F(Screens, NothingActsOnARunThatHasJustBeenLeft) {
    Run("start 2\ntap PauseButton\nwait 0.5");
    // No frame is stepped between these calls, so they all arrive while the first press is still
    // taking the run to the home scene. None may redirect it, pause it or start a level.
    Press("Back");
    Press("Back");
    Press("Main");
    Application::FocusChanged().Raise(true);
    NextFloorEnterBehaviour::GoToNextLevel();
    Run("key Escape\nwait 0.5\nexpect /scene == Home\nexpect /time_scale == 1");
}

TEST_F(Screens, APaidReviveBlocksEveryOtherChoice) {
    DieWith(120);
    Run("tap RelifeByStarButton");
    for (const char* choice : {"RelifeByStarButton", "GiveUpButton", "CountButton", "DieMainMenuButton"}) Press(choice);
    // The revive costs 50, so 120 becomes 70. A second payment would leave 20, and giving up as
    // well would add the run's one star.
    Run("until /blood > 0 2\nexpect /scene == Game\nexpect /stars == 70");
    EXPECT_FALSE(Game().HeartSystem->IsRunOver());
}

TEST_F(Screens, TheCardCannotReviveARunThatIsPaidOut) {
    DieWith(0);
    MonetizeManager::GetInstance().RealBuyProduct(ProductId::ReliveCard);
    Run("tap CountButton");
    Press("RelifeByAdButton");
    Press("DieMainMenuButton");
    // One star means the run was paid out once, and zero blood that the card did not bring it back
    // afterwards.
    Run("wait 2\nexpect /blood == 0\nexpect /stars == 1");
}

TEST_F(Screens, ARefusedStarReviveLeavesTheCardFreeAndOpensNoShopAfterIt) {
    DieWith(49);
    MonetizeManager::GetInstance().RealBuyProduct(ProductId::ReliveCard);
    // The wait after the revive gives a shop opened late by the refusal time to show itself.
    Run("tap RelifeByStarButton\ntap RelifeByAdButton\nexpect /blood > 0\nwait 2\nexpect /stars == 49");
    EXPECT_FALSE(Game().StarStoreCtrl->IsOpen());
    // Reviving does not use the card up.
    EXPECT_TRUE(MonetizeManager::GetInstance().IsHaveReliveCard());
}

TEST_F(Screens, TooFewStarsOpenTheShopAndClosingItFreesTheChoices) {
    DieWith(49);
    Run("tap RelifeByStarButton\nwait 2.2");
    ASSERT_TRUE(Game().StarStoreCtrl->IsOpen());
    Game().StarStoreCtrl->OpenBuyPanel(false);
    // The run's one star on top of 49 gives 50, which shows that CountButton works again after the
    // shop is closed.
    Run("wait 0.5\ntap CountButton\nexpect /stars == 50");
}

TEST_F(Screens, AWinPaysItsBonusOnceUnderTheWinTitleAndCannotBePaused) {
    Run("start 2\nremove monsters\nset balls 50");
    // This state must be in place before GoToNextLevel, which then ends the run with the win page
    // instead of starting another level.
    Game().SetLevelNum(DataManager::FinalLevel);
    Game().IsKilledFinalBoss = true;
    Game().NowRoleFace->UnlockRoleGf();
    NextFloorEnterBehaviour::GoToNextLevel();
    Run("wait 0.6\nkey Escape\nexpect /time_scale == 1\ntap ConfirmGameOver");
    Press("ConfirmGameOver");
    // The boss bonus is 200 of the 209, so paying it twice would show at once in the balance.
    Run("wait 2.5\nexpect /stars == 209");
    EXPECT_EQ(TextOf("GetCoinNumText"), "209");
    EXPECT_EQ(TextOf("FinalBossNumText"), "200");
    EXPECT_EQ(Named<Text>("GameOverText")->Term(), "win_game");
}

// The balls bring up the level-up choice, which stops time itself. The first Escape opens the
// pause panel over it and the second closes that, but time must stay at 0 while the choice is
// still open.
TEST_F(Screens, ClosingThePausePanelOverALevelUpLeavesTimeStopped) {
    Run("start 2\nset balls 100\nwait 1\nkey Escape\nwait 0.5\nkey Escape\nwait 1\nexpect /time_scale == 0");
}

TEST_F(Screens, DebugPanelDropsItemsAndIsMadeAnewEachLevel) {
    Run("start 2\nremove monsters\nautoplay 3\nwait 3");
    // The panel is opened by a direct call because this build has no button for it.
    DebugPanel::DisplayDebugPanel();
    EXPECT_EQ(GameObject::Require("ItemCtrl")->Children().size(), Game().Progress().JsonItem.size());
    // This is a reference to the current map's list, so it shows the cell taken by the dropped
    // item, while the size before the drop is kept as a number. It is read only until the next
    // level starts.
    const auto& freeCells = Game().NowRome->GetMap()->realEmptyPointsList;
    const std::size_t before = freeCells.size();
    Run("step 1\ntap DebugPanel/ItemButton\ntap DebugClose");
    EXPECT_EQ(freeCells.size(), before - 1);
    EXPECT_FALSE(GameObject::Find("ItemCtrl"));

    Run("start 3");
    DebugPanel::DisplayDebugPanel();
    EXPECT_TRUE(GameObject::Find("ItemCtrl"));
    EXPECT_FALSE(GameObject::Find("DebugPanelButton")) << "only development builds offer the panel";
}

// One press of the back key does one thing: over the debug panel it closes the panel and leaves the run going, and
// over the pause panel opened above the debug panel it is the pause panel's.
TEST_F(Screens, TheBackKeyClosesTheDebugPanelAlone) {
    Run("start 2\nremove monsters");
    DebugPanel::DisplayDebugPanel();
    // A time scale of 1 after the wait shows that the same key press did not also open the pause
    // panel.
    Run("wait 0.3\nkey Escape\nwait 0.5\nexpect /time_scale == 1");
    EXPECT_FALSE(GameObject::Find("ItemCtrl"));

    DebugPanel::DisplayDebugPanel();
    Run("tap PauseButton\nwait 0.8\nkey Escape\nuntil /time_scale == 1 1");
    EXPECT_TRUE(GameObject::Find("ItemCtrl"));
    Run("key Escape\nwait 0.5\nexpect /time_scale == 1");
    EXPECT_FALSE(GameObject::Find("ItemCtrl"));
}

}  // namespace
}  // namespace Tessimar
