// The reference player's answers to everything that is not the maze: menus, the story, notices, the level-up choice
// and the revive.
#pragma once

#include "drive/autoplay/hands.h"

namespace Drive::Autoplay {

// Taps what leads on toward playing. False when it found nothing to answer.
bool AnswerPanels(Hands& hands);

}  // namespace Drive::Autoplay
