// Lets what is laid over the game, such as a window of the host's or a testers' panel, take the back key first.
#pragma once

namespace Engine::Input {

// Answers whether it took the press.
using BackKeyTaker = bool (*)();

// Each taker is asked at each press, the latest added first; once one answers true, neither the others nor the game
// hear of that press. Adding a taker a second time changes nothing.
void AddBackKeyTaker(BackKeyTaker taker);

}  // namespace Engine::Input
