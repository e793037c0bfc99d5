/*
 * Takes blood one unit at a time and, once none is left, spends a life item or lays the tomb.
 * Ordinary and forced hits meet in TakeUnit, which hands over to CheckForScareMask at one unit and
 * to CheckIsHaveLifeItem at none. After AddTomb, SaveRole can bring the role back, or AddGameOver
 * opens the panel whose button leads to CloseGameOver. The _tomb handle marks a dead role and
 * blocks healing, while _isRunOver blocks further hits and a second panel.
 */
#include "player/stats/heart_system.h"

#include <algorithm>
#include <ranges>

#include "core/audio_manager.h"
#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/save/game_set_manager.h"
#include "core/tools/my_tools.h"
#include "core/tools/vector_tool.h"
#include "items/kinds/passive_items.h"
#include "items/kinds/pickups.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster.h"
#include "platform/channel.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/store/monetize_manager.h"
#include "player/movement/camera.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "player/roles/role_face.h"
#include "player/stats/money_system.h"
#include "scenes/ui/irregular_screen_fit_manager.h"
#include "world/rooms/rome.h"

namespace Tessimar {

namespace {

constexpr std::size_t MaxHearts = 10;
constexpr float BarMargin = 18, BarHideLift = 60, DefaultSlideTime = 0.6f;
// Hearts lie over the backdrop, and under every panel.
constexpr int HeartSiblingIndex = 2;
constexpr float GodTime = 3, FlashTime = 0.2f;
constexpr Color FlashColor{0.7f, 0, 0, 1};
constexpr float DeathWaitTime = 2, TombRiseTime = 0.4f;
constexpr int FungusUnits = 3;

float ConfiguredTime(const char* id, float fallback) {
    return GameConfigManager::GetInstance().GetFloatConfigDataViaId(id, fallback);
}

float NotchHeight() {
    return IrregularScreenFitManager::Instance().UpNotchUiCanvasHeight;
}

// Measured down from the top edge: a notch of 40 puts the bar at -(40 + 18) = -58.
float BarY() {
    return -(NotchHeight() + BarMargin);
}

// The sprite's name holds the state's number, so TwoHalf is "Heart2". Reordering HeartState would
// mix up the pictures.
Sprite SpriteOf(HeartState state) {
    return fmt::format("Heart{}", static_cast<int>(state));
}

bool IsItemLocked(const char* item) {
    const auto row = Game().GameDataManager->GetJsonItemByName(item);
    return row && row->LockState == LockState::Lock;
}

void UseUp(const char* item) {
    Item::DisplayUseBeiDongItem(item);
    Game().LastItemManager->DelOnePanelListItem(Game().GameDataManager->GetJsonItemByName(item));
}

Handle<MoveCtrl> RoleMover() {
    return Game().RoleSpeedSystem->MoveCtrl;
}

// A weeping face pops out over the role.
void ShowCryFace() {
    constexpr float PopShare = 0.2f, PopScale = 2;
    const ObjectRef face = Game().RoleGameObject->RequireChild("roleFace");
    // The resting place is read from the face itself below. Starting again in the middle of a pop
    // would take a shifted place for the resting one.
    if (face->Tweens().IsAnyAlive()) return;
    const auto picture = face->Get<SpriteRenderer>();
    const float time = ConfiguredTime("RoleFaceLastTime", 1);
    const Vec3 place = face->LocalPosition();
    face->SetLocalScale(0);
    // Starts at a fifth of the way out and keeps its depth. With a time of 1 it pops for 0.2 s and
    // stays for 0.8 s.
    face->SetLocalPosition({Vec2(place) * PopShare, place.z});
    picture->Sprite = "CryFace";
    Sequence(face)
        .Append(face->Tweens().LocalMove(place, PopShare * time))
        .Join(face->Tweens().Scale(PopScale, PopShare * time))
        .AppendInterval((1 - PopShare) * time)
        .AppendCallback([picture] { picture->Sprite = {}; });
}

VectorTool::PanelJump GameOverJump() {
    const ObjectRef background = GameObject::Require("GameOverBg"), panel = GameObject::Require("GameOverPanel");
    return {.Background = background,
            .BackgroundImage = background->Get<Image>(),
            .Group = panel->Get<CanvasGroup>(),
            .NormalScale = IrregularScreenFitManager::GetPanelScale(panel)};
}

void CountEndedRun() {
    int& runs = Game().Progress().CompleteGameTimeForRateApp;
    if (runs >= RunsBeforeRating) return;
    // The count goes up inside this call's argument, so the line must stay even if the log is not
    // wanted.
    MyTools::LogInEditorMode(fmt::format("complete game time = {}", ++runs));
    Game().GameDataManager->SaveSetToJson();
}

// The ad that a revive was given for. When it shows, its result carries the run's end on.
bool ShowOwedAd() {
    // False tells CloseGameOver that no ad will carry on, so it has to end the run itself.
    if (!Game().IsReliveByAd) return false;
    if (ChannelManager::Instance().Channel == emChannel::Dev) {
        MyTools::LogInEditorMode("开发版本跳过广告播放");
        return false;
    }
    SdkManager& sdk = SdkManager::Instance();
    if (!sdk.canShowAd(MonetizeManager::ReliveRewardAdPlacementId, "reward")) return false;
    sdk.showAd(MonetizeManager::ReliveRewardAdPlacementId, "extra_info");
    return true;
}

}  // namespace

// Whether the item is locked is read once, when the heart is made. Unlocking it later does not
// change what this heart counts.
Heart::Heart(Tessimar::HeartState state, int index)
    : heartState(state), _countsForBloodCard(IsItemLocked(BloodCardItem::ItemDataName)) {
    CreateImage(index);
}

void Heart::CreateImage(int index) {
    ImageGameObject = Instantiate("Ui/heartUI", GameObject::Require("Canvas"));
    ImageGameObject->Rect()->SetAnchoredPosition({PerRawDistance * (index + 1), BarY()});
    ImageGameObject->Get<Image>()->Sprite = SpriteOf(heartState);
    ImageGameObject->SetSiblingIndex(HeartSiblingIndex);
}

void Heart::SetHeartState(Tessimar::HeartState state) {
    heartState = state;
    // Between scenes the image may be gone. The state is kept all the same, and CreateImage draws
    // from it.
    if (ImageGameObject) ImageGameObject->Get<Image>()->Sprite = SpriteOf(state);
}

int Heart::BloodNum() const {
    if (heartState == HeartState::Empty) return 0;
    return heartState == HeartState::TwoHalf ? 2 : 1;
}

void Heart::MinusOne() {
    constexpr Vec2 Strength{0.2f};
    constexpr float ShakeTime = 0.06f;
    constexpr int Vibrations = 30;
    CameraLerpFollow::ShakeCamera(Strength, ShakeTime, Vibrations);
    if (_countsForBloodCard) Item::AddUnlockTimes(BloodCardItem::ItemDataName);
    // A Full heart empties in one hit, since it holds a single unit; only TwoHalf leaves something
    // behind.
    SetHeartState(heartState == HeartState::TwoHalf ? HeartState::OneHalf : HeartState::Empty);
}

bool Heart::AddOne() {
    if (heartState == HeartState::Full || heartState == HeartState::TwoHalf) return false;
    // An empty heart comes back whole, with one unit, even if it was broken in two before. Only a
    // OneHalf heart grows into TwoHalf.
    SetHeartState(heartState == HeartState::Empty ? HeartState::Full : HeartState::TwoHalf);
    return true;
}

void HeartSystem::CreateHeartSystem() {
    if (HeartList.empty()) {
        for (int i = 0; i < Game().NowRoleFace->Hp; ++i) HeartList.emplace_back(HeartState::Full, i);
    } else {
        // The hearts and their states carry over from the level before; only their pictures are
        // made anew.
        for (int i = 0; i < std::ssize(HeartList); ++i) HeartList[i].CreateImage(i);
    }
    if (IsItemLocked(BreakHeartItem::ItemDataName)) ++_breakHeartCounts;
}

int HeartSystem::GetBloodNum() const {
    int units = 0;
    for (const Heart& heart : HeartList) units += heart.BloodNum();
    return units;
}

void HeartSystem::MinusOneBlood() {
    const LastItemManager& carried = *Game().LastItemManager;
    // These checks come before the balloons, so a hit that is warded off here costs no balloon.
    if (!carried.IsHaveShield && !carried.IsFadeIn && !isHurt && !LockedHp) TakeUnit(true);
}

void HeartSystem::ForceMinusOneHurt() {
    TakeUnit(false);
}

void HeartSystem::TakeUnit(bool isOrdinary) {
    LastItemManager& carried = *Game().LastItemManager;
    // A balloon takes the hit whole: no blood is lost, and no invulnerable time is opened.
    if (carried.BalloonNum() > 0) {
        PlaySfx("sfx_exp_balloon");
        return carried.SetBalloonNum(carried.BalloonNum() - 1);
    }
    // Searches from the right for a heart with blood, which keeps the blood at the left of the
    // bar. Finds none when the bar is empty or not yet built.
    const auto last = std::ranges::find_if(HeartList.rbegin(), HeartList.rend(), &Heart::BloodNum);
    if (last == HeartList.rend() || _isRunOver) return;

    last->MinusOne();
    // A forced hit gives no invulnerable time, so another may follow at once.
    if (isOrdinary) {
        ShowCryFace();
        OpenGodTime();
    }
    carried.IsByFirstDamage = true;
    if (carried.IsHaveBloodCard) {
        Game().MoneySystem->ChangeNum(1);
        Item::DisplayUseBeiDongItem(BloodCardItem::ItemDataName);
    }
    AudioManager::GetInstance().PlaySoundSource(RoleMover()->aFxHurt);
    // With two Full hearts, the first hit leaves one unit and sets off the mask; the next leaves
    // none and calls for a life item.
    if (GetBloodNum() == 1) CheckForScareMask();
    if (GetBloodNum() == 0) CheckIsHaveLifeItem();
}

void HeartSystem::MinusBloodOnleLeaveOne() {
    if (HeartList.empty()) return;
    // Only the first heart can keep blood, and a TwoHalf one is cut to a single unit. No life item
    // is needed, as this never takes the last unit.
    for (Heart& heart : HeartList | std::views::drop(1)) heart.SetHeartState(HeartState::Empty);
    if (HeartList.front().HeartState() == HeartState::TwoHalf) HeartList.front().SetHeartState(HeartState::OneHalf);
    CheckForScareMask();
}

void HeartSystem::ForceToDie() {
    // A role already in its tomb, or a run already over, must not get a second tomb.
    if (_tomb || _isRunOver) return;
    for (Heart& heart : HeartList) heart.SetHeartState(HeartState::Empty);
    AddTomb();
}

void HeartSystem::AddOneblood() {
    // A heal that was already on its way must not put blood into a dead role.
    if (_tomb) return;
    // The leftmost heart that can grow takes the unit: TwoHalf, OneHalf, Empty becomes TwoHalf,
    // TwoHalf, Empty.
    for (Heart& heart : HeartList)
        if (heart.AddOne()) return;
}

void HeartSystem::Heal(int units) {
    for (int unit = 0; unit < units; ++unit) AddOneblood();
}

void HeartSystem::AddEmptyBloodBar() {
    if (HeartList.size() < MaxHearts) HeartList.emplace_back(HeartState::Empty, static_cast<int>(HeartList.size()));
}

void HeartSystem::BreakFullHeart() {
    // Breaking doubles what a heart holds, so three Full hearts go from 3 units to 6.
    for (Heart& heart : HeartList)
        if (heart.HeartState() == HeartState::Full) heart.SetHeartState(HeartState::TwoHalf);
}

void HeartSystem::CheckForScareMask() {
    const DataManager& game = Game();
    if (!game.LastItemManager->IsHaveScareMask || !game.NowRome) return;
    if (const auto monsters = game.NowRome->MonstersBehaviour) {
        // Walks a copy, since a death may change the list of living monsters during the loop.
        for (const Handle<Monster>& monster : std::vector(monsters->MonstersAliveList))
            if (!monster->IsBossMonster && !monster->IsSparedByScareMask) monster->Die();
    }
    UseUp(ScareMaskItem::ItemDataName);
}

// Called with the bar empty. One item at most is spent on each death, in the order cross, heart
// pump, fungus.
void HeartSystem::CheckIsHaveLifeItem() {
    const LastItemManager& carried = *Game().LastItemManager;
    const int hearts = static_cast<int>(HeartList.size());
    if (carried.IsHaveCross) {
        // One unit for each empty heart makes every one Full.
        Heal(hearts);
        UseUp(CrossItem::ItemDataName);
        Game().GameDataManager->UnlockOneAchievement("firstSaveByCross");
    } else if (carried.IsHaveHeartPump) {
        // Gives from one unit up to a full bar; the upper bound itself is not drawn.
        Heal(Random::Range(1, hearts + 1));
        UseUp(HeartPumpItem::ItemDataName);
    } else if (carried.IsHaveFungus) {
        // Units beyond what the bar can take are lost: two empty hearts take only two of the
        // three.
        Heal(FungusUnits);
        UseUp(FungusItem::ItemDataName);
    } else {
        AddTomb();
    }
}

void HeartSystem::AddTomb() {
    DataManager& game = Game();
    // Must come first, as the lines below put right what the killed tweens leave undone.
    game.RoleGameObject->Tweens().Kill();
    // The timers that would have ended these two went with the role's tweens.
    game.LastItemManager->IsFadeIn = false;
    RoleMover()->isOpenDamageForFlowerPart = true;

    RoleMover()->IsInTomb = true;
    game.RoleSpriteRenderer->SetEnabled(false);
    _tomb = MyTools::CreateGameObject("tomb", game.RoleGameObject->Position());
    _tomb->After(DeathWaitTime, [this] { RoleDie(); });
    if (game.NowRome) game.NowRome->FreeseRome();

    const Tween rise = _tomb->Tweens().ScaleX(1, TombRiseTime);
    // With IsLeft set, the game-over panel opens at once. Otherwise the die panel waits until the
    // tomb has risen.
    if (game.IsLeft)
        AddGameOver(false);
    else
        rise.OnComplete([] { Game().DiePanelDown(); });
}

void HeartSystem::RoleDie() {
    for (int i = 0; i < _breakHeartCounts; ++i) Item::AddUnlockTimes(BreakHeartItem::ItemDataName);
    Item::AddUnlockTimes(ScareMaskItem::ItemDataName);
    Item::AddUnlockTimes(CrossItem::ItemDataName);
    JsonAchievement::AddUnlockTimes("die20");
    if (Game().NowRome && Game().NowRome->IsKengThornRome) Game().GameDataManager->UnlockOneAchievement("cat");
}

void HeartSystem::SaveRole() {
    // The tomb handle must be emptied before healing, because AddOneblood gives nothing while it
    // is set.
    MyTools::KillGameObject(std::exchange(_tomb, {}));
    Heal(static_cast<int>(HeartList.size()));
    RoleMover()->IsInTomb = false;
    Game().RoleSpriteRenderer->SetEnabled(true);
    Game().DiePanelUp();
    MoveCtrl::State = MoveState::Ready;
}

void HeartSystem::RealDie() {
    DataManager& game = Game();
    game.IsOutUi = false;
    // This may drop the last hold on this object, so nothing after it may touch a member. The rest
    // goes through game alone.
    game.HeartSystem = {};
    EndRun();
    game.LastItemManager->SetBalloonNum(0);
    game.LastItemManager->SetIsHaveSmallDragon(false);
    game.GameDataManager->SaveSetToJson();
    game.GameSetManager->SaveSetToJson();
    game.LastItemManager->ClearAllItemAndInit();
}

void HeartSystem::OpenGodTime() {
    const Handle<SpriteRenderer> role = Game().RoleSpriteRenderer;
    isHurt = true;
    role->Tint = Colors::White;
    // An older timer left running would end the new invulnerable time too early, and older flashes
    // would fight over the tint.
    _godTimer.Kill();
    _godFlashes.Kill();
    // One flash there and back takes 0.4 s. 3 / 0.4 is 7.5, cut to 7 loops, so the flashing stops
    // after 2.8 s, shortly before the protection does.
    _godFlashes = Sequence(role)
                      .Append(role->Tweens().Tint(FlashColor, FlashTime))
                      .Append(role->Tweens().Tint(Colors::White, FlashTime))
                      .Loops(static_cast<int>(GodTime / (2 * FlashTime)));
    _godTimer = Tweens::DelayedCall(GodTime, [this] { CancelGod(); });
}

void HeartSystem::CancelGod() {
    isHurt = false;
    Game().RoleSpriteRenderer->Tint = Colors::White;
}

void HeartSystem::HeartBarOut() {
    // The notch cancels out: for a notch of 40, -58 + 60 + 40 = 42, and any other height also
    // gives 42 above the edge.
    SlideBar(BarY() + BarHideLift + NotchHeight());
}

void HeartSystem::HeartBarIn() {
    SlideBar(BarY());
}

void HeartSystem::SlideBar(float y) {
    const float time = ConfiguredTime("UiMoveTime", DefaultSlideTime);
    for (const Heart& heart : HeartList) heart.ImageGameObject->Tweens().AnchoredMoveY(y, time);
}

void HeartSystem::AddGameOver(bool isWin) {
    // Only the first call counts, so a death after a win cannot change the result, and the button
    // gets its handler once.
    if (std::exchange(_isRunOver, true)) return;
    VectorTool::JumpPanelOpen(GameObject::Require("GameOverPanel"), GameOverJump());
    GameObject::Require("ConfirmGameOver")->Get<Button>()->OnClick.Add([this] { CloseGameOver(); });
    Game().RoleGameObject->SetLocalScale(0);
    GameObject::Require("GameOverPanelText")->Get<Text>()->SetTerm(isWin ? "win_game_text" : "game_over");
    if (isWin) Game().DiePanelLeft();
    CountEndedRun();
}

void HeartSystem::CloseGameOver() {
    // A second press must not end the run twice or ask for a second ad.
    if (std::exchange(_isGameOverConfirmed, true)) return;
    const ObjectRef panel = GameObject::Require("GameOverPanel");
    // The panel may still be popping open.
    panel->Tweens().Kill();
    VectorTool::PanelJump jump = GameOverJump();
    // No time is given to the closing, so the panel is not left animating while the ad or the
    // run's end takes over.
    jump.Time = 0;
    jump.IsRealTime = true;
    VectorTool::JumpPanelClose(panel, jump);
    if (!ShowOwedAd()) Game().ReliveAdSuccess();
}

}  // namespace Tessimar
