// The focus that arrow keys and gamepad move. Only a control that a finger could hit takes or keeps it. It starts on
// the screen's main action, and returns to where the player left it when a panel closes.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/controls.h"

namespace Engine::Focus {

ObjectRef Selected();
void Select(ObjectRef control);

// On screen or scrollable into view, not at scale 0, not covered.
bool IsReachable(const Selectable& control);

void Move(Direction direction);

// Sends down now, and up and click on the next frame.
void Submit();

// The focus is shown from the first key until the next touch, or until the host hides it while keys play.
bool IsShown();
void Show();
void Hide();

// A sliced sprite, drawn around the focused control: it stands out from what it frames by the margin, give or take
// the pulse, so a panel holds a control's frame when it has that much room round the control.
void SetFrame(Sprite frame);
constexpr float FrameMargin = 5, FramePulse = 1.2f;

// For the runtime and the canvases.
void Advance();
Sprite Frame();

// What the frame goes round, in the control's own space, before its margin: the control's rectangle and the texts
// and pictures that it holds, such as a caption that hangs below an icon or a scale along a slider, so that the frame
// runs through none of them.
Bounds FrameBounds(const ObjectRef& control);

// How strongly the frame is drawn around a control, before the fades above it: as strongly as its look shows.
float FrameAlpha(const Selectable& control);

}  // namespace Engine::Focus
