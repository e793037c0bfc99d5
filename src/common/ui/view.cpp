#include "common/ui/view.h"

#include <algorithm>

#include "engine/process_state.h"

namespace OstraCommon::UI {
namespace {

using Views = std::vector<Handle<IView>>;

struct State {
    Views Showing;  // the top is last
    Views Persist;
};

State state;
const Engine::ProcessState::Resets resets([] { state = {}; });

// Takes a copy, so that a view may remove itself while it handles the event.
bool Offer(Views views, NavigationEvent navigationEvent) {
    return std::ranges::any_of(views, [=](const Handle<IView>& view) {
        bool consumed = false;
        if (view) Guarded(view->Object->Name(), [&] { consumed = view->OnEvent(navigationEvent); });
        return consumed;
    });
}

}  // namespace

void BaseUIView::ShowView(const Arguments&) {
    Active = true;
    EnsureInitView();
    Object->SetActive(true);
    if (const auto window = Object->Get<Window>()) OpensUnasked() ? window->OpenUnasked() : window->Open();
}

void BaseUIView::HideView(const Arguments&) {
    Active = false;
    EnsureInitView();
    if (const auto window = Object->Get<Window>()) window->Close();
    Object->SetActive(false);
}

bool BaseUIView::OnEvent(NavigationEvent navigationEvent) {
    if (navigationEvent == NavigationEvent::Back) HideView();
    return true;
}

void BaseUIView::EnsureInitView() {
    if (!std::exchange(hasInitView, true)) InitView();
}

Handle<Button> BaseUIView::BindButton(std::string_view path, Action onClick) const {
    const Handle<Button> button = Widget<Button>(path);
    button->OnClick.Add(std::move(onClick));
    return button;
}

void DisposableView::HideView(const Arguments& objects) {
    BaseUIView::HideView(objects);
    Object->Destroy();
}

void ViewManager::PushView(Handle<IView> view) {
    state.Showing.push_back(view);
}

Handle<IView> ViewManager::PopView() {
    const Handle<IView> top = PeekView();
    state.Showing.pop_back();
    return top;
}

Handle<IView> ViewManager::PeekView() {
    if (state.Showing.empty()) throw std::logic_error("no view is showing");
    return state.Showing.back();
}

void ViewManager::RemoveView(Handle<IView> view) {
    std::erase(state.Showing, view);
}

bool ViewManager::ExistPersistView(Handle<IView> view) {
    return std::ranges::count(state.Persist, view) > 0;
}

void ViewManager::AddPersistView(Handle<IView> view) {
    if (!ExistPersistView(view)) state.Persist.push_back(view);
}

void ViewManager::RemovePersistView(Handle<IView> view) {
    std::erase(state.Persist, view);
}

bool ViewManager::RunNavigationEvent(NavigationEvent navigationEvent) {
    return Offer({state.Showing.rbegin(), state.Showing.rend()}, navigationEvent) ||
           Offer(state.Persist, navigationEvent);
}

}  // namespace OstraCommon::UI
