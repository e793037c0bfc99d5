// DataManager's share of the end of a run: the death panel's movements, and the stars that the run has won.

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/save/progress_data.h"
#include "core/save/save_ranges.h"
#include "core/tools/my_static_tools.h"
#include "platform/store/monetize_manager.h"
#include "player/movement/move_ctrl.h"
#include "player/roles/role_face.h"
#include "player/stats/heart_system.h"
#include "scenes/home/home_gate.h"
#include "scenes/ui/irregular_screen_fit_manager.h"

namespace Tessimar {
namespace {

constexpr float ShadeFadeTime = 0.3f;
constexpr float PanelMoveTime = 0.5f;
constexpr float PanelScale = 1.2f;
constexpr float PanelDownY = -10;
constexpr float PanelUpY = 600;

// The panel is two pages side by side; at this x the page with the count is on screen.
constexpr float CountPageX = -1000;
constexpr float CountTimePerDigit = 0.5f;

// FreshCoinNum multiplies this by the level and by the balls, so the same ball is worth more on a
// higher level.
constexpr float StarsPerBallAndLevel = 0.01f;
constexpr int StarsPerKill = 5;

Handle<Text> TextNamed(const char* name) {
    return GameObject::Require(name)->Get<Text>();
}

void JumpToCountPage(Handle<RectTransform> panel) {
    panel->SetAnchoredPosition({CountPageX, panel->AnchoredPosition().y});
}

// The digits settle from left to right while the others still spin.
std::string SpinningDigits(std::string digits, float progress) {
    // With the number 1234 at progress 0.5, settled is 2: the 12 stands and the last two digits
    // are random. At progress 1 settled equals the length, so the loop does nothing and the true
    // number remains.
    const auto settled = static_cast<std::size_t>(progress * static_cast<float>(digits.size()));
    for (std::size_t index = settled; index < digits.size(); ++index)
        digits[index] = static_cast<char>('0' + Random::Cosmetic().Range(0, 10));
    return digits;
}

}  // namespace

void DataManager::UiBackgroundFadeIn() {
    const IrregularScreenFitManager& screen = IrregularScreenFitManager::Instance();
    PausePanelBackgroundRectTransform->SetSize(Vec2(screen.UiCanvasSizeWidth, screen.UiCanvasSizeHeight));
    PausePanelBackgroundGameObject->SetLocalScale(1);
    // A fade-out that is still running would hide the shade again when it ends.
    PausePanelBackgroundImage->Tweens().Kill();
    PausePanelBackgroundImage->Tweens().Fade(1, ShadeFadeTime);
    PausePanelBackgroundImage->CatchesPointer = true;
}

// The shade lets pointer input through as soon as the fade starts, and is scaled to nothing only
// at the end, since shrinking it earlier would cut the fade off.
void DataManager::UiBackgroundFadeOut() {
    PausePanelBackgroundImage->CatchesPointer = false;
    PausePanelBackgroundImage->Tweens().Fade(0, ShadeFadeTime).OnComplete([this] {
        PausePanelBackgroundGameObject->SetLocalScale(0);
    });
}

void DataManager::ShowWinTitle() {
    GameObject::Require("GameOverTitleImage")->Get<Image>()->Sprite = AtlasLoader->GetSprite("empty");
    TextNamed("GameOverText")->SetTerm("win_game");
}

void DataManager::DiePanelDown() {
    const bool isFriendFree = _levelNum >= FinalLevel && !NowRoleFace->RoleAndGfState->GfLock;
    if (isFriendFree && HeartSystem && HeartSystem->GetBloodNum() > 0) ShowWinTitle();

    IsLifeUiCenter = true;
    IsDown = true;

    // The panel may still be on its way up, and would vanish on arriving there.
    DieUiPanelRectTransform->Tweens().Kill();
    // The tween below moves y alone, so the page has to be chosen by x before it starts.
    if (IsLeft) JumpToCountPage(DieUiPanelRectTransform);
    DieUiPanelRectTransform->Object->SetLocalScale(PanelScale);
    UiBackgroundFadeIn();
    MoveCtrl::State = MoveState::Ready;
    // Brings CoinNum up to date first, since the callback reads it when the panel lands. If IsLeft
    // is not set by then, DisplayCoinNum returns at once and the count waits for DiePanelLeft.
    CountGameInfo();
    DieUiPanelRectTransform->Tweens().AnchoredMoveY(PanelDownY, PanelMoveTime).OnComplete([this] {
        DisplayCoinNum(CoinNum);
    });
}

void DataManager::DiePanelLeft() {
    IsLeft = true;
    CountGameInfo();
    DieUiPanelRectTransform->Tweens().AnchoredMoveX(CountPageX, PanelMoveTime).OnComplete([this] {
        DisplayCoinNum(CoinNum);
    });
}

// Setting IsLeft makes the next DiePanelDown open on the count page. The jump and the zero scale
// wait for the end of the move, so the panel leaves with the page it was showing.
void DataManager::DiePanelUp() {
    IsLifeUiCenter = false;
    IsLeft = true;
    UiBackgroundFadeOut();
    DieUiPanelRectTransform->Tweens().AnchoredMoveY(PanelUpY, PanelMoveTime).OnComplete([this] {
        JumpToCountPage(DieUiPanelRectTransform);
        DieUiPanelRectTransform->Object->SetLocalScale(0);
    });
}

void DataManager::DirectCountPanel() {
    // Has to be set before DiePanelDown, which reads it to skip the first page.
    IsLeft = true;
    DiePanelDown();
}

void DataManager::CountGameInfo() {
    TextNamed("HighLevelNumText")->SetContent(std::to_string(_levelNum));
    TextNamed("KillMonsterNumText")->SetContent(std::to_string(KillMonsterNum));
    TextNamed("GetBloodNumText")->SetContent(std::to_string(_allBloodCount));
    _finalBossLine.Named("FinalBoss")->SetActive(IsKilledFinalBoss);
    if (IsKilledFinalBoss) TextNamed("FinalBossNumText")->SetContent(std::to_string(FinalBossRewardStarNum));
    FreshCoinNum();
}

void DataManager::DisplayCoinNum(int stars) {
    // Both DiePanelDown and DiePanelLeft end here, and the count runs only when the panel is down
    // and on the count page.
    if (!IsDown || !IsLeft) return;
    const Handle<Text> text = TextNamed("GetCoinNumText");
    text->SetContent("0");
    if (stars <= 0) return;

    // A three-digit number takes 1.5 seconds. The linear ease below keeps the digits settling at
    // even intervals.
    const float seconds = CountTimePerDigit * static_cast<float>(MyStaticTools::GetIntNumberLength(stars));
    const auto show = [text, stars](float progress) {
        text->SetContent(SpinningDigits(std::to_string(stars), progress));
    };
    text->Tweens().Value(0, 1, seconds, show).Ease(Ease::Linear).OnComplete([] { PlaySfx("sfx_add_diamond"); });
}

void DataManager::FreshCoinNum() {
    // Single precision, in this order: ten balls on level 10 come to just under one star.
    const float forBalls = static_cast<float>(_levelNum) * StarsPerBallAndLevel * static_cast<float>(_allBloodCount);
    // The cast drops the fraction of the sum: on level 7 with 30 balls and 2 kills it is 2.1 + 10
    // = 12.1, so 12 stars. The boss reward is whole and comes on top.
    CoinNum = static_cast<int>(forBalls + static_cast<float>(StarsPerKill * KillMonsterNum));
    if (IsKilledFinalBoss) CoinNum += FinalBossRewardStarNum;
}

// Works the count out afresh, so it doesn't depend on the panel having been shown. Each call adds
// the whole count to the balance again, so a run may be banked only once.
void DataManager::CountCoinNum() {
    FreshCoinNum();
    MonetizeManager& purchases = MonetizeManager::GetInstance();
    int& stars = purchases.MonetizeJsonData.StarNum;
    stars = SaveRanges::Added(stars, CoinNum);
    purchases.SaveSetToJson();
}

void DataManager::RoleTrialAdSuccess() {
    if (HomeGate) HomeGate->OnCompleteRoleAd();
}

// The stars are banked even where there is no panel; ReliveAdFail shows the panel without banking.
void DataManager::ReliveAdSuccess() {
    if (DieUiPanelRectTransform) DiePanelDown();
    CountCoinNum();
}

void DataManager::ReliveAdFail() {
    if (DieUiPanelRectTransform) DiePanelDown();
}

}  // namespace Tessimar
