// The base of the library's screens, and the stack of those that are showing.
#pragma once

#include "common/contracts.h"
#include "engine/engine.h"

namespace OstraCommon::UI {

using namespace Engine;
using Quorvane::Arguments;

enum class NavigationEvent { Back, Home, Click, Left, Right, Up, Down };

class IView : public Component {
public:
    // The view's own record of being shown.
    bool Active = false;

    virtual void ShowView(const Arguments& objects = {}) = 0;
    virtual void HideView(const Arguments& objects = {}) = 0;

    // True when the view consumed the event.
    virtual bool OnEvent(NavigationEvent navigationEvent) = 0;
};

class BaseUIView : public IView {
public:
    void OnCreate() override { EnsureInitView(); }
    void ShowView(const Arguments& objects = {}) override;
    void HideView(const Arguments& objects = {}) override;

    // Back hides the view; every event is consumed.
    bool OnEvent(NavigationEvent navigationEvent) override;

protected:
    // A view whose template makes it a window opens over the others, or beneath them when it comes unasked.
    virtual bool OpensUnasked() const { return false; }

    // Binds the widgets. It runs once: at creation, or at the first show or hide if that comes earlier.
    virtual void InitView() {}
    void EnsureInitView();

    template <class T>
    Handle<T> Widget(std::string_view path) const {
        return Object->RequireChild(path)->Get<T>();
    }

    // The button at that path, with a click handler.
    Handle<Button> BindButton(std::string_view path, Action onClick) const;

private:
    bool hasInitView = false;
};

// A view that is made for one showing.
class DisposableView : public BaseUIView {
public:
    void HideView(const Arguments& objects = {}) override;
};

namespace ViewManager {

void PushView(Handle<IView> view);

// Both throw when no view is showing.
Handle<IView> PopView();
Handle<IView> PeekView();

// Takes out every occurrence.
void RemoveView(Handle<IView> view);

bool ExistPersistView(Handle<IView> view);
void AddPersistView(Handle<IView> view);
void RemovePersistView(Handle<IView> view);

// Offers the event to the showing views from the top down, then to the persistent ones, until one consumes it.
bool RunNavigationEvent(NavigationEvent navigationEvent);

}  // namespace ViewManager
}  // namespace OstraCommon::UI
