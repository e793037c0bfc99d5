/*
 * Lays a set of test tools over the game: two tabs on the left edge, a line with the time left,
 * and an area of rows for trying payments, changing the stored age and play time, moving the clock
 * and switching servers. OnCreate builds the widgets once, and the builders leave small refresh
 * actions in edgeDraws and toolDraws. OnUpdate first steps the clock, then runs the edge actions,
 * and runs the tool actions only while the area is open. Those actions set switches silently, so
 * that showing a state does not trigger the handler that changes it.
 */
#include "identity/views/real_name_debug.h"

#include <cmath>

#include "common/config/common_config.h"
#include "common/config/common_wrapper.h"
#include "common/net/base_api.h"
#include "common/text.h"
#include "engine/device/back_key.h"
#include "identity/records/play_time_purchase_data.h"
#include "identity/views/addition_info_view.h"

namespace OstraRealName::Example {

using Quorvane::LogInfo;
using Quorvane::ParseNumber;
using Quorvane::Base::BaseApi;
using Quorvane::Base::ServerType;

namespace {

constexpr Color ReadyColor{0.30588236f, 0.5529412f, 0.4862745f};
// Two cells of `HalfRow` and the space between them fill a row.
constexpr float RowWidth = 276, RowHeight = 32, CellSpacing = 4, FontSize = 12;
// (276 - 4) / 2 gives 136, and two such cells with their gap make 276 again.
constexpr float HalfRow = (RowWidth - CellSpacing) / 2;
// The tool area, and its scrolled rows inset within it. The readouts are as wide as the rows, which leaves the scroll
// bar at the right a strip of its own.
constexpr float ToolAreaWidth = 304, ToolAreaInset = 6;
// The area leaves 304 - 12 = 292 units inside its inset, so the rows get (292 - 276) / 2 = 8 on
// the left and the same is left over on the right.
constexpr float ReadoutInset = (ToolAreaWidth - 2 * ToolAreaInset - RowWidth) / 2;
constexpr TextStyle ReadoutStyle{
    .Size = FontSize, .Horizontal = Align::Left, .Vertical = VerticalAlign::Top, .IsRich = false};

Place Cell(float width) {
    return {{0, 0}, {width, RowHeight}};
}

// The two buttons are tabs on the screen's left edge, narrower than the margin that every window leaves beside its
// rim (the star shop's, the narrowest, is 15 units of this canvas), so that they lie over no window. Their captions
// run up the tabs.
constexpr Vec2 TabSize{13, 96};
constexpr float DebugTabTop = -50, StatusTabTop = 76, TabCaptionSize = 12, TurnedUp = 90;
constexpr Vec2 MarkSize{8}, MarkInset{-2.5f, -4};

// The time left runs along the top edge, above where any window's title sits.
constexpr Place TimeLeftPlace{{0, -14}, {300, 20}, Anchor::Top};

// `top` is the tab's top edge, measured up from the middle of the screen's left edge.
Place TabPlace(float top) {
    return {{0, top}, TabSize, Anchor::Left, Anchor::TopLeft};
}

// Captions are terms.
template <class Control>
Handle<Control> Captioned(Handle<Control> control, const std::string& caption) {
    const Handle<Text> label = control->Object->template GetInChildren<Text>();
    // Some captions are set again on each refresh of the open tools, so the term is changed only
    // when it differs.
    if (label->Term() != caption) label->SetTerm(caption);
    label->Style.Size = FontSize;
    return control;
}

Handle<Button> AddAction(ObjectRef row, std::string name, const std::string& caption, Action action,
                         float width = HalfRow) {
    const auto button = Captioned(Style::AddButton(row, std::move(name), Cell(width), ""), caption);
    button->OnClick.Add(std::move(action));
    return button;
}

Handle<Toggle> AddSwitch(ObjectRef row, std::string name, const std::string& caption, float width = HalfRow) {
    return Captioned(Style::AddToggle(row, std::move(name), Cell(width), ""), caption);
}

Handle<TextField> AddField(ObjectRef row, std::string name, float width) {
    const auto field = Style::AddTextField(row, std::move(name), Cell(width), "");
    field->Label->Style.Size = FontSize;
    field->Label->Object->Rect()->SetPlacement(Place::Fill(5));
    return field;
}

Handle<Image> AddEdgeButton(ObjectRef canvas, std::string name, float top, const std::string& caption, Action action) {
    const auto button = Style::AddImageButton(canvas, std::move(name), TabPlace(top), {});
    button->Navigation.Kind = Navigation::Mode::None;
    button->OnClick.Add(std::move(action));
    // The label is as long as the tab is high, 96 by 13, because it is turned by 90 degrees below
    // and then covers the tab exactly.
    const auto label = Style::AddLabel(button->Object, "Text", {{0, 0}, {TabSize.y, TabSize.x}}, "",
                                       Style::Sized(Style::Body, TabCaptionSize));
    label->SetTerm(caption);
    label->Style.Wraps = false;
    label->Object->SetLocalRotation(TurnedUp);
    return button->Object->Get<Image>();
}

constexpr auto ToolAreaName = "DebugArea";

// The back key shuts the tool area while it is open, and is left to the game otherwise.
bool ShutToolsOnBack() {
    // Finds the area by name, so this function needs no pointer to the window that built it.
    const ObjectRef tools = GameObject::Find(ToolAreaName);
    if (!tools) return false;
    tools->SetActive(false);
    return true;
}

int NumberIn(Handle<TextField> field) {
    // An empty field or one that holds no number counts as 0.
    return ParseNumber<int>(field->Content()).value_or(0);
}

void TryPayment(float amount) {
    // The finite test is needed on its own: a NaN is not <= 0 and would otherwise get through, as
    // would infinity.
    if (!std::isfinite(amount) || amount <= 0) return;
    const PurchaseVerdict verdict = EasyRealNameAgent::CanPurchase(amount, true);
    // Logged before the check below, so that a refused payment leaves its reason too. The purchase
    // is recorded only after an allowed verdict.
    LogInfo("支付结果：({}, {}, {})", verdict.allowed, verdict.message, verdict.yuanLeft);
    if (!verdict.allowed) return;
    EasyRealNameAgent::AddPurchase(amount);
    LogInfo("增加消费 {0}", amount);
}

// Saves only when there is something to change, since it is asked every frame.
void HoldPlayTime(int seconds) {
    const auto record = PlayTimePurchaseData::Data();
    const std::int64_t now = TimeUtil::Unix(RealNameSundry::Now());
    // The wanted state is a single stretch that ends now: at 10000 with 600 seconds asked for, it
    // runs from 9400 to 10000. While the clock moves, `now` changes once a second, so a record
    // that matched stops matching and is set again.
    const bool isHeld = record->PlayedTime.size() == 1 && record->PlayedTime[0].EndUnix == now &&
                        record->PlayedTime[0].StartUnix == now - seconds;
    // A number of seconds that reaches back beyond what a DateTime can hold is ignored, and the
    // record stays as it was.
    if (!isHeld && TimeUtil::TryToDateTime(now - seconds)) PlayTimePurchaseData::SetPlayTime(seconds);
}

std::string FileText(const std::string& path) {
    // A file that does not exist yet reads as empty text, so the readout still shows its other
    // lines.
    return Storage().Exists(path) ? Storage().ReadFile(path) : "";
}

std::string ServersText() {
    const BaseApi& servers = BaseApi::Instance();
    // Without a login address the whole line is left out, with its line break, and the text starts
    // at the SDK server.
    const std::string login =
        servers.LoginIP().empty()
            ? ""
            : TranslateWith("identity_debug_login_server", servers.LoginIP(), servers.LoginPort()) + "\n";
    return login + TranslateWith("identity_debug_sdk_server", BaseApi::GetSvrIP_Port(servers.SdkSvr()),
                                 RealNameSundry::AccountId().ToString());
}

std::string IdentityText() {
    const auto& config = Quorvane::Common::CommonConfig::Config();
    return TranslateWith("identity_debug_identity_file", FileText(PlayerBirthNameData::AllDataPath()),
                         Quorvane::Common::CommonWrapper::Wrapper().ChannelName_DeviceId(), config.ChannelName,
                         config.GameName, config.GameVersion);
}

}  // namespace

void RealNameDebug::OnCreate() {
    // Returning here leaves edgeDraws empty and toolArea unset; OnUpdate allows for both.
    if (!Settings().OpenDebugWindow) return;
    // Over every window, since it is there to try them out.
    const auto canvas = Object->Add<Canvas>(Canvas::OverlayOrder);
    canvas->IsFiltered = false;
    // As wide as the identity windows' canvas, so that the tabs keep beside their text on any screen.
    canvas->SetScaling(Canvas::Scaling::KeepsWhole);
    BuildEdgeButtons();

    toolArea = Style::AddBlocker(Object, ToolAreaName, Palette::Night)->Object;
    toolArea->Rect()->SetPlacement({{0, 0}, {ToolAreaWidth, -120}, Anchor::BottomRight, Anchor::Right, {0, 1}});
    rows = Style::AddScrollView(toolArea, "DebugScroll", Place::Fill(ToolAreaInset))->Content;
    const auto layout = rows->Add<VerticalLayout>(5.0f);
    layout->FitsHeight = true;
    layout->Padding.x = ReadoutInset;
    // The builders add to the same column, so the order of these calls is the order of the rows.
    // They need `rows` to be set.
    BuildPaymentRow();
    BuildRecordRows();
    BuildClockRows();
    BuildServerRows();
    AddReadout("DebugIdentityFile", IdentityText);
    AddReadout("DebugPlayFile",
               [] { return TranslateWith("identity_debug_play_file", FileText(PlayTimePurchaseData::AllDataPath())); });
    // The area starts shut, after its rows are built. The tools tab opens it.
    toolArea->SetActive(false);
    Input::AddBackKeyTaker(ShutToolsOnBack);
}

void RealNameDebug::OnUpdate() {
    // The clock goes first, so that what is drawn in this update shows the time after the step. It
    // also runs on while the tool area is shut.
    StepClock();
    for (const Action& draw : edgeDraws) draw();
    // Overrides are applied by these actions as well, so an age or play time is held only while
    // the area is open.
    if (!toolArea || !toolArea->IsActive()) return;
    for (const Action& draw : toolDraws) draw();
}

void RealNameDebug::SetAge(int age) {
    // The birthday is today's date moved back by the age, so 12 makes the player exactly twelve
    // today. A negative age counts as 0, and one too large for the calendar changes nothing.
    const auto birthday = RealNameSundry::Now().Date().TryAddYears(-std::max(age, 0));
    if (!birthday) return;
    // An age of 0 or less stores the default birth time instead of today's date.
    const std::int64_t birthUnix = age <= 0 ? PlayerBirthNameData::DefaultBirthUnix : TimeUtil::Unix(*birthday);
    // The exchange writes the new value and gives back the old one, so the file is saved only on a
    // real change. This matters because the age override calls here on each refresh.
    if (std::exchange(PlayerBirthNameData::Data()->BirthUnix, birthUnix) != birthUnix) PlayerBirthNameData::Save();
}

// The address is taken by value, so the coroutine owns its text and does not depend on the
// caller's string.
Task<> RealNameDebug::SetLoginSvrFetchSdkSvr(std::string address) {
    const auto login = Quorvane::Utils::IPUtil::ParseToIP_Port(address);
    // Text that is no address, or has an empty host, leaves both servers as they were.
    if (!login || login->ip.empty()) co_return;
    // The login server must be set before the request, which asks it for the SDK server. If that
    // request gives nothing, the former SDK address stays beside the new login address.
    BaseApi::Instance().SetSvrData(ServerType::login, *login);
    const auto sdk = co_await BaseApi::Instance().GetSvrIpFromLogin(ServerType::sdk, nullptr);
    if (sdk) BaseApi::Instance().SetSvrData(ServerType::sdk, *sdk);
}

void RealNameDebug::BuildEdgeButtons() {
    // The action captures `this` rather than the area, which OnCreate builds only after these
    // tabs.
    const auto tools = AddEdgeButton(Object, "RealNameDebugButton", DebugTabTop, "identity_debug_tools",
                                     [this] { toolArea->SetActive(!toolArea->IsActive()); });
    const auto status = AddEdgeButton(Object, "RealNameStatusButton", StatusTabTop, "identity_debug_status",
                                      [] { AdditionInfoView::ToggleInfo(""); });
    // A badge inside the status button's corner, so that it reads as the button's own and not as a stray pixel.
    const auto mark = Style::AddImage(status->Object, "UnverifiedMark",
                                      {MarkInset, MarkSize, Anchor::TopRight, Anchor::TopRight}, "ui_disc_red");
    const auto timeLeft =
        Style::AddLabel(Object, "DebugRemainTime", TimeLeftPlace, "", Style::Sized(Style::Outlined, FontSize));
    // The handles are captured by value because the action runs long after this method has
    // returned.
    edgeDraws.push_back([=] {
        tools->Tint = status->Tint = EasyRealNameAgent::IsInit() ? ReadyColor : Colors::Red;
        mark->Object->SetActive(!PlayerBirthNameData::IsVerified());
        const bool countsDown = Settings().LimitsPlayTime() && Settings().IsShowCountDown;
        // With no countdown wanted, or no time to show, the label is emptied rather than left with
        // an old value.
        timeLeft->SetContent(countsDown ? RemainingTimeText().value_or("") : "");
    });
}

void RealNameDebug::BuildPaymentRow() {
    const ObjectRef row = AddRow();
    const auto amount = AddField(row, "DebugPayAmount", 82);
    // The field of 82, the gap of 4 and the button of 190 fill the row's 276.
    AddAction(
        row, "DebugPay", "identity_debug_pay", [=] { TryPayment(ParseNumber<float>(amount->Content()).value_or(0)); },
        190);
}

void RealNameDebug::BuildRecordRows() {
    AddOverride("DebugAge", "identity_debug_age", PlayerBirthNameData::Age, SetAge);
    // This override and the visitor one read different totals but write the same record through
    // HoldPlayTime. With both switched on, the visitor's value is applied later in the refresh and
    // is the one that remains.
    AddOverride(
        "DebugPlayTime", "identity_debug_play_time", [] { return PlayTimePurchaseData::GetDailyPlayTime(); },
        HoldPlayTime);
    AddOverride(
        "DebugVisitorTime", "identity_debug_visitor_time",
        [] { return PlayTimePurchaseData::GetVisitorIntervalPlayTime(); }, HoldPlayTime);

    ObjectRef row = AddRow();
    const auto pending = AddSwitch(row, "DebugPending", "identity_debug_pending");
    // Silent, because the handler below saves the identity file and would otherwise do so whenever
    // the refresh changed the switch.
    toolDraws.push_back([=] { pending->SetOnSilently(PlayerBirthNameData::IsPending()); });
    pending->OnChanged.Add([](bool isOn) {
        PlayerBirthNameData::Data()->PendingData.IsPending = isOn;
        PlayerBirthNameData::Save();
    });
    AddAction(row, "DebugClearIdentity", "identity_debug_clear_identity", PlayerBirthNameData::Clear);

    row = AddRow();
    AddAction(row, "DebugClearChanges", "identity_debug_clear_checks",
              [] { RealNameSundry::SetLocalCheckChangedCount(0); });
    AddAction(row, "DebugClearPlay", "identity_debug_clear_play", PlayTimePurchaseData::Clear);

    row = AddRow();
    AddAction(row, "DebugClearMaxAge", "identity_debug_clear_max_age", [] { PlayerBirthNameData::SetMaxCacheAge(0); });
    AddAction(row, "DebugClearRollback", "identity_debug_clear_rollback",
              [] { EasyRealNameAgent::SetLastLocalTime(RealNameSundry::Now()); });
}

void RealNameDebug::BuildClockRows() {
    AddReadout("DebugClockLabel", [this] {
        // A running custom clock is tested first, then the real one; with neither flag set the
        // clock stands still.
        return Translate(continueCustomTime ? "identity_debug_clock_running"
                         : normalRunTime    ? "identity_debug_clock_now"
                                            : "identity_debug_clock_stopped");
    });
    ObjectRef row = AddRow();
    // The order must match `parts` in ShowClock and the indexes in ApplyClock. The widths fill the
    // row: 51 for the year, 5 × 33 for the rest, 5 × 4 for the colons and 10 × 4 for the gaps make
    // 276.
    for (const std::string part : {"Year", "Month", "Day", "Hour", "Minute", "Second"}) {
        if (!clockFields.empty()) Style::AddLabel(row, "Colon", Cell(4), "", Style::Note)->SetContent(":");
        clockFields.push_back(AddField(row, "Debug" + part, clockFields.empty() ? 51 : 33));
        clockFields.back()->OnChanged.Add([this](const std::string&) { ApplyClock(); });
    }

    row = AddRow();
    const auto normal = AddSwitch(row, "DebugNormalTime", "", 96);
    const auto running = AddSwitch(row, "DebugContinueTime", "identity_debug_clock_run_on", 96);
    const auto speedLabel = Style::AddLabel(row, "DebugSpeedLabel", Cell(38), "", Style::Sized(Style::Note, FontSize));
    speedLabel->SetTerm("identity_debug_clock_speed");
    const auto speed = AddField(row, "DebugSpeed", 34);
    speed->SetContent("1");
    // The speed is at least 1, so an empty field or a 0 does not stop the clock.
    speed->OnChanged.Add([=, this](const std::string&) { setTimeSpeed = std::max(1, NumberIn(speed)); });

    normal->OnChanged.Add([this](bool isOn) {
        normalRunTime = isOn;
        continueCustomTime = false;
        // Switching off sets the clock to the time it already has, so it stands still there
        // without a jump.
        RealNameSundry::SetNow(isOn ? DateTime::MaxValue() : RealNameSundry::Now());
    });
    running->OnChanged.Add([this](bool isOn) {
        normalRunTime = false;
        continueCustomTime = isOn;
        // Stepping counts from this moment, so the time before the switch was pressed is not added
        // in one leap.
        lastClockStep = Time::RealNow();
        RealNameSundry::SetNow(RealNameSundry::Now());
    });
    toolDraws.push_back([=, this] {
        // Runs in each refresh, so the switches also follow changes made by one another: turning
        // one on clears the other's flag.
        ShowClock();
        Captioned(normal, normalRunTime ? "identity_debug_clock_stop" : "identity_debug_clock_real")
            ->SetOnSilently(normalRunTime);
        running->SetOnSilently(continueCustomTime);
        speedLabel->Object->SetActive(continueCustomTime);
        speed->Object->SetActive(continueCustomTime);
    });
}

void RealNameDebug::BuildServerRows() {
    ObjectRef row = AddRow();
    AddAction(row, "DebugCloseForm", "identity_debug_close_form", RealNameUiUtil::HideRealNameWindow);
    // The caption is left empty because the refresh below picks it from the current state.
    const auto pause = AddAction(row, "DebugPauseLogic", "", [] {
        EasyRealNameAgent::IsPauseLogic() ? EasyRealNameAgent::ResumeLogic() : EasyRealNameAgent::PauseLogic();
    });
    toolDraws.push_back([=] {
        Captioned(pause, EasyRealNameAgent::IsPauseLogic() ? "identity_debug_resume" : "identity_debug_pause");
    });

    AddReadout("DebugServers", ServersText);
    row = AddRow();
    const auto address = AddField(row, "DebugLoginAddress", 106);
    AddAction(
        row, "DebugSetLogin", "identity_debug_set_login", [=] { SetLoginSvrFetchSdkSvr(address->Content()); }, 166);
}

ObjectRef RealNameDebug::AddRow() {
    const ObjectRef row = AddRect(rows, "Row", Cell(RowWidth));
    row->Add<HorizontalLayout>(CellSpacing);
    return row;
}

void RealNameDebug::AddReadout(std::string name, std::function<std::string()> text) {
    const auto label = Style::AddLabel(rows, std::move(name), Cell(RowWidth), "", ReadoutStyle);
    // `text` is called again on each refresh, so a readout that shows a file reads it anew while
    // the area is open.
    toolDraws.push_back([=] { label->SetContent(text()); });
}

void RealNameDebug::AddOverride(const std::string& name, const std::string& caption, std::function<int()> read,
                                std::function<void(int)> apply) {
    const ObjectRef row = AddRow();
    const auto toggle = AddSwitch(row, name + "Toggle", caption, 160);
    const auto field = AddField(row, name, 112);
    // While the switch is off the field follows the real value. Once it is on, the field becomes
    // the source and its number is applied on each refresh, so the override starts from the value
    // last shown. Clearing the field then applies 0.
    toolDraws.push_back([=] {
        if (toggle->IsOn()) {
            apply(NumberIn(field));
        } else {
            field->SetContent(std::to_string(read()));
        }
    });
}

void RealNameDebug::ShowClock() {
    const DateTime now = RealNameSundry::Now();
    const int parts[] = {now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()};
    // Filling a field can raise its OnChanged, and ApplyClock would then set the clock from fields
    // that are only partly updated. The flag makes it return at once.
    isShowingClock = true;
    for (std::size_t i = 0; i < clockFields.size(); ++i) {
        // The field being typed in is left alone, so the refresh does not undo the typing. While
        // the real clock runs it is overwritten too.
        if (normalRunTime || clockFields[i] != TextField::Editing())
            clockFields[i]->SetContent(std::to_string(parts[i]));
    }
    isShowingClock = false;
}

// Fields that make no date leave the clock as it was.
void RealNameDebug::ApplyClock() {
    if (isShowingClock || normalRunTime) return;
    // Numbers out of range wrap round or are raised to the minimum: month 14 becomes 1, day 32
    // becomes 1, hour 25 becomes 1 and minute 75 becomes 15. A negative number counts as 0.
    const auto part = [this](std::size_t i) { return std::max(0, NumberIn(clockFields[i])); };
    const auto date = DateTime::TryDate(part(0), std::max(1, part(1) % 13), std::max(1, part(2) % 32));
    // The limits above know nothing of a month's length, so a day such as 30 February gets this
    // far and is turned away here.
    if (!date) return;
    using namespace std::chrono;
    RealNameSundry::SetNow(*date + (hours{part(3) % 24} + minutes{part(4) % 60} + seconds{part(5) % 60}));
}

void RealNameDebug::StepClock() {
    // Only whole seconds are taken. After 2.7 seconds the clock steps by 2, lastClockStep moves on
    // by 2, and the remaining 0.7 counts towards the next step, so no time is lost to rounding.
    const auto seconds = static_cast<std::int64_t>(Time::RealNow() - lastClockStep);
    if (!continueCustomTime || seconds < 1) return;
    lastClockStep += static_cast<double>(seconds);
    // The speed multiplies the step: 2 seconds at speed 10 move the clock by 20. A step past the
    // last possible date is dropped, and the clock keeps its time.
    if (const auto later = RealNameSundry::Now().TryAddSeconds(seconds * setTimeSpeed)) RealNameSundry::SetNow(*later);
}

}  // namespace OstraRealName::Example
