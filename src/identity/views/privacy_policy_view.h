// The window in which the player accepts, refuses or withdraws from the user agreement and the privacy notices, and
// chooses the device permissions. Consent is asked for only where a host turns `NeedShowPrivacyPolicy` on.
#pragma once

#include <array>

#include "identity/views/real_name_views.h"

namespace OstraRealName::UI {

class PrivacyPolicyView final : public DisposableView {
public:
    static constexpr auto ViewName = "PrivacyPolicyView";
    static constexpr auto PermissionsPath = "PrivacyPolicy/Permissions";

    // Bit flags.
    enum class Platform { Android = 1, IOS = 2, Switch = 4 };

    struct PermissionItem {
        // Those of this platform and channel, the required ones first. A damaged list is logged and gives none.
        static std::vector<PermissionItem> GetPermissionItems();

        bool FitCurrectPlatform() const { return (Platform & static_cast<int>(Platform::Android)) != 0; }

        std::string Channel;  // "Base" for all
        std::string Key;      // of the entry that holds its switch
        int Platform = 0;
        std::string Title, Content;
        bool isForce = false;
    };

    static inline bool NeedShowPrivacyPolicy = false;
    static inline StaticEvent<> AgreePrivacyPolicy, DisAgreePrivacyPolicy, ReCallAgreePrivacyPolicy;

    static void BuildTemplate(ObjectRef root);

    // Opens on the user agreement, or with the flag on the privacy notice.
    static void ShowWindow(ObjectRef parent, bool forceShowPrivacy);

    static bool HasAgreePrivacyPolicy();
    static void SetHasAgreePrivacyPolicy(bool hasAgreed);
    static bool IsConsentPending() { return NeedShowPrivacyPolicy && !HasAgreePrivacyPolicy(); }

    void Agree();
    void Disagree();

    void OnUpdate() override;

private:
    struct Row {
        PermissionItem item;
        Handle<Toggle> toggle;
    };

    void InitView() override;
    void BindNotices();
    void ClickShowNotice(Handle<ScrollView> notice);
    void SetPermission(const std::vector<PermissionItem>& items);
    void ShowConsentState();
    void DealAgreeBtnState();
    std::vector<std::string> MissingPermissions() const;
    void Withdraw();
    void ChangeImageHeight();

    Handle<Button> UserAgreeBtn, PrivacyNoticeBtn, ChildPrivacyBtn, AgreeBtn, DisAgreeBtn, ExitBtn;
    Handle<ScrollView> UserAgreeSR, PrivacyNoticeSR, ChildPrivacySR;
    Handle<Toggle> ReadPrivacyToggle;
    Handle<VerticalLayout> PrivacyVerticalLayoutGroup;
    std::vector<Handle<Image>> PrivacyImages;
    ObjectRef ContentTransform, Permissions, permissionContent, canvasTransform;
    std::string shownRefusal;  // why the last press of agree was refused, while its toast may still show
    Engine::Sprite ReadSprite, UnReadSprite;
    Color readTint, unreadTint;
    std::vector<Row> permissionItem2Tog;
    Vec2 ScreenResolution{0};
    int frame = 0;
};

}  // namespace OstraRealName::UI
