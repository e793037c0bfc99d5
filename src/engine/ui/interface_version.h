// A count that rises whenever something that decides what a finger meets may have changed: the placement, rectangle,
// family, activity or components of an interface object, or a setting that makes something catch the pointer. An
// answer of the hit test holds for as long as the count stands still.
#pragma once

namespace Engine::Interface {

unsigned Version();
void NoteChange();

}  // namespace Engine::Interface
