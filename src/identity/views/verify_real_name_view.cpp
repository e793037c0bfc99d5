/*
 * Runs the identity form from its layout to the submitted result. BuildTemplate creates the rows
 * and buttons under the names that InitView and BindButtons look up later. Each ShowView works out
 * the buttons and the description afresh, then SetIdentifyType switches the rows to the chosen
 * kind of document. Submit sends the typed values to the agent and hides the form on success,
 * while HideView clears the fields. The drop-down reports an index, so its labels must stay in the
 * order of IdentifyNameDic.
 */
#include "identity/views/verify_real_name_view.h"

#include "common/config/build_settings.h"
#include "common/utf8.h"
#include "identity/views/common_addition_tips.h"
#include "identity/views/privacy_policy_view.h"
#include "identity/views/real_name_guide_view.h"
#include "identity/views/visitor_confirm_view.h"

namespace OstraRealName::UI {
namespace {

constexpr std::size_t LongestNumber = 18;
constexpr int LongestName = 30;

constexpr float RowHeight = 44, FieldWidth = 220, LabelWidth = 66;

constexpr NetText ChangeOnce{"realname/ui_desc_changed", "identity_form_change_once"};
constexpr NetText PlayLimits{"realname/ui_desc", "identity_form_rules"};
constexpr NetText PlayAndPayLimits{"realname/ui_desc", "identity_form_rules_no_payments"};

// A row of the form, `y` below the panel's top, with its caption at the left.
ObjectRef AddFormRow(ObjectRef content, std::string name, float y, const std::string& term) {
    const ObjectRef row = AddRect(content, std::move(name), Place::Row(-y, RowHeight, 1, WindowParts::Margin));
    Style::AddLabel(row, "Label", {{0, 0}, {LabelWidth, RowHeight}, Anchor::Left, Anchor::Left}, term,
                    Style::Aligned(Style::Note, Align::Left));
    return row;
}

// Fields are placed from the row's right edge, and `inset` moves them left to make room for
// others.
Place FieldPlace(float width = FieldWidth, float inset = 0) {
    return {{-inset, 0}, {width, RowHeight}, Anchor::Right, Anchor::Right};
}

void AddDateField(ObjectRef row, std::string name, const Place& place, const std::string& term, int digits) {
    const auto field = Style::AddTextField(row, std::move(name), place, term);
    field->IsDigitsOnly = true;
    field->CharacterLimit = digits;
}

// Builds all the buttons at once. ShowButtons and SetIdentifyType decide which of them the player
// sees.
void AddFormButtons(ObjectRef content) {
    using Style::ButtonKind;
    const ObjectRef row = WindowParts::AddButtonRow(content, "btn_group");
    WindowParts::AddRowButton(row, "btn_guest", "identity_visitor");
    WindowParts::AddRowButton(row, "btn_quit", "identity_quit");
    WindowParts::AddRowButton(row, "btn_know", "identity_understood");
    WindowParts::AddRowButton(row, "btn_customerService", "identity_support", ButtonKind::Main);
    WindowParts::AddRowButton(row, "btn_confirm", "identity_submit", ButtonKind::Main);
}

// A pasted number loses its separators first, and is cut to length after that.
std::string CleanNumber(const std::string& typed) {
    // Decoding lets the filter judge whole characters and not bytes. "12 34-5x" becomes "12345x",
    // and the cut counts only what is left.
    std::u32string characters = Quorvane::Utf8::Decode(typed);
    std::erase_if(characters, [](char32_t c) { return !Quorvane::Utf8::IsDecimalDigit(c) && c != 'x' && c != 'X'; });
    return Quorvane::Utf8::Encode(characters.substr(0, LongestNumber));
}

std::string Description() {
    if (PlayerBirthNameData::IsVerified()) return ChangeOnce();
    return Settings().CanChildrenPay ? PlayLimits() : PlayAndPayLimits();
}

// Asks the agent each time, so the answer can change while the form is open.
bool MustLeave() {
    return Settings().IsAdditionForceQuit && !EasyRealNameAgent::CanPlay().allowed;
}

}  // namespace

void VerifyRealNameView::BuildTemplate(ObjectRef root) {
    const ObjectRef content = AddIdentityWindow(root, "identity_form_title", "content", 404, CloseButton::Shown);
    const ObjectRef desc = AddRect(content, "desc", Place::Row(-106, 80, 1, WindowParts::Margin));
    Style::AddLabel(desc, "Text", Place::Fill(), "", Style::Aligned(Style::Sized(Style::Body, 14), Align::Left));

    Style::AddDropdown(AddFormRow(content, "idType", 178, "identity_document"), "Dropdown", FieldPlace());
    const ObjectRef name = AddFormRow(content, "name", 232, "identity_name");
    Style::AddTextField(name, "InputField", FieldPlace(), "identity_name_hint")->CharacterLimit = LongestName;
    const ObjectRef number = AddFormRow(content, "id", 286, "identity_number");
    // No CharacterLimit is set here, as it would count the separators of a pasted number.
    // CleanNumber limits the length instead.
    Style::AddTextField(number, "InputField", FieldPlace(), "identity_number_hint");
    // Sits at the same height as the number row, 286. SetIdentifyType shows at most one of the
    // two.
    const ObjectRef birthday = AddFormRow(content, "birthday", 286, "identity_birthday");
    // The three fields share the width of one normal field: the year ends at 140 + 80 = 220, which
    // is FieldWidth. The month covers 70 to 134 and the day 0 to 64, which leaves gaps of 6.
    AddDateField(birthday, "YearInputField", FieldPlace(80, 140), "identity_year", 4);
    AddDateField(birthday, "MonthInputField", FieldPlace(64, 70), "identity_month", 2);
    AddDateField(birthday, "DayInputField", FieldPlace(64), "identity_day", 2);

    AddFormButtons(content);
    root->Add<VerifyRealNameView>();
}

Handle<VerifyRealNameView> VerifyRealNameView::ShowRealNameView(const std::string& calledFrom) {
    const auto view = OstraRealNameUiUtil::GetView<VerifyRealNameView>();
    // Set before ShowView, so that handlers of AfterShowView already find the new caller.
    view->CalledFrom = calledFrom;
    view->ShowView();
    return view;
}

void VerifyRealNameView::HideRealNameView() {
    OstraRealNameUiUtil::GetView<VerifyRealNameView>()->HideView();
}

void VerifyRealNameView::ShowView(const Arguments& objects) {
    if (PrivacyPolicyView::IsConsentPending() || OstraRealNameUiUtil::IsOpen<RealNameGuideView>() ||
        OstraRealNameUiUtil::IsOpen<VisitorConfirmView>()) {
        // This path also clears the fields and raises AfterHideView, and AfterShowView is not
        // raised.
        return HideView();
    }
    ShowButtons();
    // Must be set before SetIdentifyType below, which copies showStr into the description.
    showStr = FixVerifyRealNameViewTextEvent.Apply(Description());

    // A form that is already showing keeps the player's choice. A fresh one starts on the first kind offered, which
    // is the identity card if that is offered at all.
    if (!Active) {
        LabelKinds();
        IdentifyTypeDropdown->SetValue(0);
        _identifyType = IdentifyNameDic.empty() ? IdentifyType::IdCard : IdentifyNameDic.front().type;
    }
    // Runs for a form that is already open too, since its description may have changed, for
    // example after a verification.
    SetIdentifyType(_identifyType);

    // The form answers a limit window that is still open. Left beneath the form, that window would outlive what it
    // said, and a player who has just verified would find nothing on it but the button that quits.
    if (OstraRealNameUiUtil::IsOpen<CommonAdditionTips>())
        OstraRealNameUiUtil::GetView<CommonAdditionTips>()->HideView();
    BaseUIView::ShowView(objects);
    AfterShowView.Raise();
}

void VerifyRealNameView::HideView(const Arguments& objects) {
    BaseUIView::HideView(objects);
    // Cleared before the event, so handlers of AfterHideView find the fields empty.
    for (const auto& field : {NameInputField, IdCardNumberInputField, YearInputField, MonthInputField, DayInputField}) {
        field->SetContent("");
    }
    AfterHideView.Raise();
}

bool VerifyRealNameView::OnEvent(NavigationEvent navigationEvent) {
    // A refused player's Back press leaves the form as it is, and the result is true either way.
    if (navigationEvent == NavigationEvent::Back && EasyRealNameAgent::CanPlay().allowed) HideView();
    return true;
}

// Static, with its own handle to the view, because the view may be gone by the time the agent
// answers. The handle is tested again after the wait. After a failure the form stays open with
// what was typed.
Task<> VerifyRealNameView::Submit(Handle<VerifyRealNameView> view) {
    const IdentifyType kind = view->_identifyType;
    if (kind != IdentifyType::IdCard && kind != IdentifyType::BirthDay) co_return;
    // The parts are joined as typed, without padding: "2010", "3" and "7" give "2010/3/7".
    const std::string date =
        view->YearInputField->Content() + "/" + view->MonthInputField->Content() + "/" + view->DayInputField->Content();
    const std::string personId = kind == IdentifyType::IdCard ? view->IdCardNumberInputField->Content() : date;

    const Outcome outcome =
        co_await EasyRealNameAgent::VerifyRealNameInfo(view->NameInputField->Content(), personId, kind);
    if (outcome.success && view) view->HideView();
}

void VerifyRealNameView::InitView() {
    const ObjectRef content = Object->RequireChild("panel/content");
    NameGa = content->RequireChild("name");
    IdentifyGa = content->RequireChild("idType");
    idGa = content->RequireChild("id");
    birthGa = content->RequireChild("birthday");
    DecribeText = content->RequireChild("desc/Text")->Get<Text>();
    NameInputField = NameGa->RequireChild("InputField")->Get<TextField>();
    IdCardNumberInputField = idGa->RequireChild("InputField")->Get<TextField>();
    YearInputField = birthGa->RequireChild("YearInputField")->Get<TextField>();
    MonthInputField = birthGa->RequireChild("MonthInputField")->Get<TextField>();
    DayInputField = birthGa->RequireChild("DayInputField")->Get<TextField>();
    IdentifyTypeDropdown = IdentifyGa->RequireChild("Dropdown")->Get<Dropdown>();

    // Cleaning text that is already clean changes nothing, so it does no harm if writing the text
    // back triggers another pass.
    IdCardNumberInputField->OnChanged.Add(
        [this](const std::string& typed) { IdCardNumberInputField->SetContent(CleanNumber(typed)); });
    // Needs the drop-down found above.
    OfferKinds();
    BindButtons();
}

void VerifyRealNameView::BindButtons() {
    const std::string group = "panel/content/btn_group/";
    ExitBtn = BindButton("panel/title/btn", [this] { HideView(); });
    VerifyRealNameBtn = BindButton(group + "btn_confirm", [this] { Submit(this); });
    QuitBtn = BindButton(group + "btn_quit", [this] { Leave(); });
    KnowBtn = BindButton(group + "btn_know", [this] { Leave(); });
    VisitorBtn = BindButton(group + "btn_guest", [this] {
        // The form goes first, as it does not show together with the visitor window.
        HideView();
        VisitorConfirmView::ShowWindow();
    });
    CustomerServiceBtn = BindButton(group + "btn_customerService", [] {
        Application::OpenUrl(Quorvane::Common::BuildSettings::Current().Text("CustomerServiceUrl"));
    });
}

void VerifyRealNameView::OfferKinds() {
    const int supported = static_cast<int>(Settings().SupportIdentifyType);
    // Kinds are compared as bit flags: a kind of value 4 against a mask of 3 gives 0 and is
    // dropped. Dropping it from the list itself keeps the drop-down's index valid for the lookup
    // in OnChanged.
    std::erase_if(IdentifyNameDic, [=](const Kind& kind) { return (static_cast<int>(kind.type) & supported) == 0; });
    LabelKinds();
    IdentifyTypeDropdown->OnChanged.Add(
        [this](int index) { SetIdentifyType(IdentifyNameDic.at(static_cast<std::size_t>(index)).type); });
}

// In the language chosen when the form opens.
void VerifyRealNameView::LabelKinds() {
    std::vector<std::string> labels;
    for (const Kind& kind : IdentifyNameDic) labels.push_back(Translate(kind.labelTerm));
    IdentifyTypeDropdown->SetOptions(labels);
}

void VerifyRealNameView::ShowButtons() {
    const bool mayPlay = EasyRealNameAgent::CanPlay().allowed;
    const bool isVerified = PlayerBirthNameData::IsVerified();
    // At most one of these two buttons shows. A player who must leave gets the quit button if no
    // scene is configured, and otherwise the "understood" button that leads to the scene.
    QuitBtn->Object->SetActive(MustLeave() && Settings().AdditionGotoSceneName.empty());
    KnowBtn->Object->SetActive(MustLeave() && !Settings().AdditionGotoSceneName.empty());
    // Closing needs a verified player and the visitor button an unverified one, so these two never
    // show together. A refused player gets neither.
    ExitBtn->Object->SetActive(mayPlay && isVerified);
    VisitorBtn->Object->SetActive(mayPlay && !isVerified && Settings().CanVisitor);
}

// Expects showStr and the widgets to be set. For the kind from abroad there is nothing to type or
// submit: the rows and the submit button give way to customer service.
void VerifyRealNameView::SetIdentifyType(IdentifyType type) {
    _identifyType = type;
    const bool isOverseas = type == IdentifyType::Outseas;
    DecribeText->SetContent(isOverseas ? Translate("identity_form_abroad") : showStr);
    NameGa->SetActive(!isOverseas);
    idGa->SetActive(type == IdentifyType::IdCard);
    birthGa->SetActive(type == IdentifyType::BirthDay);
    VerifyRealNameBtn->Object->SetActive(!isOverseas);
    CustomerServiceBtn->Object->SetActive(isOverseas);
}

void VerifyRealNameView::Leave() {
    HideView();
    // Checked again at the press: a player who has become allowed since the buttons were shown
    // only closes the form.
    if (MustLeave()) LeaveAfterRefusal();
}

}  // namespace OstraRealName::UI
