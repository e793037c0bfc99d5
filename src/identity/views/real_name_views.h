// What the identity feature's views share: the canvas that they live on across scenes, the frame that they are drawn
// in, and the steps that several of them take.
#pragma once

#include "common/ui/ui_util.h"
#include "common/ui/window_parts.h"
#include "identity/agent/easy_real_name_agent.h"
#include "identity/agent/real_name_ui_util.h"
#include "identity/agent/real_name_wrapper.h"
#include "identity/prelude.h"

namespace OstraRealName::UI {

using namespace OstraCommon::UI;
using namespace Quorvane::RealName;
using Quorvane::StaticEvent;
using Quorvane::TextHook;
using Quorvane::RealName::UI::RealNameUiUtil;
using Quorvane::UI::CommonUiUtil;

#ifdef NDEBUG
inline constexpr bool IsDebugBuild = false;
#else
inline constexpr bool IsDebugBuild = true;
#endif

inline constexpr auto ViewGroup = "RealName";

// A hidden view stays on the canvas, inactive, and is shown again from there.
namespace OstraRealNameUiUtil {

inline constexpr auto CanvasName = "RealNameCanvas";

// Above the game's own canvases.
inline constexpr int CanvasSortOrder = 50;

void BuildCanvasTemplate(ObjectRef root);
ObjectRef GetRealNameCanvas();

template <class T>
Handle<T> InstantiateRealNameView(ObjectRef parent = {}) {
    return UiUtil::InstantiateView<T>(ViewGroup, parent);
}

template <class T>
Handle<T> GetRealNameView(ObjectRef parent) {
    const Handle<T> existing = UiUtil::FindView<T>(parent);
    return existing ? existing : InstantiateRealNameView<T>(parent);
}

template <class T>
Handle<T> GetView() {
    return GetRealNameView<T>(GetRealNameCanvas());
}

// Makes no view.
template <class T>
bool IsOpen() {
    const Handle<T> view = UiUtil::FindView<T>(GetRealNameCanvas());
    return view && view->Object->IsActive();
}

}  // namespace OstraRealNameUiUtil

// Builds "panel", with "title" and a body of that name, and returns the body. The title holds the close button "btn"
// where one is asked for.
enum class CloseButton { None, Shown };
ObjectRef AddIdentityWindow(ObjectRef root, const std::string& titleTerm, std::string bodyName, float height,
                            CloseButton closeButton = CloseButton::None);

// Builds "desc" between the title and the buttons, with its text as the child of that name.
Handle<Text> AddDescription(ObjectRef body, std::string textName, const TextStyle& style);

// The caption of a button that opens the form, which is shown only while the identity may be changed.
void ShowVerifyButton(Handle<Button> button);

// Tells a player who may not open the form why not, or sends them to the channel.
void RedirectVerification();

// Quits, or goes to the configured scene: what a refused player's last button does.
void LeaveAfterRefusal();

// "Time left:" and the time left to play; none when there is no limit.
std::optional<std::string> RemainingTimeText();

}  // namespace OstraRealName::UI
