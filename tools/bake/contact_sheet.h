// One picture that shows sprites side by side with their names, for looking over the art.
#pragma once

#include "sprites.h"

namespace Bake {

void WriteContactSheet(std::vector<Sprite>& sprites, const Path& file);

}  // namespace Bake
