// Pieces that the layouts of several scenes share, and the pop-ups that they open and close.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Tessimar {

inline constexpr float PopUpTime = 0.3f;

// Two small neighbours of a gold button, and the gold button itself.
inline constexpr Vec2 HalfButtonSize{124, 46}, MainButtonSize{220, 54}, RoundButtonSize{44};

ObjectRef AddMainCamera();

// A picture that covers the canvas, however tall that is, and loses its sides on narrow screens.
Handle<Image> AddBackdrop(ObjectRef canvas, const char* sprite);
Handle<Image> AddVignette(ObjectRef canvas, std::string name);

// The background and the window of a pop-up, both shut.
ObjectRef AddDimmer(ObjectRef parent, std::string name);
ObjectRef AddPopUp(ObjectRef parent, std::string name, const Place& place);
// It opens at the scale that keeps its share of the screen (IrregularScreenFitManager::GetPanelScale).
void OpenPopUp(ObjectRef panel, ObjectRef dimmer, bool isUnscaled = false, Action onOpen = {}, float time = PopUpTime);
void ClosePopUp(ObjectRef panel, ObjectRef dimmer, bool isUnscaled = false, Action onClosed = {},
                float time = PopUpTime);

// A scroll view of equal cells. Its content object takes the name `contentName`.
Handle<ScrollView> AddScrollGrid(ObjectRef parent, std::string name, std::string contentName, const Place& place,
                                 float cellSize);

// Moves the star counter of that canvas clear of the notch.
void FitStarCounter(std::string_view canvasName);

// The component of an object that the scene must hold.
template <class T>
Handle<T> Named(std::string_view name) {
    return GameObject::Require(name)->Get<T>();
}

void OnClick(std::string_view buttonName, Action action);

// For buttons that a scene may leave out.
void OnClickIfPresent(std::string_view buttonName, Action action);

using Localization::TranslateWith;

}  // namespace Tessimar
