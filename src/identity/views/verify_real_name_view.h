// The entry form: a name with an identity number or a date of birth. It forgets what was typed whenever it is hidden.
#pragma once

#include "identity/views/real_name_views.h"

namespace OstraRealName::UI {

class VerifyRealNameView final : public BaseUIView {
public:
    static constexpr auto ViewName = "VerifyRealNameView";
    static inline StaticEvent<> AfterShowView, AfterHideView;
    static inline TextHook FixVerifyRealNameViewTextEvent;

    static void BuildTemplate(ObjectRef root);
    static Handle<VerifyRealNameView> ShowRealNameView(const std::string& calledFrom);
    static void HideRealNameView();

    std::string CalledFrom;

    // The consent window, the guide and the visitor view go first: behind any of them the form hides instead.
    void ShowView(const Arguments& objects = {}) override;
    void HideView(const Arguments& objects = {}) override;

    // Back closes the form only for a player who may play.
    bool OnEvent(NavigationEvent navigationEvent) override;

private:
    struct Kind {
        std::string label;
        IdentifyType type;
    };

    static Task<> Submit(Handle<VerifyRealNameView> view);

    void InitView() override;
    void BindButtons();
    void OfferKinds();
    void ShowButtons();
    void SetIdentifyType(IdentifyType type);
    void Leave();

    Handle<Text> DecribeText;
    Handle<TextField> NameInputField, IdCardNumberInputField, YearInputField, MonthInputField, DayInputField;
    Handle<Button> ExitBtn, VisitorBtn, VerifyRealNameBtn, CustomerServiceBtn, QuitBtn, KnowBtn;
    Handle<Dropdown> IdentifyTypeDropdown;
    ObjectRef NameGa, IdentifyGa, idGa, birthGa;

    std::vector<Kind> IdentifyNameDic{
        {"身份证", IdentifyType::IdCard}, {"港澳台", IdentifyType::BirthDay}, {"海外", IdentifyType::Outseas}};
    IdentifyType _identifyType = IdentifyType::IdCard;
    std::string showStr;
};

}  // namespace OstraRealName::UI
