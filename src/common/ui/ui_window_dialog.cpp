#include "common/ui/ui_window_dialog.h"

#include "common/text.h"
#include "common/ui/window_parts.h"
#include "common/utf8.h"

namespace OstraCommon::UI {
namespace {

// A longer text reads better from a straight left edge.
constexpr std::size_t LongestCentredContent = 28;

void BuildDialog(ObjectRef root, float width, float textSize) {
    const ObjectRef panel = WindowParts::AddWindow(root, "DialogContent", width);
    const auto title = Style::AddLabel(panel, "Title", WindowParts::TitlePlace, "", WindowParts::TitleStyle);
    Style::AddImage(title->Object, "Image", {{0, 0}, {28, 28}, Anchor::Left}, {})->Object->SetActive(false);
    Style::AddLabel(panel, "Content", WindowParts::BodyPlace, "", Style::Sized(Style::Body, textSize));
    const ObjectRef buttons = WindowParts::AddButtonRow(panel, "Btns");
    WindowParts::AddRowButton(buttons, "DisAgreeBtn", "dialog_cancel");
    WindowParts::AddRowButton(buttons, "AgreeBtn", "dialog_confirm", Style::ButtonKind::Main);
    root->Add<UIWindowDialog>();
}

void SetSpacedText(Handle<Text> label, const std::string& text, float lineSpace) {
    label->SetContent(text);
    label->Style.LineSpacing = TextStyle{}.LineSpacing * lineSpace;
}

void Caption(Handle<Button> button, const std::string& caption) {
    UiUtil::CaptionOf(button)->SetContent(caption);
    button->Object->SetActive(!caption.empty());
}

}  // namespace

void UIWindowDialog::BuildTemplate(ObjectRef root) {
    BuildDialog(root, 300, 16);
}

void UIWindowDialog::BuildBigTemplate(ObjectRef root) {
    BuildDialog(root, WindowParts::Width, 14);
}

Handle<UIWindowDialog> UIWindowDialog::ShowDialog(ObjectRef parent, const std::string& title,
                                                  const std::string& content, Action onConfirm, Action onCancel,
                                                  UiUtil::DialogOption hideConfirmOrCancel) {
    const auto dialog = UiUtil::InstantiateCommonView<UIWindowDialog>(parent);
    if (!dialog) return {};
    dialog->Fill(title, content, std::move(onConfirm), std::move(onCancel));
    const bool isLong = Quorvane::Utf8::ToUtf16(dialog->contentText->Content()).size() > LongestCentredContent;
    dialog->SetContentAnchor(isLong ? Align::Left : Align::Center);
    dialog->AgreeBtn->Object->SetActive(hideConfirmOrCancel != UiUtil::DialogOption::OnlyDisAgreeBtn);
    dialog->DisAgreeBtn->Object->SetActive(hideConfirmOrCancel != UiUtil::DialogOption::OnlyAgreeBtn);
    return dialog;
}

Handle<UIWindowDialog> UIWindowDialog::ShowNewDialog(ObjectRef parent, const std::string& title,
                                                     const std::string& content, const UiUtil::DialogButton& onConfirm,
                                                     const UiUtil::DialogButton& onCancel) {
    const auto dialog = UiUtil::InstantiateView<UIWindowDialog>("Common", parent, "UIWindowBigDialog");
    if (!dialog) return {};
    dialog->Fill(title, content, onConfirm.action, onCancel.action);
    Caption(dialog->AgreeBtn, onConfirm.caption);
    Caption(dialog->DisAgreeBtn, onCancel.caption);
    return dialog;
}

UIWindowDialog& UIWindowDialog::SetTitleImage(Engine::Sprite sprite, bool imageActive) {
    titleImage->Sprite = sprite;
    titleImage->Object->SetActive(imageActive);
    return *this;
}

UIWindowDialog& UIWindowDialog::SetBackground(Engine::Sprite sprite) {
    Background->Sprite = sprite;
    return *this;
}

UIWindowDialog& UIWindowDialog::SetTitleActive(bool active) {
    titleText->Object->SetActive(active);
    return *this;
}

UIWindowDialog& UIWindowDialog::SetTitleText(const std::string& text, float lineSpace) {
    SetSpacedText(titleText, text, lineSpace);
    return *this;
}

UIWindowDialog& UIWindowDialog::SetContentText(const std::string& text, float lineSpace) {
    SetSpacedText(contentText, text, lineSpace);
    WindowParts::FitToText(Background->Object, contentText);
    return *this;
}

UIWindowDialog& UIWindowDialog::SetContentAnchor(Align anchor) {
    contentText->Style.Horizontal = anchor;
    return *this;
}

UIWindowDialog& UIWindowDialog::SetBgWidth(float width) {
    Background->Object->Rect()->SetWidth(width);
    return *this;
}

void UIWindowDialog::InitView() {
    Background = Widget<Image>("DialogContent");
    titleText = Widget<Text>("DialogContent/Title");
    titleImage = Widget<Image>("DialogContent/Title/Image");
    contentText = Widget<Text>("DialogContent/Content");
    AgreeBtn = BindButton("DialogContent/Btns/AgreeBtn", [this] { OnClickConfirm(); });
    DisAgreeBtn = BindButton("DialogContent/Btns/DisAgreeBtn", [this] { OnClickCancel(); });
}

void UIWindowDialog::Fill(const std::string& title, const std::string& content, Action confirm, Action cancel) {
    // Texts from a server or a table spell a line break as a backslash and an n.
    SetTitleText(Quorvane::ReplaceAll(title, "\\n", "\n"));
    SetContentText(Quorvane::ReplaceAll(content, "\\n", "\n"));
    onConfirm = std::move(confirm);
    onCancel = std::move(cancel);
}

void UIWindowDialog::Answer(const Action& action) {
    if (action) action();
    HideView();
}

}  // namespace OstraCommon::UI
