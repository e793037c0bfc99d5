#include "identity/views/real_name_guide_view.h"

#include "engine/process_state.h"

namespace OstraRealName::UI {
namespace {

constexpr auto ConfirmedKey = "ConfirmRealNameGuide";

constexpr auto PlayRules =
    "实名限制：\r\n"
    "如果您是未成年人，请在家长监督下填写自己真实的身份证信息，根据国家新闻出版署的规定，对您有以下限制：\r\n"
    "游戏时长：\r\n"
    "1、只能在<b>周五、周六、周日</b>和<b>法定节假日</b>的<b>20时至21时</b>进行游戏。\r\n"
    "\r\n"
    "游戏充值：\r\n";
constexpr auto PaymentLimits =
    "1、未满8周岁的用户不得提供游戏充值服务。\r\n"
    "2、8周岁以上未满16周岁的用户，单次充值金额不得超过50元人民币，每月充值金额累计不得超过200元人民币。\r\n"
    "3、16周岁以上未满18周岁的用户，单次充值金额不得超过100元人民币，每月充值金额累计不得超过400元人民币。\r\n";
constexpr auto NoPayments = "1、不可提供游戏充值服务。\r\n";

}  // namespace

void RealNameGuideView::BuildTemplate(ObjectRef root) {
    const ObjectRef info = AddIdentityWindow(root, "identity_guide_title", "info", 480);
    AddDescription(info, "Text", Style::Paragraph);
    WindowParts::AddRowButton(WindowParts::AddButtonRow(info, "btn_group"), "btn_confirm", "identity_understood",
                              Style::ButtonKind::Main);
    root->Add<RealNameGuideView>();
}

Handle<RealNameGuideView> RealNameGuideView::ShowGuideView() {
    if (ConfirmRealNameGuide() && !NeedAlwaysGuide) return {};
    const auto view = OstraRealNameUiUtil::GetView<RealNameGuideView>();
    view->ShowView();
    return view;
}

bool RealNameGuideView::ConfirmRealNameGuide() {
    return Storage().GetInt(ConfirmedKey, 0) == 1;
}

void RealNameGuideView::SetConfirmRealNameGuide(bool isConfirmed) {
    Storage().SetInt(ConfirmedKey, isConfirmed);
}

void RealNameGuideView::ShowView(const Arguments& objects) {
    const std::string text = std::string(PlayRules) + (Settings().CanChildrenPay ? PaymentLimits : NoPayments);
    ContentText->SetContent(FixRealNameGuideViewTextEvent.Apply(text));
    WindowParts::FitToText(Object->Child("panel"), ContentText);
    BaseUIView::ShowView(objects);
}

void RealNameGuideView::InitView() {
    ContentText = Widget<Text>("panel/info/desc/Text");
    ConfirmBtn = BindButton("panel/info/btn_group/btn_confirm", [this] { Confirm(); });
}

void RealNameGuideView::Confirm() {
    SetConfirmRealNameGuide(true);
    HideView();
    if (Settings().IsOpenRealNameTotalFunction && !PlayerBirthNameData::IsVerified() && !Settings().CanVisitor) {
        RealNameUiUtil::ShowRealNameWindow();
    }
}

namespace {

const Engine::ProcessState::Restores restores(RealNameGuideView::NeedAlwaysGuide);

}  // namespace

}  // namespace OstraRealName::UI
