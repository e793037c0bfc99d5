// Checks what the interface shows against the screen: every picture and text that is drawn lies on the screen, and
// every text within the panel that it is written on. Used over a table of screen shapes, with each window and panel
// open in turn.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace LayoutFit {

// The screen shapes that the game accepts, narrowest and widest included.
inline const std::vector<Engine::Vec2> Shapes{{540, 960},   {720, 1280},  {1080, 1920},
                                              {1080, 2160}, {1080, 2400}, {1242, 2688}};

// One line for each picture or text drawn below `root`, the windows among them included (every canvas and window
// when it is null), that overhangs the screen, or each text that overhangs its panel: the nearest object above it that
// draws a panel, a card or a button's plate (a sliced picture or a plain colour). Nothing that is wholly off the screen
// (parked there, so not seen), nothing that covers the whole screen (a backdrop, a dimmer), and nothing that a clip
// cuts off counts. Empty when everything fits. Pixels, with `slack` allowed for rounding.
std::vector<std::string> Misfits(const Engine::ObjectRef& root = {}, float slack = 1);

// One line for each panel, card or plate drawn on any layer, but `object` and what lies below it, that the object's
// rectangle overlaps, so lies over. Nothing that covers the whole screen counts. Pixels, with `slack` allowed.
std::vector<std::string> PanelsUnder(const Engine::ObjectRef& object, float slack = 1);

// Where a text's letters are drawn, in screen pixels, and where an interface object is.
Engine::Bounds LettersOf(const Engine::ObjectRef& text);
Engine::Bounds ScreenBoxOf(const Engine::ObjectRef& object);

// The share of the screen's width that the object's rectangle takes, as drawn.
float WidthShare(const Engine::ObjectRef& object);

}  // namespace LayoutFit
