// Finds what an interface tree lays out badly: anything it draws that reaches past the screen's edges, and any text
// whose letters reach past the panel, card or button it is drawn on (the nearest thing drawn beneath it). Only what
// is drawn counts: hidden objects, objects at scale 0, clear pictures, blank texts and faded groups are passed over,
// and what a clipping rectangle cuts off is not seen.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

// One line for each fault, naming the object by its path from the top of its scene and giving where it lies, in
// pixels from the screen's top left. Empty when all is well.
std::vector<std::string> LayoutFaults(const Engine::ObjectRef& root);

// The same for every top-level object whose name is given that exists and is shown.
std::vector<std::string> LayoutFaults(std::initializer_list<const char*> roots);
