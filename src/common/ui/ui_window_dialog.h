// A dialog with a title, a text and up to two buttons. Each showing makes a new one, and either button ends it.
#pragma once

#include "common/ui/ui_util.h"

namespace OstraCommon::UI {

class UIWindowDialog final : public DisposableView {
public:
    static constexpr auto ViewName = "UIWindowDialog";

    static void BuildTemplate(ObjectRef root);
    static void BuildBigTemplate(ObjectRef root);

    // With the template's own captions.
    static Handle<UIWindowDialog> ShowDialog(ObjectRef parent, const std::string& title, const std::string& content,
                                             Action onConfirm, Action onCancel,
                                             UiUtil::DialogOption hideConfirmOrCancel = UiUtil::DialogOption::Both);

    // Wider, and with the caller's captions.
    static Handle<UIWindowDialog> ShowNewDialog(ObjectRef parent, const std::string& title, const std::string& content,
                                                const UiUtil::DialogButton& onConfirm,
                                                const UiUtil::DialogButton& onCancel);

    UIWindowDialog& SetTitleImage(Engine::Sprite sprite, bool imageActive);
    UIWindowDialog& SetBackground(Engine::Sprite sprite);
    UIWindowDialog& SetTitleActive(bool active);
    UIWindowDialog& SetTitleText(const std::string& text, float lineSpace = 1);
    UIWindowDialog& SetContentText(const std::string& text, float lineSpace = 1);
    UIWindowDialog& SetContentAnchor(Align anchor);
    UIWindowDialog& SetBgWidth(float width = 800);

private:
    void InitView() override;
    void Fill(const std::string& title, const std::string& content, Action confirm, Action cancel);
    void OnClickConfirm() { Answer(onConfirm); }
    void OnClickCancel() { Answer(onCancel); }
    void Answer(const Action& action);

    Handle<Image> Background, titleImage;
    Handle<Text> titleText, contentText;
    Handle<Button> AgreeBtn, DisAgreeBtn;
    Action onConfirm, onCancel;
};

}  // namespace OstraCommon::UI
