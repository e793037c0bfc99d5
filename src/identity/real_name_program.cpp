/*
 * Sets the identity feature up once, in a fixed order: consent first, then the event handlers and
 * wrappers, and after them the driver, whose start step sets the agent going. The library raises
 * its requests for windows as events, and the functions here answer them with the game's views.
 * Showing one of the listed views pauses the agent, and hiding it lets the agent go on unless the
 * player is in the scene for refused players.
 */
#include "identity/real_name_program.h"

#include "common/common_agent.h"
#include "common/config/common_wrapper.h"
#include "common/data/resources_helper.h"
#include "common/ui/ostra_common_ui_agent.h"
#include "engine/process_state.h"
#include "identity/agent/real_name_ui_util.h"
#include "identity/ostra_real_name.h"
#include "identity/views/addition_info_view.h"
#include "identity/views/common_addition_tips.h"
#include "identity/views/privacy_policy_view.h"
#include "identity/views/real_name_debug.h"
#include "identity/views/real_name_guide_view.h"
#include "identity/views/verify_real_name_view.h"
#include "identity/views/visitor_confirm_view.h"

namespace OstraRealName::Example {

using namespace UI;

namespace {

// An agreement already on record ends this before a window is shown or a handler added.
void AskForConsent() {
    OstraCommon::Util::CommonAgent::Init("");
    if (PrivacyPolicyView::HasAgreePrivacyPolicy()) return;
    PrivacyPolicyView::ShowWindow(OstraRealNameUiUtil::GetRealNameCanvas(), true);
    PrivacyPolicyView::AgreePrivacyPolicy.Add([] { Log::Info("同意隐私协议"); });
    PrivacyPolicyView::ReCallAgreePrivacyPolicy.Add([] { Log::Info("撤回同意"); });
    PrivacyPolicyView::DisAgreePrivacyPolicy.Add([] { Log::Info("不同意隐私协议"); });
}

// There are three cases: our own form opens; a channel that cannot open a window gets a message;
// and for a channel that can, nothing is done here.
void EventShowRealNameWindow(const std::string& calledFrom) {
    if (Settings().IsFromOwnForm()) {
        VerifyRealNameView::ShowRealNameView(calledFrom);
    } else if (!Settings().CanChannelPullRealNameWindow) {
        EasyRealNameAgent::Toast(Translate("identity_register_at_channel"));
    }
}

void ServeWindowRequests() {
    RealNameUiUtil::ShowRealNameWindowEvent.Add(EventShowRealNameWindow);
    RealNameUiUtil::HideRealNameWindowEvent.Add(VerifyRealNameView::HideRealNameView);
    RealNameUiUtil::ShowPlayAdditionWindowEvent.Add(
        [](const std::string& tips) { CommonAdditionTips::ShowTips(tips, true); });
    RealNameUiUtil::ShowPurchaseAdditionWindowEvent.Add(
        [](const std::string& tips) { CommonAdditionTips::ShowTips(tips, false); });
}

void LogAgentEvents() {
    EasyRealNameAgent::AdditionEvent.Add([] { Log::Info("EventAddition"); });
    EasyRealNameAgent::RemindMinuteEvent.Add([](int minute) { Log::Info("EventRemindMinute {}", minute); });

    // The name and the number stay out of the log.
    EasyRealNameAgent::VerifyRealNameResultEvent.Add([](const EasyRealNameAgent::VerifyResult& result) {
        Log::Info("EventVerifyRealNameResult {} {} {}", result.success, result.message, NameOf(result.kind));
    });
}

// Play is not counted again in the scene that a refused player was sent to.
void EventAfterViewHide() {
    // An empty AdditionGotoSceneName equals no named scene, so the agent then resumes in all of
    // those.
    if (Scenes::ActiveName() != Settings().AdditionGotoSceneName) EasyRealNameAgent::ResumeLogic();
}

// Works on view classes that have the static events AfterShowView and AfterHideView. A view left
// out of the list does not pause the agent.
template <class... Views>
void PauseAgentBehind() {
    (Views::AfterShowView.Add(EasyRealNameAgent::PauseLogic), ...);
    (Views::AfterHideView.Add(EventAfterViewHide), ...);
}

}  // namespace

RealNameProgram& RealNameProgram::Instance() {
    static Engine::ProcessState::Lazy<RealNameProgram> instance;
    return instance.Get([] { return new RealNameProgram; });
}

void RealNameProgram::Init() {
    // The flag is set first, so a second call, even one made during the set-up, does nothing.
    if (std::exchange(IsInit, true)) return;
    if (PrivacyPolicyView::NeedShowPrivacyPolicy) AskForConsent();
    Quorvane::Log::LogHelper::IsShowLog = IsDebugBuild;

    OstraCommonUiAgent::Inst();
    ServeWindowRequests();
    LogAgentEvents();
    Quorvane::Common::CommonWrapper::SetWrapper(std::make_shared<OstraCommon::Config::OstraCommonWrapper>(), false);
    RealNameWrapper::SetWrapper(std::make_shared<OstraRealNameWrapper>());
    Quorvane::Resources::ResourcesHelper::Instance().Inject(
        std::make_shared<OstraCommon::Wrapper::ConcreteResources>());

    // The agent itself starts in the driver's start step, when all of this is done.
    OstraRealName::Inst()->Init();
    RealNameGuideView::ShowGuideView();
    EasyRealNameAgent::ShowLoadingTransformParent = OstraRealNameUiUtil::GetRealNameCanvas();
    EasyRealNameAgent::ShowLoadingRealNameParent = OstraRealNameUiUtil::GetRealNameCanvas();
    // Settings() is read here after the driver's Init has installed the channel's record. Asked
    // with no record in force, it would log an error and install the default one.
    if (Settings().OpenDebugWindow) RealNameDebug::Inst();
    PauseAgentBehind<VerifyRealNameView, VisitorConfirmView, AdditionInfoView, CommonAdditionTips>();
}

void OstraRealNameWrapper::RequesetChannelRealName() {
    if (ChannelHasLogin()) return;
    const auto askAgain = [this] {
        if (ChannelHasLogin() && !IsHasChannelRealNameData) RequesetChannelRealName();
    };
    CallChannelLogin(askAgain, nullptr);
}

// Neither action is kept or run, so the request ends with this line in the log.
void OstraRealNameWrapper::CallChannelLogin(Action, Action) {
    Quorvane::LogInfo("CallChannelLogin");
}

namespace {

const Engine::ProcessState::Restores restores(RealNameProgram::IsInit);

}  // namespace

}  // namespace OstraRealName::Example
