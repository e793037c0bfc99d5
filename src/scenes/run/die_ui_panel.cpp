/*
 * Carries out the choice made on the death panel. Each choice first checks whether it may run,
 * then AcceptChoice locks the panel, and a revive that needs a notice waits for the bar to finish
 * before RealRelife runs. Two flags do the locking: IsChoiseButton also covers a mere notice and
 * can be lifted, while _hasChosen stays set for the life of the component.
 */
#include "scenes/run/die_ui_panel.h"

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "platform/store/monetize_manager.h"
#include "platform/store/star_store_ctrl.h"
#include "player/stats/heart_system.h"
#include "scenes/run/game_scene_ui_ctrl.h"
#include "scenes/start/menu_gate.h"
#include "scenes/ui/scene_parts.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float NoticeShownY = -119, NoticeSlideTime = 0.3f, NoticeHoldTime = 1.3f;

int StarsHeld() {
    return MonetizeManager::GetInstance().MonetizeJsonData.StarNum;
}

std::string WithPrice(const char* term) {
    return Localization::Translate(term) + std::to_string(DieUiPanel::ReliveUseStarNum);
}

}  // namespace

void DieUiPanel::OnCreate() {
    // Until this flag is set, OnMusicChange makes no click, so setting the toggle's first state is
    // silent.
    Game().IsInitMusicButton = false;
    Game().DieUiPanel = this;
}

void DieUiPanel::OnStart() {
    // Looked up here and not in OnCreate, since the component is added before the pages with their
    // labels are built.
    _starsHeldText = Named<Text>("ReviveStarsHeld");
    FreshReliveCardButtonSprite();
}

// The balance can change under the open panel: by the revive's price, or by a purchase.
void DieUiPanel::OnUpdate() {
    if (Game().IsDown) _starsHeldText->SetContent(TranslateWith("revive_stars_held", StarsHeld()));
}

// Works one way only: it puts the card's look on the ad button, and never puts the ad's look back.
void DieUiPanel::FreshReliveCardButtonSprite() {
    const ObjectRef icon = GameObject::Find("ReliveIconImage");
    if (!icon || !MonetizeManager::GetInstance().IsHaveReliveCard()) return;
    icon->Get<Image>()->Sprite = "Relife";
    icon->Parent()->GetInChildren<Text>()->SetTerm("revive_by_card");
}

void DieUiPanel::NoticeInfoOnDownPanel(const std::string& info, Action callback) {
    _noticeDelayCallTweener.Kill();
    IsChoiseButton = true;
    const ObjectTweens bar = GameObject::Require("AdTextHander")->Tweens();
    bar.Kill();
    bar.AnchoredMoveY(NoticeShownY, NoticeSlideTime);
    // The delay counts from now: up by 0.3 s, still until 1.3 s, back at 1.6 s, which is when the
    // callback runs.
    bar.AnchoredMoveY(NoticeHiddenY, NoticeSlideTime).Delay(NoticeHoldTime);
    Named<Text>("AdText")->SetContent(info);
    _noticeDelayCallTweener = Object->After(NoticeHoldTime + NoticeSlideTime, std::move(callback)).Unscaled();
}

// Also calls off the shop that a refused star revive was about to open.
void DieUiPanel::AcceptChoice() {
    _noticeDelayCallTweener.Kill();
    _hasChosen = IsChoiseButton = true;
    PlayButtonSound();
}

void DieUiPanel::RelifeByStar() {
    if (_hasChosen || IsChoiseButton) return;
    // Exactly 50 stars are enough and leave none.
    if (StarsHeld() < ReliveUseStarNum) {
        PlayButtonSound();
        NoticeInfoOnDownPanel(WithPrice("not_enough_star"), [] {
            if (const auto shop = Game().StarStoreCtrl) shop->OpenBuyPanel(true);
        });
        return;
    }
    // Must come before the notice: AcceptChoice kills the pending delayed call, and would
    // otherwise cancel this very revive. The stars go at once, and as the choice is locked by
    // then, a second tap cannot charge again.
    AcceptChoice();
    NoticeInfoOnDownPanel(WithPrice("cost_star"), [this] { RealRelife(); });
    MonetizeManager::GetInstance().MinusStar(ReliveUseStarNum);
}

void DieUiPanel::RelifeByAd() {
    const bool hasCard = MonetizeManager::GetInstance().IsHaveReliveCard();
    // With a card, a running notice is no obstacle, so a player just refused for lack of stars can
    // still use it. Without one, the notice has to be over.
    if (_hasChosen || (IsChoiseButton && !hasCard)) return;
    AcceptChoice();
    if (hasCard)
        RealRelife();
    else
        NoticeInfoOnDownPanel(Localization::Translate("ad_play_notice"), [this] { RealRelifeByAd(); });
}

// SaveRole sends the panel up.
void DieUiPanel::RealRelife() {
    DataManager& game = Game();
    if (game.NowRome) game.NowRome->RestoreRome();
    game.HeartSystem->SaveRole();
    game.IsReLifed = true;
    game.IsDown = false;
    game.HeartSystem->OpenGodTime();
}

// The ad itself is shown when the run is over.
void DieUiPanel::RealRelifeByAd() {
    RealRelife();
    Game().IsReliveByAd = true;
}

void DieUiPanel::Count() {
    if (_hasChosen || IsChoiseButton) return;
    AcceptChoice();
    Game().CountCoinNum();
    Game().DiePanelLeft();
}

void DieUiPanel::GiveUp() {
    DataManager& game = Game();
    // IsChoiseButton is left out on purpose of this check, so giving up works even during a
    // notice. The heart system is tested before the choice is locked, so a call that does nothing
    // leaves the panel usable.
    if (_hasChosen || !game.HeartSystem) return;
    AcceptChoice();
    game.DiePanelUp();
    game.IsDown = false;
    game.HeartSystem->AddGameOver(false);
}

void DieUiPanel::ReStart() {
    // No check of _hasChosen: Count has already set it when its page comes into view, so a check
    // would refuse every tap.
    Game().GameSceneUiCtrl->ReStart();
}

void DieUiPanel::MainMenu() {
    if (_hasChosen || !Game().HeartSystem) return;
    AcceptChoice();
    Game().CountCoinNum();
    GameSceneUiCtrl::GoMain();
}

void DieUiPanel::OnMusicChange(bool on) {
    AudioManager::SetMusic(on ? MenuGate::DefaultAudioNum : 0);
    if (Game().IsInitMusicButton) PlayButtonSound();
}

void DieUiPanel::OnSoundChange(bool on) {
    SwitchSoundWithClick(on);
}

}  // namespace Tessimar
