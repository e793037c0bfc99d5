#include "common/ui/ui_util.h"

#include "common/data/resources_helper.h"
#include "common/ui/ui_loading.h"
#include "common/ui/ui_window_dialog.h"

namespace OstraCommon::UI::UiUtil {
namespace {

std::string ListPath(const std::string& group) {
    return group + "/prefab_adapter";
}

}  // namespace

void RegisterViewGroup(const std::string& group, std::initializer_list<Template> templates) {
    PrefabAdapter list;
    for (const Template& view : templates) {
        const std::string path = group + "/" + view.Path;
        RegisterTemplates({{path, view.Build}});
        list.view2Prefabs.push_back({view.Path, path});
    }
    Wrapper::ConcreteResources::Store(ListPath(group), list);
}

std::optional<std::string> GetViewPrefab(const std::string& adapterPath, const std::string& viewName) {
    Log::Info("{}", ListPath(adapterPath));
    const auto list = Quorvane::Resources::ResourcesHelper::Instance().Load<PrefabAdapter>(ListPath(adapterPath));
    if (!list) {
        Log::Info("null");
        return std::nullopt;
    }
    const auto found = std::ranges::find(list->view2Prefabs, viewName, &View2Prefab::ViewName);
    return found == list->view2Prefabs.end() ? std::nullopt : std::optional(found->Prefab);
}

Handle<Text> CaptionOf(Handle<Button> button) {
    return button->Object->GetInChildren<Text>();
}

void SetInputFieldPassword(Handle<TextField> inputField) {
    inputField->IsPassword = true;
}

void SetInputFieldStandard(Handle<TextField> inputField) {
    inputField->IsPassword = false;
}

void ShowLoadingWindow(ObjectRef parent, float destroyTime) {
    UILoading::ShowLoadingWindow(parent, destroyTime);
}

void HideLoadingWindow(ObjectRef parent) {
    UILoading::HideLoadingWindow(parent);
}

Handle<UIWindowDialog> ShowDialogWindow(ObjectRef parent, const std::string& title, const std::string& content,
                                        Action onConfirm, Action onCancel, DialogOption hideConfirmOrCancel) {
    return UIWindowDialog::ShowDialog(parent, title, content, onConfirm, onCancel, hideConfirmOrCancel);
}

Handle<UIWindowDialog> ShowDialogWindow(ObjectRef parent, const std::string& title, const std::string& content,
                                        const DialogButton& onConfirm, const DialogButton& onCancel) {
    return UIWindowDialog::ShowNewDialog(parent, title, content, onConfirm, onCancel);
}

}  // namespace OstraCommon::UI::UiUtil
