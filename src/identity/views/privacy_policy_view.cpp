/*
 * Runs the consent window: it shows three notices on tabs, lists the device permissions and stores
 * the player's choices in Preferences. BuildTemplate lays out the named widgets; InitView later
 * finds them by path, binds their handlers, adds the permission rows and sets the look that fits
 * the stored consent. Agree, Refuse and Withdraw store the consent flag before they raise their
 * event, so a listener that reads the flag sees the new state. The rows in permissionItem2Tog are
 * shared: MissingPermissions reads them to decide whether Agree may go through, and Withdraw
 * resets them.
 */
#include "identity/views/privacy_policy_view.h"

#include "common/common_agent.h"
#include "common/config/common_config.h"
#include "common/data/json.h"
#include "common/data/resources_helper.h"
#include "common/text.h"
#include "common/ui/ostra_common_ui_agent.h"
#include "common/ui/ui_window_dialog.h"
#include "engine/device/files.h"
#include "engine/process_state.h"

namespace OstraRealName::UI {

using PermissionItem = PrivacyPolicyView::PermissionItem;

// Sits directly in the namespace of PermissionItem. Argument-dependent lookup would not find it
// inside the unnamed namespace below.
static void from_json(const Quorvane::Json& json, PermissionItem& item) {
    Quorvane::ReadMember(json, "Channel", item.Channel);
    Quorvane::ReadMember(json, "Key", item.Key);
    Quorvane::ReadMember(json, "Platform", item.Platform);
    Quorvane::ReadMember(json, "Title", item.Title);
    Quorvane::ReadMember(json, "Content", item.Content);
    Quorvane::ReadMember(json, "isForce", item.isForce);
}

namespace {

constexpr auto ConsentKey = "AgreeUserPrivacy";
constexpr float ToastSeconds = 2;
constexpr int FramesPerScreenCheck = 5;

// The notices' distances from the panel's edges; the permissions take room below the privacy notice.
constexpr float NoticeTop = 76, NoticeBottom = 135, NoticeBottomAbovePermissions = 245;

// Gives the area between the tabs and whatever lies `bottom` units above the panel's lower edge.
// The size is relative to the panel: for 135 the height is -135 - 76 = -211, which leaves 389 of a
// 600-unit panel, and the centre moves up by (135 - 76) / 2 = 29.5 to make up for the uneven
// margins. For 245 the height left is 279.
Place NoticePlace(float bottom) {
    return {{0, (bottom - NoticeTop) / 2},
            {-2 * WindowParts::Margin, -bottom - NoticeTop},
            Anchor::BottomLeft,
            Anchor::Center,
            {1, 1}};
}

ObjectRef AddScrollingColumn(ObjectRef parent, std::string name) {
    const ObjectRef column = Style::AddScrollView(parent, std::move(name), Place::Fill())->Content;
    const auto layout = column->Add<VerticalLayout>(8.0f);
    layout->FitsHeight = true;
    layout->Padding = {8, 4};
    return column;
}

void AddNotice(ObjectRef parent, std::string name, const std::string& term, const char* picture = nullptr) {
    const ObjectRef column = AddScrollingColumn(parent, std::move(name));
    // BindNotices looks for "viewport/content" in lower case, so the scroll view's parts are
    // renamed here. The permission list keeps its "Viewport/Content".
    column->SetName("content");
    column->Parent()->SetName("viewport");
    if (picture) Style::AddImage(column, "Picture", {{0, 0}, {64, 64}}, picture);
    Style::AddLabel(column, "Text", {}, term, Style::Paragraph);
}

Handle<Toggle> AddPermissionRow(ObjectRef parent) {
    const auto toggle = Style::AddToggle(parent, "Toggle", {{0, 0}, {272, 44}}, "");
    const auto addLine = [&](std::string name, float y, const TextStyle& style) {
        // Both lines start at 42, to the right of the switch's box, and 42 + 230 fills the row's
        // width of 272.
        Style::AddLabel(toggle->Object, std::move(name), {{42, y}, {230, 20}, Anchor::Left, Anchor::Left}, "",
                        Style::Aligned(style, Align::Left));
    };
    addLine("Title", 10, Style::Sized(Style::Body, 14));
    addLine("Content", -10, Style::Sized(Style::Note, 12));
    return toggle;
}

void AddTabs(ObjectRef content) {
    const ObjectRef tabs = AddRect(content, "TitleContent", Place::Row(-42, 44, 1));
    tabs->Add<HorizontalLayout>(4.0f);
    for (const auto& [name, term] : {std::pair{"useAgreementButton", "consent_agreement_tab"},
                                     std::pair{"privacyNoticeButton", "consent_privacy_tab"},
                                     std::pair{"childPrivacynoticeButton", "consent_children_tab"}}) {
        // Three tabs of 98 and two gaps of 4 take 302 units, which fits the panel's 340.
        UiUtil::CaptionOf(Style::AddButton(tabs, name, {{0, 0}, {98, 44}}, term))->Style.Size = 14;
    }
}

void Refuse() {
    PrivacyPolicyView::SetHasAgreePrivacyPolicy(false);
    PrivacyPolicyView::DisAgreePrivacyPolicy.Raise();
    Log::Info("Quit");
    Application::Quit();
}

}  // namespace

std::vector<PermissionItem> PermissionItem::GetPermissionItems() {
    using Items = std::vector<PermissionItem>;
    Items items;
    // A missing asset or a text that does not parse makes value() throw, and both end in the same
    // handler. The assignment has then not happened, so the filtering below runs on an empty list.
    try {
        const auto asset =
            Quorvane::Resources::ResourcesHelper::Instance().Load<OstraCommon::Wrapper::TextAsset>(PermissionsPath);
        items = Quorvane::Utils::JsonHelper::Instance().ParseJson<Items>(asset.value().Text()).value();
    } catch (const std::exception& failure) {
        Log::Error("cannot read {}: {}", PermissionsPath, failure.what());
    }

    const std::string& channel = Quorvane::Common::CommonConfig::Config().ChannelName;
    std::erase_if(items, [&](const PermissionItem& item) {
        using Quorvane::EqualsIgnoringCase;
        return !item.FitCurrectPlatform() ||
               !(EqualsIgnoringCase(item.Channel, "Base") || EqualsIgnoringCase(item.Channel, channel));
    });
    // The partition is stable, so both groups keep the order of the list: optional A, required B,
    // optional C, required D becomes B, D, A, C.
    std::ranges::stable_partition(items, &PermissionItem::isForce);
    return items;
}

void PrivacyPolicyView::BuildTemplate(ObjectRef root) {
    const ObjectRef content = WindowParts::AddWindow(root, "content", 340, 600);
    AddTabs(content);

    const ObjectRef notices = AddRect(content, "Content", NoticePlace(NoticeBottom));
    AddNotice(notices, "UseAgreementSR", "consent_agreement");
    AddNotice(notices, "PrivacyNoticeSR", "consent_privacy", "consent_shield");
    AddNotice(notices, "ChildPrivacynoticeSR", "consent_children");

    const ObjectRef permissions =
        Style::AddCard(content, "Permissions", Place::Row(186, 104, 0, WindowParts::Margin))->Object;
    AddScrollingColumn(permissions, "Scroll View");
    Style::AddToggle(AddRect(content, "TogglePar", Place::Row(102, 44, 0, 28)), "Toggle", Place::Fill(),
                     "consent_read");

    const ObjectRef buttons = WindowParts::AddButtonRow(content, "BtnContent");
    const auto refuse = WindowParts::AddRowButton(buttons, "DisagreeButton", "");
    WindowParts::AddRowButton(buttons, "AgreeButton", "consent_agree", Style::ButtonKind::Main);
    WindowParts::AddRowButton(buttons, "CloseBtn", "consent_close", Style::ButtonKind::Main);

    // Never shown: it only holds the look of an agree button that is not ready.
    const auto plain = refuse->Object->Get<Image>();
    Style::AddImage(content, "hideImage", {}, plain->Sprite, Palette::Lavender)->Object->SetActive(false);
}

void PrivacyPolicyView::ShowWindow(ObjectRef parent, bool forceShowPrivacy) {
    OstraCommon::Util::CommonAgent::Init("");
    const auto view = OstraRealNameUiUtil::InstantiateRealNameView<PrivacyPolicyView>(parent);
    view->ShowView();
    // Opens the tab by raising its own click, so the highlight, the layout and the picture sizes
    // change just as for a press. InitView must have bound the button by now.
    if (forceShowPrivacy) view->PrivacyNoticeBtn->OnClick.Raise();
}

bool PrivacyPolicyView::HasAgreePrivacyPolicy() {
    // A stored value other than 1 counts as no consent.
    return Preferences::GetInt(ConsentKey) == 1;
}

void PrivacyPolicyView::SetHasAgreePrivacyPolicy(bool hasAgreed) {
    Preferences::SetInt(ConsentKey, hasAgreed);
}

// A refusal's toast lasts only until the next press of agree.
void PrivacyPolicyView::Agree() {
    const auto missing = MissingPermissions();
    // The exchange hands the old text to HideMsg and empties shownRefusal in one step, so the same
    // toast is not hidden a second time by a later press.
    if (!shownRefusal.empty()) CommonUiUtil::HideMsg(canvasTransform, std::exchange(shownRefusal, {}));
    if (ReadPrivacyToggle->IsOn() && missing.empty()) {
        SetHasAgreePrivacyPolicy(true);
        AgreePrivacyPolicy.Raise();
        return HideView();
    }
    // The permission card shows only with the privacy notice, so a refusal brings up that tab,
    // where the missing switches can be seen.
    PrivacyNoticeBtn->OnClick.Raise();
    // The unticked box comes first: if it is off and permissions are missing as well, the player
    // is told to read the notices, and the permissions are named on a later press.
    const std::string reason = ReadPrivacyToggle->IsOn()
                                   ? TranslateWith("consent_required_permissions", fmt::join(missing, ","))
                                   : Translate("consent_read_first");
    shownRefusal = reason;
    CommonUiUtil::ShowMsg(canvasTransform, reason, ToastSeconds);
}

void PrivacyPolicyView::Disagree() {
    // The same button has two meanings. Before consent it offers to refuse, which quits the
    // application; after consent it offers to withdraw, which leaves the window open.
    if (!HasAgreePrivacyPolicy()) {
        UIWindowDialog::ShowDialog(canvasTransform, Translate("identity_notice_title"), Translate("consent_ask_refuse"),
                                   Refuse, nullptr);
        return;
    }
    // The dialog's answer comes later, when this view may be gone, so the callback holds a handle
    // and tests it. Refuse uses no view and needs no such test.
    const auto withdraw = [view = Handle(this)] {
        if (view) view->Withdraw();
    };
    CommonUiUtil::ShowDialogWindow(canvasTransform, Translate("identity_notice_title"),
                                   Translate("consent_ask_withdraw"), withdraw, nullptr);
}

void PrivacyPolicyView::OnUpdate() {
    // The counter runs 1, 2, 3, 4, 0, so a new screen size is acted on at one update in five.
    // Differences of up to one unit on both axes are ignored. ScreenResolution starts at zero, so
    // the first such update normally sizes the pictures.
    frame = (frame + 1) % FramesPerScreenCheck;
    const Vec2 change = glm::abs(Device::ScreenSize() - ScreenResolution);
    if (frame != 0 || (change.x <= 1 && change.y <= 1)) return;
    ScreenResolution = Device::ScreenSize();
    ChangeImageHeight();
}

void PrivacyPolicyView::InitView() {
    OstraCommonUiAgent::Inst();
    canvasTransform = OstraRealNameUiUtil::GetRealNameCanvas();
    Permissions = Object->RequireChild("content/Permissions");
    permissionContent = Permissions->RequireChild("Scroll View/Viewport/Content");
    BindNotices();

    AgreeBtn = BindButton("content/BtnContent/AgreeButton", [this] { Agree(); });
    DisAgreeBtn = BindButton("content/BtnContent/DisagreeButton", [this] { Disagree(); });
    ExitBtn = BindButton("content/BtnContent/CloseBtn", [this] { HideView(); });
    // Both looks must be taken before ShowConsentState runs below, because DealAgreeBtnState
    // overwrites the agree button's sprite and tint, and the ready look would then be lost.
    ReadSprite = AgreeBtn->Object->Get<Image>()->Sprite;
    readTint = AgreeBtn->Object->Get<Image>()->Tint;
    UnReadSprite = Widget<Image>("content/hideImage")->Sprite;
    unreadTint = Widget<Image>("content/hideImage")->Tint;
    ReadPrivacyToggle = Widget<Toggle>("content/TogglePar/Toggle");
    ReadPrivacyToggle->OnChanged.Add([this](bool) { DealAgreeBtnState(); });

    // The rows must exist before ShowConsentState, which locks or unlocks them and judges from
    // them whether the agree button is ready.
    SetPermission(PermissionItem::GetPermissionItems());
    ShowConsentState();
}

void PrivacyPolicyView::BindNotices() {
    ContentTransform = Object->RequireChild("content/Content");
    UserAgreeSR = Widget<ScrollView>("content/Content/UseAgreementSR");
    PrivacyNoticeSR = Widget<ScrollView>("content/Content/PrivacyNoticeSR");
    ChildPrivacySR = Widget<ScrollView>("content/Content/ChildPrivacynoticeSR");
    PrivacyVerticalLayoutGroup = PrivacyNoticeSR->Object->RequireChild("viewport/content")->Get<VerticalLayout>();
    // The pictures are collected once, so one added to the notice later would not be resized by
    // ChangeImageHeight.
    PrivacyImages = PrivacyVerticalLayoutGroup->Object->GetAllInChildren<Image>();

    const std::string tabs = "content/TitleContent/";
    UserAgreeBtn = BindButton(tabs + "useAgreementButton", [this] { ClickShowNotice(UserAgreeSR); });
    ChildPrivacyBtn = BindButton(tabs + "childPrivacynoticeButton", [this] { ClickShowNotice(ChildPrivacySR); });
    PrivacyNoticeBtn = BindButton(tabs + "privacyNoticeButton", [this] {
        ClickShowNotice(PrivacyNoticeSR);
        ChangeImageHeight();
    });
    // Comes last because ClickShowNotice goes through the three tabs and their scroll views, which
    // must all be bound by then. It also leaves a single notice active, since the template builds
    // the three on top of each other.
    UserAgreeBtn->OnClick.Raise();
}

void PrivacyPolicyView::ClickShowNotice(Handle<ScrollView> notice) {
    // A notice that was hidden starts again from position 1, while pressing the tab of the open
    // one leaves the reader's place alone.
    if (!notice->Object->IsActive()) notice->SetVerticalPosition(1);
    for (const auto& [tab, each] : {std::pair{UserAgreeBtn, UserAgreeSR}, std::pair{PrivacyNoticeBtn, PrivacyNoticeSR},
                                    std::pair{ChildPrivacyBtn, ChildPrivacySR}}) {
        each->Object->SetActive(each == notice);
        UiUtil::CaptionOf(tab)->Tint = each == notice ? Palette::Gold : Palette::Cream;
    }
    const bool isPrivacyNotice = notice == PrivacyNoticeSR;
    // The notice shrinks to make room for the permission card, and both changes must stay
    // together, or the two would overlap.
    ContentTransform->Rect()->SetPlacement(NoticePlace(isPrivacyNotice ? NoticeBottomAbovePermissions : NoticeBottom));
    Permissions->SetActive(isPrivacyNotice);
}

void PrivacyPolicyView::SetPermission(const std::vector<PermissionItem>& items) {
    for (const PermissionItem& item : items) {
        const Handle<Toggle> toggle = AddPermissionRow(permissionContent);
        toggle->Object->RequireChild("Title")->Get<Text>()->SetContent(
            item.Title + Translate(item.isForce ? "consent_required" : "consent_optional"));
        toggle->Object->RequireChild("Content")->Get<Text>()->SetContent(item.Content);
        // Before consent a switch starts from whether its permission is required; after consent it
        // shows the stored choice.
        toggle->SetOnSilently(HasAgreePrivacyPolicy() ? Preferences::GetInt(item.Key) == 1 : item.isForce);
        // Setting the switch silently stores nothing, so the starting value of a required
        // permission is written here. An optional one is not written until the player flips it or
        // withdraws consent.
        if (!HasAgreePrivacyPolicy() && item.isForce) Preferences::SetInt(item.Key, 1);
        // The key is copied into the handler because `item` refers to the caller's list, which
        // InitView passes as a temporary.
        toggle->OnChanged.Add([this, key = item.Key](bool isOn) {
            Preferences::SetInt(key, isOn);
            DealAgreeBtnState();
        });
        permissionItem2Tog.push_back({item, toggle});
    }
}

void PrivacyPolicyView::ShowConsentState() {
    const bool hasAgreed = HasAgreePrivacyPolicy();
    ReadPrivacyToggle->Object->Parent()->SetActive(!hasAgreed);
    UiUtil::CaptionOf(DisAgreeBtn)->SetTerm(hasAgreed ? "consent_withdraw" : "consent_refuse");
    ExitBtn->Object->SetActive(hasAgreed);
    // Once consent is given the switches are fixed; withdrawing it frees them again.
    for (const Row& row : permissionItem2Tog) row.toggle->IsInteractable = !hasAgreed;
    DealAgreeBtnState();
}

// The button that is not ready only looks so: a click on it says what is missing.
void PrivacyPolicyView::DealAgreeBtnState() {
    const bool isReady = ReadPrivacyToggle->IsOn() && MissingPermissions().empty();
    const auto look = AgreeBtn->Object->Get<Image>();
    look->Sprite = isReady ? ReadSprite : UnReadSprite;
    look->Tint = isReady ? readTint : unreadTint;
    AgreeBtn->Object->SetActive(!HasAgreePrivacyPolicy());
}

// Optional permissions that are off do not count, so an empty result means that nothing stands in
// the way but the read box.
std::vector<std::string> PrivacyPolicyView::MissingPermissions() const {
    std::vector<std::string> titles;
    for (const Row& row : permissionItem2Tog) {
        if (row.item.isForce && !row.toggle->IsOn()) titles.push_back(row.item.Title);
    }
    return titles;
}

void PrivacyPolicyView::Withdraw() {
    SetHasAgreePrivacyPolicy(false);
    for (const Row& row : permissionItem2Tog) {
        // The silent change skips the row's handler, so the stored value is written by hand below.
        // Required switches go back to on, the others to off.
        row.toggle->SetOnSilently(row.item.isForce);
        Preferences::SetInt(row.item.Key, row.item.isForce);
    }
    // Must follow the cleared flag, which it reads to unlock the rows and bring back the read box
    // and the agree button.
    ShowConsentState();
    ReCallAgreePrivacyPolicy.Raise();
}

// Every picture is as wide as the first, and keeps its own proportions.
void PrivacyPolicyView::ChangeImageHeight() {
    // Arranging first lets the width read below follow the present layout.
    PrivacyVerticalLayoutGroup->Arrange();
    for (const Handle<Image>& picture : PrivacyImages) {
        // Read inside the loop, so front() is not reached when the notice has no pictures.
        const float width = PrivacyImages.front()->Object->Rect()->Size().x;
        const Vec2 art = picture->Sprite.ArtSize();
        // With a width of 300, art of 600 by 400 becomes 300 by 200. Art without a width is left
        // as it is, which avoids a division by zero.
        if (art.x > 0) picture->Object->Rect()->SetSize({width, width * art.y / art.x});
    }
}

namespace {

const Engine::ProcessState::Restores restores(PrivacyPolicyView::NeedShowPrivacyPolicy);

}  // namespace

}  // namespace OstraRealName::UI
