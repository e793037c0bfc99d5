/*
 * Drives the home screen from its start to the launch of a run. OnStart resets the state of the
 * last run, builds the galleries, binds the buttons and lays out the ring of roles; from then on
 * button presses and store callbacks do the work. The chosen role lives in the DataManager as
 * NowRoleFace, and the texts, prices, trials and purchases here all refer to it. Whatever alters
 * the role's lock or trial must be followed by a refresh, because the begin button's caption and
 * action are set only then.
 */
#include "scenes/home/home_gate.h"

#include "core/audio_manager.h"
#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/save/game_set_manager.h"
#include "core/save/save_ranges.h"
#include "core/tools/my_scene_manager.h"
#include "core/tools/my_static_tools.h"
#include "items/last_item_manager.h"
#include "platform/analytics/game_duration_manager.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/store/monetize_manager.h"
#include "platform/store/star_store_ctrl.h"
#include "player/roles/role_face.h"
#include "player/roles/skill.h"
#include "player/stats/money_system.h"
#include "scenes/home/oval_ui.h"
#include "scenes/home/story_overlay.h"
#include "scenes/run/game_scene_ui_ctrl.h"
#include "scenes/ui/irregular_screen_fit_manager.h"
#include "scenes/ui/scene_parts.h"

namespace Tessimar {
namespace {

constexpr float PageSlideTime = 0.3f;
constexpr Color PressedTabColor{1, 0.66f, 0.66f, 1};
constexpr int StartingComboLength = 15;

constexpr Vec3 RingOrigin{0, 0, -100};
constexpr int RingTilt = 75, RingPathPoints = 5;
constexpr float RingRadius = 90;

constexpr float UnlockSoundLife = 3, UnlockRevealDelay = 0.8f;
constexpr float RatingDelay = 0.5f;

struct Tab {
    HomeUiState State;
    const char *Button, *Page;
};

// The names must match the objects that the layout creates. Init has no row, so the first ShowTab
// brings a page in without sending one out.
constexpr Tab Tabs[] = {
    {HomeUiState::Role, "RoleButton", "RoleInfoFrame"},
    {HomeUiState::Item, "ItemButton", "ItemInfoFrame"},
    {HomeUiState::Monster, "MonsterButton", "MonsterInfoFrame"},
    {HomeUiState::Achievement, "AchievementButton", "AchievementInfoFrame"},
};

// Anything but Lock counts, so a role in the NoSee state can be played too.
bool IsUnlocked(const RoleFace& role) {
    return Game().GameDataManager->GetJsonRoleViaDataName(role.ThisDataName)->LockState != LockState::Lock;
}

int TrialsLeft() {
    return MonetizeManager::GetInstance().GetRoleAdTime(Game().NowRoleFace->ThisDataName);
}

void FreshStarNumByStarStoreCtrl() {
    if (const auto shop = Game().StarStoreCtrl) shop->FreshStarCoinNum();
}

void FitToNotches() {
    const auto& screen = IrregularScreenFitManager::Instance();
    for (const char* name : {"OpenBuyPanel", "BackButton"}) screen.SetUpGameObjectPosition(GameObject::Find(name));
    FitStarCounter("CanvasStar");
    screen.SetDownGameObjectPosition(GameObject::Require("DownButtons"));
}

// Equality makes this a single request: the count is raised past RunsBeforeRating and saved at
// once, so the next visit returns early. If the limit were 3, a count of 3 would ask and become 4.
void AskForRatingOnce() {
    int& finishedRuns = Game().Progress().CompleteGameTimeForRateApp;
    if (finishedRuns != RunsBeforeRating) return;
    // Unscaled, so that a changed time scale cannot stretch or stop the wait.
    Tweens::DelayedCall(RatingDelay, [] { SdkManager::Instance().RateApp(); }).Unscaled();
    ++finishedRuns;
    Game().GameDataManager->SaveSetToJson();
}

}  // namespace

// The order matters. InitTransform finds the panels that the unlock code uses, and
// CreatePanelUiRole makes the ring before RoleButtonDown touches its cards.
void HomeGate::OnStart() {
    DataManager& game = Game();
    SdkManager::Instance().initAd("");
    GameDurationManager::Instance();
    InitData();
    if (!game.LastItemManager->IsHaveAddToDictionary) game.LastItemManager->AddAllLastItemSpriteToDictionary();

    // The galleries are members of this component, so the addresses that their click handlers keep
    // stay valid as long as it does.
    for (Gallery* gallery : {&_items, &_monsters, &_achievements}) gallery->Build(*this);
    BindButtons();
    InitTransform();
    game.InitTutorialDisplayUiState();
    CreatePanelUiRole();
    ShowTab(HomeUiState::Role);

    if (game.IsOutUi) game.RealComfirmRoleButtonFunction();
    // The flag is used up here, so that the next visit does not confirm the role again.
    game.IsOutUi = false;
    // RoleButtonDown returns early if card 0 is already the chosen role, which would leave this
    // scene's new labels empty. The explicit refresh fills them in either case.
    RoleButtonDown(0, false);
    FreshRoleInfo(false);
    StartStoryOverlay(ConfirmRole);
    FitToNotches();
    AskForRatingOnce();
}

// Every run starts from here.
void HomeGate::InitData() {
    DataManager& game = Game();
    // The time scales outlive a scene, so a run that ended slowed or paused would otherwise carry
    // over into the menu.
    Time::SetScale(1);
    Tweens::SetTimeScale(1);
    game.HomeGate = this;
    game.MainCamera = Camera::Main();
    game.MainCamera->OrthographicSize = game.GameSetManager->OrthographicSize;

    game.IsLeft = game.IsDown = game.IsReLifed = game.IsReliveByAd = false;
    game.IsKilledFinalBoss = game.IsSeePokerBoss = game.IsSellerDie = false;
    game.BossList.clear();
    game.SetBoomberNum(0);
    game.SetLevelNum(1);
    game.FloorNum = 1;
    game.MaxMainNum = StartingComboLength;
    game.MoneySystem->SetMoneyNum(0);
    game.SellManMoneyNum = 0;
}

void HomeGate::BindButtons() {
    OnClick("BackButton", GameSceneUiCtrl::GoMain);
    // The handlers may keep a pointer to the row, because Tabs has static life.
    for (const Tab& tab : Tabs) {
        OnClick(tab.Button, [this, &tab] {
            MyStaticTools::JellyEf(GameObject::Require(tab.Button));
            PressTab(tab.State);
        });
    }
    OnClick("CloseUnlockRolePanel", [this] { OpenUnlockRolePanel(false); });
    OnClick("FreeToUseButton", [this] { TrialRole(); });
    OnClickIfPresent("ConfirmBuyButton", [this] { UnlockRoleButtonDownFunc(); });
    OnClick("jumpPanelBg", [] { Gallery::PanelInfoIo(false); });
}

void HomeGate::InitTransform() {
    _unlockPanel = GameObject::Require("RealUnlockRolePanel");
    _unlockBackground = GameObject::Require("UnlockRoleBack");
    // Starts inactive; OpenUnlockRolePanel wakes it.
    _unlockBackground->SetActive(false);
    GameObject::Require("RolePlayBackground")->Rect()->SetSize(Device::ScreenSize());
    const ObjectRef tabs = GameObject::Require("DownButtons");
    tabs->Rect()->SetWidth(tabs->GetInParents<Canvas>()->Object->Rect()->Size().x);

    // A page that shrinks to a narrow screen's width is made taller, so that the galleries still fill it.
    const auto& screen = IrregularScreenFitManager::Instance();
    // The larger notch is taken off twice, which keeps a centred page clear at both ends. With an
    // InterfaceHeight of 640, notches of 40 and 20 and a scale of 0.8, the height becomes (640 -
    // 80) / 0.8 = 700, drawn as 560.
    const float notch = std::max(screen.UpNotchUiCanvasHeight, screen.DownNotchUiCanvasHeight);
    const float scale = IrregularScreenFitManager::GetPanelScale(_unlockPanel);
    for (const Tab& tab : Tabs) {
        const ObjectRef page = GameObject::Require(tab.Page);
        page->SetLocalScale({scale, scale, 1});
        page->Rect()->SetHeight((InterfaceHeight - 2 * notch) / scale);
    }
}

// Makes a card for each role at the place, size and opacity that the ring has worked out.
// RoleButtonDown and UnlockRoleEf use a card's position in Elements as an index into RoleFaceList,
// so the two orders must agree.
void HomeGate::CreatePanelUiRole() {
    const auto& roles = Game().RoleFaceList;
    const ObjectRef ring = GameObject::Require("idleRolesHandle");
    OvalUi = MakeForScene<Tessimar::OvalUi>(RingOrigin, RingTilt, RingRadius, static_cast<int>(roles.size()),
                                            RingPathPoints);
    for (auto& element : OvalUi->Elements) {
        const RoleFace& role = *roles[element.Index];
        element.Card = Instantiate("RolePanelUI", ring);
        element.Card->SetLocalPosition(element.Position);
        element.Card->SetLocalScale(element.Scale);
        element.Card->Get<Animator>()->Play(role.PanelIdelAnimationName);
        element.Card->RequireChild("lock")->SetActive(!IsUnlocked(role));
        element.Image = element.Card->Get<Image>();
        element.Image->Tint.a = element.AlphaScale;
    }
    // Sorting has to wait until all the cards exist.
    OvalUi->FreshSibling();
}

// Presses are dropped during a slide, since a second one would start new moves on pages still
// under way. ShowTab itself has no such test.
void HomeGate::PressTab(HomeUiState state) {
    if (_isUiMoving) return;
    PlayButtonSound();
    ShowTab(state);
}

// The new page comes in from the right while the old one leaves to the left.
void HomeGate::ShowTab(HomeUiState state) {
    if (state == _state) return;
    // Going from Role to Item sends RoleInfoFrame to -832, while ItemInfoFrame is put at 832 and
    // slides to 0. The loop needs the old _state to know which page leaves, so it is replaced only
    // afterwards.
    for (const Tab& tab : Tabs) {
        const auto button = Named<Image>(tab.Button);
        button->Tint = tab.State == state ? PressedTabColor : Colors::White;
        button->Object->RequireChild("Rim")->SetActive(tab.State == state);
        const ObjectRef page = GameObject::Require(tab.Page);
        if (tab.State == _state) SlidePage(page, -PageSlideDistance);
        if (tab.State != state) continue;
        // A page that left earlier rests on the left, so it is first moved to the right-hand side.
        page->Rect()->SetAnchoredPosition({PageSlideDistance, 0});
        SlidePage(page, 0);
    }
    _state = state;
}

// The two pages of a change slide for the same time, so one flag serves both.
void HomeGate::SlidePage(ObjectRef page, float toX) {
    _isUiMoving = true;
    page->Tweens().AnchoredMoveX(toX, PageSlideTime).OnComplete([this] { _isUiMoving = false; });
}

void HomeGate::RoleButtonDown(int n, bool isPlayClickSound) {
    DataManager& game = Game();
    // The outline is set before the early return, so it is right even when the choice stays the
    // same. An index that fits no card leaves them all plain, and at() below then throws.
    for (int k = 0; k < std::ssize(OvalUi->Elements); ++k)
        OvalUi->Elements[k].Image->Material = k == n ? OutLineMaterial() : Material();

    // The roles are made anew each time the menu is left, so the same index may hold another object.
    if (n == game.LastRoleIndex && game.NowRoleFace == game.RoleFaceList.at(n)) return;
    game.LastRoleIndex = n;
    game.NowRoleFace = game.RoleFaceList.at(n);
    FreshRoleInfo(isPlayClickSound);
}

void HomeGate::FreshRoleInfo(bool isPlayClickSound) {
    if (isPlayClickSound) PlaySfx("sfx_rolePanel_move");
    const RoleFace& role = *Game().NowRoleFace;
    std::string hearts;
    // One sprite tag for each point, so an Hp of 3 shows three hearts.
    for (int i = 0; i < role.Hp; ++i) hearts += "<sprite=Heart3>";
    Named<Text>("hpTMP")->SetContent(hearts);
    Named<Text>("RoleName")->SetTerm(role.RoleNameTermId);
    Named<Image>("SkillImage")->Sprite = role.Skill->Sprite;

    // The skill's current price may still be that of a book from the last run.
    const int price = role.Skill->OriginalUseDiamondNum;
    // A price of 0 selects the wording without a cost; the price is passed along either way.
    Named<Text>("roleInfoTMP")
        ->SetContent(TranslateWith(price != 0 ? "role_panel_info" : "role_panel_info_noCost",
                                   Localization::Translate(role.Skill->SkillNameTermId),
                                   Localization::Translate(role.Skill->SkillInfoTermId), price));
    UpdateBeginButton();
}

// Shows one of three cases: an unlocked role begins the game, a locked one on trial is tried, and
// any other shows its price and opens the unlock panel.
void HomeGate::UpdateBeginButton() {
    const ObjectRef button = GameObject::Find("BeginRoleButton");
    if (!button) return;
    const RoleFace& role = *Game().NowRoleFace;
    const auto caption = Named<Text>("BeginButtonText");
    Event<>& onClick = button->Get<Button>()->OnClick;
    // The button is reused for every role. Without clearing, handlers would pile up, and one press
    // could both start a run and open the panel.
    onClick.Clear();
    if (IsUnlocked(role) || role.IsOnTrial) {
        caption->SetTerm(IsUnlocked(role) ? "begin_game" : "try_role");
        onClick.Add(ConfirmRole);
    } else {
        caption->SetContent(GetNowRolePriceTagString());
        onClick.Add([this] { OpenUnlockRolePanel(true); });
    }
}

std::string HomeGate::GetNowRolePriceTagString() {
    return MonetizeManager::GetInstance().GetIapDisPlayPriceTagString(Game().NowRoleFace->IapId);
}

void HomeGate::OpenUnlockRolePanel(bool value) {
    PlayButtonSound();
    // Set before the closing begins, because the callback below reads it when the animation ends.
    // If the panel has been opened again by then, the background stays active.
    _isUnlockPanelOpen = value;
    if (!value) {
        ClosePopUp(_unlockPanel, _unlockBackground, false,
                   [this] { _unlockBackground->SetActive(_isUnlockPanelOpen); });
        // The role may have been bought or put on trial while the panel was open, so the begin
        // button is worked out again.
        FreshRoleInfo(false);
        return;
    }
    UpdateUnlockRolePanelText();
    UpdateTrialButton();
    _unlockBackground->SetActive(true);
    OpenPopUp(_unlockPanel, _unlockBackground);
}

void HomeGate::UpdateUnlockRolePanelText() {
    const RoleFace& role = *Game().NowRoleFace;
    Named<Image>("UnlockRolePortrait")->Sprite = role.HdSpriteName;
    Named<Text>("UnlockRoleText")
        ->SetContent(TranslateWith("cost_unlock_notice", Localization::Translate(role.RoleNameTermId),
                                   GetNowRolePriceTagString()));
}

void HomeGate::UpdateTrialButton() {
    Named<Text>("FreeToUseText")
        ->SetContent(TranslateWith("free_to_use_left", Localization::Translate("free_to_use"), TrialsLeft()));
}

// The button can still be hit while the panel shuts.
void HomeGate::UnlockRoleButtonDownFunc() {
    const RoleFace& role = *Game().NowRoleFace;
    if (!_isUnlockPanelOpen || IsUnlocked(role)) return;
    PlayButtonSound();
    MonetizeManager& store = MonetizeManager::GetInstance();
    const PriceTagConfigData* price = store.PriceTagOf(role.IapId);
    // A missing price or another currency leaves the panel open and buys nothing.
    if (!price || (price->Coinid != CoinId::Star && price->Coinid != CoinId::Money)) return;

    // Money goes straight to the store. With stars, too few open the shop; otherwise they are
    // taken only after BuyIap succeeds, so a refusal costs nothing. At a price of 30, a player
    // with 20 stars sees the shop, and one with 50 keeps 20. All three ways close the panel.
    if (price->Coinid == CoinId::Money) {
        store.BuyIap(role.IapId);
    } else if (store.MonetizeJsonData.StarNum < price->Pricenum) {
        Game().StarStoreCtrl->OpenBuyPanel(true);
    } else if (store.BuyIap(role.IapId)) {
        store.MinusStar(price->Pricenum);
        FreshStarNumByStarStoreCtrl();
    }
    OpenUnlockRolePanel(false);
}

// Only shows the ad. The trial is granted and counted in OnCompleteRoleAd, so an ad that never
// completes uses none up.
void HomeGate::TrialRole() {
    if (!_isUnlockPanelOpen) return;
    PlayButtonSound();
    if (TrialsLeft() <= 0) return Log::Info("试用次数已用完");
    SdkManager::Instance().showAd(MonetizeManager::RoleTrialRewardAdPlacementId, "");
}

void HomeGate::OnCompleteRoleAd() {
    MonetizeManager::GetInstance().RoleAdTimeChange(Game().NowRoleFace->ThisDataName, -1);
    // Must be set before the panel closes, since closing refreshes the begin button, which reads
    // it.
    Game().NowRoleFace->IsOnTrial = true;
    OpenUnlockRolePanel(false);
}

void HomeGate::UnlockRoleEf() {
    const ObjectRef speaker = GameObject::Create("unlockRoleSfx");
    AudioManager::GetInstance().PlayNewSound(speaker, "sfx_menu_select");
    // The speaker is an object of its own, made for one sound and removed after UnlockSoundLife
    // seconds.
    speaker->Destroy(UnlockSoundLife);
    Named<Animator>("UnlockEf")->Restart("UnlockRole");

    // A payment can arrive after the ring has turned on, so the padlocks follow the saved rows.
    auto& cards = OvalUi->Elements;
    for (std::size_t k = 0; k < cards.size(); ++k)
        cards[k].Card->RequireChild("lock")->SetActive(!IsUnlocked(*Game().RoleFaceList[k]));
    // A negative result means that no card is in front; the last one is used then. Its picture is
    // hidden for UnlockRevealDelay, so that it appears only after the effect has begun.
    const int front = OvalUi->FrontCard();
    const Handle<Image> picture = (front < 0 ? cards.back() : cards[front]).Image;
    picture->SetEnabled(false);
    Object->After(UnlockRevealDelay, [picture] { picture->SetEnabled(true); });
}

void HomeGate::BuyStar(int num) {
    Game().Progress().NormalCoin = SaveRanges::Added(Game().Progress().NormalCoin, num);
    Game().GameDataManager->SaveSetToJson();
    FreshStarNumByStarStoreCtrl();
}

// Static, because the begin button and the story overlay both take it as a plain function. The
// items kept from the last run are cleared from the role before it is confirmed.
void HomeGate::ConfirmRole() {
    PlaySfx("sfx_alarm_begin");
    MySceneManager::LoadScene(SceneName::Game, DataManager::BeforeLoadSceneDo);
    Game().LastItemManager->CleanAllLastItemFromRole();
    Game().RealComfirmRoleButtonFunction();
}

}  // namespace Tessimar
