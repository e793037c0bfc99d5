/*
 * Builds and runs the panel that shows a player's identity status. `BuildTemplate` creates the
 * objects, `InitView` finds them again by path and binds the buttons, and `Refresh` rewrites the
 * text when the panel opens, at intervals, and after the identity was fetched or cleared. Showing
 * and hiding keep the view stack and the static `IsShowing` in step. The two hidden gestures only
 * open a question; the work starts once it is confirmed.
 */
#include "identity/views/addition_info_view.h"

#include "common/time/frequent_check_util.h"
#include "common/utf8.h"
#include "engine/process_state.h"
#include "identity/records/play_time_purchase_data.h"

namespace OstraRealName::UI {
namespace {

namespace FrequentCheckUtil = Quorvane::Utils::FrequentCheckUtil;

constexpr FrequentCheckUtil::FrequentCheckConfig RefreshTaps{
    .FreezeTime = 2, .Factorial = 0.1f, .ThrottleMillSeconds = 5000, .CheckLockCount = 10, .CacheCount = 20};
constexpr float ClearPressSeconds = 10;

constexpr NetText WarningTitle{"cloudsave/I_mul_tip6", "identity_warning_title"};

// A debug build also shows the age, and the name with all but its first character masked.
std::string IdentityText() {
    const std::string standing = Translate(PlayerBirthNameData::IsAdult() ? "identity_adult" : "identity_minor");
    // Decoded to whole characters first, since masking single UTF-8 bytes would break a Chinese
    // name. A name of three characters shows as the first one and two asterisks.
    std::u32string name = Quorvane::Utf8::Decode(PlayerBirthNameData::Data()->Name);
    // The test for an empty name also protects the fill below, which starts at the second
    // character.
    if (!IsDebugBuild || name.empty()) return standing;
    std::fill(name.begin() + 1, name.end(), '*');
    return TranslateWith("identity_debug_standing", Quorvane::Utf8::Encode(name), PlayerBirthNameData::Age(), standing);
}

std::string MinorsText() {
    std::string text;
    // Today's play time is shown only while the play limits are switched on; the month's spending
    // appears either way.
    if (Settings().IsOpenPlayTimeAddition) {
        const std::chrono::seconds today{PlayTimePurchaseData::GetDailyPlayTime()};
        text += TranslateWith("identity_played_today", TimeUtil::ToReadableString(today)) + "\n";
    }
    text += TranslateWith("identity_spent_this_month", PlayTimePurchaseData::GetMonthPay()) + "\n";
    return text + Translate("identity_minor_status");
}

std::string StatusText() {
    // Asked before `IsVerified`, so a pending identity is shown as pending whatever the later
    // tests would say.
    if (PlayerBirthNameData::IsPending()) return Translate("identity_status_pending");
    if (PlayerBirthNameData::IsVerified()) {
        return TranslateWith("identity_status_identity", IdentityText()) + "\n" +
               (PlayerBirthNameData::IsAdult() ? Translate("identity_status_normal") : MinorsText());
    }
    const std::string text = Translate("identity_status_unverified");
    // Players from a channel get an extra line in red that sends them there to verify.
    if (!Settings().IsFromChannel()) return text;
    return text + "\n<color=#ec4646>" + Translate("identity_verify_at_channel") + "</color>";
}

void AskStaff(const std::string& question, Action onConfirm) {
    CommonUiUtil::ShowDialogWindow(EasyRealNameAgent::ShowLoadingTransformParent, WarningTitle(), question, onConfirm,
                                   nullptr);
}

}  // namespace

// The object names given here form the paths that `InitView` looks up, such as
// "panel/info/desc/text", so a renamed object must be renamed there too.
void AdditionInfoView::BuildTemplate(ObjectRef root) {
    const ObjectRef info = AddIdentityWindow(root, "identity_status_title", "info", 310, CloseButton::Shown);
    const auto card = Style::AddCard(info, "desc", WindowParts::BodyPlace);
    card->CatchesPointer = true;
    // Sits on the same object as the button below, so one card takes both the quick taps and the
    // long press.
    card->Object->Add<OstraCommon::UI::LongTouch>();

    // It is a button only for the hidden gesture, so it neither looks pressed nor takes the focus.
    const auto button = card->Object->Add<Button>();
    button->PressedScale = 1;
    button->Navigation.Kind = Navigation::Mode::None;

    TextStyle style = Style::Aligned(Style::Sized(Style::Body, 15), Align::Left);
    style.LineSpacing = 1.5f;
    Style::AddLabel(card->Object, "text", Place::Fill(14), "", style);
    WindowParts::AddRowButton(WindowParts::AddButtonRow(info, "btn_group"), "btn", "", Style::ButtonKind::Main);
    root->Add<AdditionInfoView>();
}

Handle<AdditionInfoView> AdditionInfoView::ShowInfo(const std::string& calledFrom) {
    const auto view = OstraRealNameUiUtil::GetView<AdditionInfoView>();
    // Set before showing, because `Verify` later passes it on to the window it opens.
    view->calledFrom = calledFrom;
    view->ShowView();
    return view;
}

Handle<AdditionInfoView> AdditionInfoView::HideInfo() {
    const auto view = OstraRealNameUiUtil::GetView<AdditionInfoView>();
    view->HideView();
    return view;
}

void AdditionInfoView::ToggleInfo(const std::string& calledFrom) {
    IsShowing ? HideInfo() : ShowInfo(calledFrom);
}

void AdditionInfoView::ShowView(const Arguments& objects) {
    // Comes before the base class shows the panel, so the text of an earlier opening does not
    // appear first.
    Refresh();
    BaseUIView::ShowView(objects);
    // Listeners run before the view is pushed and still read `IsShowing` as false.
    AfterShowView.Raise();
    ViewManager::PushView(this);
    IsShowing = true;
}

void AdditionInfoView::HideView(const Arguments& objects) {
    BaseUIView::HideView(objects);
    AfterHideView.Raise();
    ViewManager::RemoveView(this);
    IsShowing = false;
}

void AdditionInfoView::OnUpdate() {
    time += Time::Delta();
    // Frame times add up until they exceed the interval, so play time and spending stay roughly
    // current while the panel is open.
    if (time <= RefleshUIInterval) return;
    time = 0;
    Refresh();
}

// Static, and given a handle, because the panel may be gone by the time the query ends. The toast
// then still appears, and only the refresh is skipped.
Task<> AdditionInfoView::FetchIdentity(Handle<AdditionInfoView> view) {
    constexpr const char* Standings[] = {"identity_standing_unverified", "identity_minor",
                                         "identity_standing_adult"};  // by PlayerType
    const Task<Outcome> query = EasyRealNameAgent::GetRealNameInfo(nullptr, /*isShowMsg=*/true);
    const Outcome outcome = co_await query;
    if (view) view->Refresh();
    // Read after the query has finished, so the toast names the standing as it is now.
    const std::string standing = Translate(Standings[static_cast<int>(PlayerBirthNameData::PlayerType())]);
    EasyRealNameAgent::ToastOutcome({outcome.success, outcome.success ? TranslateWith("identity_refreshed", standing)
                                                                      : Translate("identity_refresh_failed")});
}

void AdditionInfoView::ClearIdentity(Handle<AdditionInfoView> view) {
    PlayerBirthNameData::Clear();
    // Without the save the cleared identity would be gone from the record in memory only.
    PlayerBirthNameData::Save();
    EasyRealNameAgent::Toast(Translate("identity_cleared"));
    if (view) view->Refresh();
}

void AdditionInfoView::InitView() {
    DecribeText = Widget<Text>("panel/info/desc/text");
    LongTouch = Widget<OstraCommon::UI::LongTouch>("panel/info/desc");
    ExitBtn = BindButton("panel/title/btn", [this] { HideView(); });
    ReVerifyRealNameBtn = BindButton("panel/info/btn_group/btn", [this] { Verify(); });
    // With a channel's account neither gesture is bound, so the card is plain text there.
    if (Settings().IsFromChannel()) return;

    // Sets the limits under the same tag that `OnTap` checks, so it must run before the first tap.
    FrequentCheckUtil::FreshFreezeTime(ForceFetchRealNameDataTag, RefreshTaps);
    DescribeBgBtn = BindButton("panel/info/desc", [this] { OnTap(); });
    LongTouch->touchSeconds = ClearPressSeconds;
    LongTouch->onLongTouch = [this](bool isHeld) {
        // The callback carries a flag, and only a touch reported as held opens the question.
        if (isHeld) OnLongPress();
    };
}

void AdditionInfoView::Refresh() {
    DecribeText->SetContent(StatusText());
    ShowVerifyButton(ReVerifyRealNameBtn);
}

void AdditionInfoView::Verify() {
    // A player who may not change the identity is redirected, and the panel stays open.
    if (!PlayerBirthNameData::CanChangeRealName()) return RedirectVerification();
    // Hidden first, so the panel has left the view stack before the verification window opens.
    HideView();
    RealNameUiUtil::ShowRealNameWindow(calledFrom);
}

void AdditionInfoView::OnTap() {
    // The frequency check works the other way round here: ordinary taps do nothing, and only
    // tapping fast enough to be frozen opens the question.
    if (!FrequentCheckUtil::CheckFrequent(ForceFetchRealNameDataTag).frozen) return;
    // Forgets the taps counted so far, so that asking again takes a new run of them.
    FrequentCheckUtil::GetDateCache(ForceFetchRealNameDataTag).clear();
    // The dialog may outlast the panel, so the callback holds a handle that can be tested instead
    // of a bare `this`.
    AskStaff(Translate("identity_ask_refresh"), [view = Handle(this)] { FetchIdentity(view); });
}

void AdditionInfoView::OnLongPress() {
    AskStaff(Translate("identity_ask_clear"), [view = Handle(this)] { ClearIdentity(view); });
}

namespace {

const Engine::ProcessState::Restores restores(AdditionInfoView::IsShowing);

}  // namespace

}  // namespace OstraRealName::UI
