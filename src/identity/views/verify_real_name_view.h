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
    // A choice of the drop-down: the term of its label, and the kind it stands for.
    struct Kind {
        std::string labelTerm;
        IdentifyType type;
    };

    static Task<> Submit(Handle<VerifyRealNameView> view);

    void InitView() override;
    void BindButtons();
    void OfferKinds();
    void LabelKinds();
    void ShowButtons();
    void SetIdentifyType(IdentifyType type);
    void Leave();

    Handle<Text> DecribeText;
    Handle<TextField> NameInputField, IdCardNumberInputField, YearInputField, MonthInputField, DayInputField;
    Handle<Button> ExitBtn, VisitorBtn, VerifyRealNameBtn, CustomerServiceBtn, QuitBtn, KnowBtn;
    Handle<Dropdown> IdentifyTypeDropdown;
    ObjectRef NameGa, IdentifyGa, idGa, birthGa;

    std::vector<Kind> IdentifyNameDic{{"identity_kind_card", IdentifyType::IdCard},
                                      {"identity_kind_regions", IdentifyType::BirthDay},
                                      {"identity_kind_abroad", IdentifyType::Outseas}};
    IdentifyType _identifyType = IdentifyType::IdCard;
    std::string showStr;
};

}  // namespace OstraRealName::UI
