// Finding the kit's templates by group and name, and making views from them. A view class gives the name of its
// template, and of its scene object, as `ViewName`.
#pragma once

#include "common/ui/common_ui_util.h"
#include "common/ui/view.h"

namespace OstraCommon::UI {

class UIWindowDialog;

struct View2Prefab {
    std::string ViewName;
    std::string Prefab;  // the template's path
};

// The list of a group's templates, stored at "GROUP/prefab_adapter".
struct PrefabAdapter {
    std::vector<View2Prefab> view2Prefabs;
};

// The names of the spinner's frames, stored at "Common/loading_sprites".
struct LoadingSprites {
    std::vector<std::string> loadingSprites;
};

struct NameTuple {
    std::string Key, Value;
};

struct NameSundry {
    std::vector<NameTuple> tuples;
};

namespace UiUtil {

using DialogOption = Quorvane::UI::CommonUiUtil::DialogOption;
using Quorvane::UI::DialogButton;

// Registers each template, whose path here is its view's name, below the group and stores the group's list.
void RegisterViewGroup(const std::string& group, std::initializer_list<Template> templates);

std::optional<std::string> GetViewPrefab(const std::string& adapterPath, const std::string& viewName);

template <class T>
std::optional<std::string> GetViewPrefab(const std::string& adapterPath) {
    return GetViewPrefab(adapterPath, T::ViewName);
}

template <class T>
Handle<T> GetOrAddComponent(ObjectRef target) {
    return target->GetOrAdd<T>();
}

// None when the group has no such template.
template <class T>
Handle<T> InstantiateView(const std::string& group, ObjectRef parent, const std::string& templateName = T::ViewName) {
    const auto prefab = GetViewPrefab(group, templateName);
    if (!prefab) return {};
    const ObjectRef object = Instantiate(*prefab, parent);
    object->SetName(T::ViewName);
    return GetOrAddComponent<T>(object);
}

// The view among the parent's children, hidden or not; one that is on its way out does not count.
template <class T>
Handle<T> FindView(ObjectRef parent) {
    for (const ObjectRef& child : parent->Children()) {
        if (child->Name() == T::ViewName && !child->IsBeingDestroyed()) return child->Get<T>();
    }
    return {};
}

template <class T>
Handle<T> InstantiateCommonView(ObjectRef parent = {}) {
    return InstantiateView<T>("Common", parent);
}

template <class T>
Handle<T> GetCommonView(ObjectRef parent) {
    const Handle<T> existing = FindView<T>(parent);
    return existing ? existing : InstantiateCommonView<T>(parent);
}

// The first text inside a button.
Handle<Text> CaptionOf(Handle<Button> button);

void SetInputFieldPassword(Handle<TextField> inputField);
void SetInputFieldStandard(Handle<TextField> inputField);

// The kit's views, without going through the hub.
void ShowLoadingWindow(ObjectRef parent, float destroyTime = Quorvane::UI::CommonUiUtil::DefaultLoadingSeconds);
void HideLoadingWindow(ObjectRef parent);
Handle<UIWindowDialog> ShowDialogWindow(ObjectRef parent, const std::string& title, const std::string& content,
                                        Action onConfirm, Action onCancel,
                                        DialogOption hideConfirmOrCancel = DialogOption::Both);
Handle<UIWindowDialog> ShowDialogWindow(ObjectRef parent, const std::string& title, const std::string& content,
                                        const DialogButton& onConfirm, const DialogButton& onCancel);

}  // namespace UiUtil
}  // namespace OstraCommon::UI
