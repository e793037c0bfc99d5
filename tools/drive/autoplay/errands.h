// Where the reference player wants to go: items, balls, the switch, a boss's chest, and at last the way out.
#pragma once

#include "drive/autoplay/plan.h"

namespace Drive::Autoplay {

// Makes the items worth having goals, unless the player has no time for them, and keeps it off the harmful ones.
void WeighItems(Plan& plan, bool hasTime);

// The goals of a room in which no boss is being fought.
void RunErrands(Plan& plan);

// The way out of a side room, when the role stands in its door; otherwise no direction.
DirectionNew WayThroughBackDoor(const Plan& plan);

}  // namespace Drive::Autoplay
