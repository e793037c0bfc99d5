// Where the reference player wants to go: items, balls, the switch, a boss's chest, and at last the way out.
#pragma once

#include "drive/autoplay/hands.h"
#include "drive/autoplay/plan.h"

namespace Drive::Autoplay {

// In a challenge room whose monsters still live.
bool IsLockedIn();

// Makes the items worth having goals, unless the player has no time for them, and keeps it off the harmful ones.
void WeighItems(Plan& plan, bool hasTime);

// The goals of a room in which no boss is being fought.
void RunErrands(Plan& plan);

// Goes once into a shop or a treasure room whose door is open, and back to a shop whose seller has moved upstairs
// to his card table, for as long as a round can be played there. The other side rooms are not worth their risk.
void VisitSideRoom(Plan& plan);

// Buys whatever it can afford, and goes up to the seller's table while a round can be played there.
void Shop(Plan& plan, Hands& hands);

}  // namespace Drive::Autoplay
