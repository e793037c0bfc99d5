/*
 * Makes the identity views known to the UI by registering, under one view group, a name and a
 * template builder for the shared canvas and each view. It also stores the permissions table as a
 * text asset.
 */
#include "identity/templates.h"

#include "common/data/resources_helper.h"
#include "identity/views/addition_info_view.h"
#include "identity/views/common_addition_tips.h"
#include "identity/views/privacy_policy_view.h"
#include "identity/views/real_name_guide_view.h"
#include "identity/views/verify_real_name_view.h"
#include "identity/views/visitor_confirm_view.h"

namespace OstraRealName {

void RegisterIdentityTemplates() {
    using namespace UI;
    using namespace OstraCommon::Wrapper;
    // Each entry pairs a name with the function that builds its objects. A new view needs a line
    // here, with both parts taken from the same class.
    UiUtil::RegisterViewGroup(ViewGroup,
                              {
                                  {OstraRealNameUiUtil::CanvasName, OstraRealNameUiUtil::BuildCanvasTemplate},
                                  {RealNameGuideView::ViewName, RealNameGuideView::BuildTemplate},
                                  {VerifyRealNameView::ViewName, VerifyRealNameView::BuildTemplate},
                                  {VisitorConfirmView::ViewName, VisitorConfirmView::BuildTemplate},
                                  {CommonAdditionTips::ViewName, CommonAdditionTips::BuildTemplate},
                                  {AdditionInfoView::ViewName, AdditionInfoView::BuildTemplate},
                                  {PrivacyPolicyView::ViewName, PrivacyPolicyView::BuildTemplate},
                              });
    // The key is the privacy view's own constant, so a change of path there carries over to here.
    ConcreteResources::Store(PrivacyPolicyView::PermissionsPath, TextAsset{"tables/Permissions.json"});
}

}  // namespace OstraRealName
