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

constexpr NetText WarningTitle{"cloudsave/I_mul_tip6", "警告"};

// A debug build also shows the age, and the name with all but its first character masked.
std::string IdentityText() {
    const std::string standing = PlayerBirthNameData::IsAdult() ? "成年" : "未成年";
    std::u32string name = Quorvane::Utf8::Decode(PlayerBirthNameData::Data()->Name);
    if (!IsDebugBuild || name.empty()) return standing;
    std::fill(name.begin() + 1, name.end(), '*');
    return fmt::format("内网：{}({}周岁)  外网：{}", Quorvane::Utf8::Encode(name), PlayerBirthNameData::Age(),
                       standing);
}

std::string MinorsText() {
    std::string text;
    if (Settings().IsOpenPlayTimeAddition) {
        const std::chrono::seconds today{PlayTimePurchaseData::GetDailyPlayTime()};
        text += "今日累计时间：" + TimeUtil::ToReadableString(today) + "\n";
    }
    text += fmt::format("本月累计消费：{}元\n", PlayTimePurchaseData::GetMonthPay());
    return text + "未成年用户，只能在周五、周六、周日和法定节假日的20时至21时进行游戏";
}

std::string StatusText() {
    if (PlayerBirthNameData::IsPending()) return "实名认证中，请耐心等待实名结果。";
    if (PlayerBirthNameData::IsVerified()) {
        return "实名信息：" + IdentityText() + "\n" + (PlayerBirthNameData::IsAdult() ? "正常" : MinorsText());
    }
    const std::string text = "限制内容：您尚未进行实名认证，不能进行游戏体验、充值和付费消费。";
    return Settings().IsFromChannel() ? text + "\n<color=#ec4646>请前往渠道用户中心进行实名认证</color>" : text;
}

void AskStaff(const std::string& question, Action onConfirm) {
    CommonUiUtil::ShowDialogWindow(EasyRealNameAgent::ShowLoadingTransformParent, WarningTitle(), question, onConfirm,
                                   nullptr);
}

}  // namespace

void AdditionInfoView::BuildTemplate(ObjectRef root) {
    const ObjectRef info = AddIdentityWindow(root, "identity_status_title", "info", 310, CloseButton::Shown);
    const auto card = Style::AddCard(info, "desc", WindowParts::BodyPlace);
    card->CatchesPointer = true;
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
    Refresh();
    BaseUIView::ShowView(objects);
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
    if (time <= RefleshUIInterval) return;
    time = 0;
    Refresh();
}

Task<> AdditionInfoView::FetchIdentity(Handle<AdditionInfoView> view) {
    constexpr const char* Standings[] = {"未认证", "未成年", "成年人"};  // by PlayerType
    const Task<Outcome> query = EasyRealNameAgent::GetRealNameInfo(nullptr, /*isShowMsg=*/true);
    const Outcome outcome = co_await query;
    if (view) view->Refresh();
    const std::string standing = Standings[static_cast<int>(PlayerBirthNameData::PlayerType())];
    EasyRealNameAgent::Toast(outcome.success ? "刷新实名成功：" + standing : "刷新实名失败");
}

void AdditionInfoView::ClearIdentity(Handle<AdditionInfoView> view) {
    PlayerBirthNameData::Clear();
    PlayerBirthNameData::Save();
    EasyRealNameAgent::Toast("实名数据清空成功");
    if (view) view->Refresh();
}

void AdditionInfoView::InitView() {
    DecribeText = Widget<Text>("panel/info/desc/text");
    LongTouch = Widget<OstraCommon::UI::LongTouch>("panel/info/desc");
    ExitBtn = BindButton("panel/title/btn", [this] { HideView(); });
    ReVerifyRealNameBtn = BindButton("panel/info/btn_group/btn", [this] { Verify(); });
    if (Settings().IsFromChannel()) return;

    FrequentCheckUtil::FreshFreezeTime(ForceFetchRealNameDataTag, RefreshTaps);
    DescribeBgBtn = BindButton("panel/info/desc", [this] { OnTap(); });
    LongTouch->touchSeconds = ClearPressSeconds;
    LongTouch->onLongTouch = [this](bool isHeld) {
        if (isHeld) OnLongPress();
    };
}

void AdditionInfoView::Refresh() {
    DecribeText->SetContent(StatusText());
    ShowVerifyButton(ReVerifyRealNameBtn);
}

void AdditionInfoView::Verify() {
    if (!PlayerBirthNameData::CanChangeRealName()) return RedirectVerification();
    HideView();
    RealNameUiUtil::ShowRealNameWindow(calledFrom);
}

void AdditionInfoView::OnTap() {
    if (!FrequentCheckUtil::CheckFrequent(ForceFetchRealNameDataTag).frozen) return;
    FrequentCheckUtil::GetDateCache(ForceFetchRealNameDataTag).clear();
    AskStaff("是否要刷新实名？", [view = Handle(this)] { FetchIdentity(view); });
}

void AdditionInfoView::OnLongPress() {
    AskStaff("是否要清空本地实名数据？重启游戏后会再次尝试获取实名数据",
             [view = Handle(this)] { ClearIdentity(view); });
}

namespace {

const Engine::ProcessState::Restores restores(AdditionInfoView::IsShowing);

}  // namespace

}  // namespace OstraRealName::UI
