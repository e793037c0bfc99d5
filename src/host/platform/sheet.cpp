/*
 * Lays canvases over the game that outlast its scenes: one sheet, held in a static handle, and
 * toasts that go by themselves. A sheet is opened, given a window and buttons, and ends in Close,
 * whichever button or key ends it.
 */
#include "host/platform/sheet.h"

#include "common/style/widgets.h"
#include "engine/task/task.h"

namespace Host {

using namespace Engine;
using namespace Style;

namespace {

constexpr int SheetOrder = 30000;

ObjectRef AddOverlay(const char* name, int sortOrder) {
    const ObjectRef canvas = AddCanvas(name, sortOrder);
    canvas->Get<Canvas>()->IsFiltered = false;
    canvas->KeepAcrossScenes();
    return canvas;
}

}  // namespace

Handle<Sheet> Sheet::Open(Color backdrop, Action onDismiss) {
    const ObjectRef canvas = AddOverlay("HostSheet", SheetOrder);
    AddBlocker(canvas, "HostBackdrop", backdrop);
    // An earlier sheet would be forgotten here, not closed, so the store asks IsAnyOpen before it
    // opens one.
    _open = canvas->Add<Sheet>();
    _open->_onDismiss = std::move(onDismiss);
    return _open;
}

bool Sheet::DismissAny() {
    const Handle<Sheet> sheet = _open;
    if (sheet) sheet->Close(sheet->_onDismiss);
    return static_cast<bool>(sheet);
}

ObjectRef Sheet::AddWindow(float height, const std::string& titleTerm) {
    const ObjectRef window = AddPanel(Object, "HostWindow", {{0, 0}, {276, height}});
    AddLabel(window, "HostTitle", Place::Row(-36, 32, 1, 16), titleTerm, Sized(Title, 22));
    return window;
}

void Sheet::CloseWith(Handle<Button> button, Action action) {
    button->OnClick.Add([this, action = std::move(action)] { Close(action); });
}

void Sheet::Close(const Action& then) {
    // Two fingers can press two buttons in one frame.
    if (_open.Get() != this) return;
    // The handle is cleared before the action runs, so an action may open the next sheet.
    _open = nullptr;
    Object->SetActive(false);
    Object->Destroy();
    if (then) then();
}

void ShowToast(const std::string& text) {
    constexpr float Lifetime = 2.5f;
    // One above the sheet's order, so a toast shows over an open sheet.
    const ObjectRef canvas = AddOverlay("HostToast", SheetOrder + 1);
    const ObjectRef card =
        AddCard(canvas, "HostToastCard", {{0, 96}, {240, 40}, Anchor::Bottom}, Palette::Violet)->Object;
    AddLabel(card, "HostToastText", Place::Fill(6), "")->SetContent(text);
    Delay(Lifetime).Then([canvas] {
        if (canvas) canvas->Destroy();
    });
}

}  // namespace Host
