// Plays each score, NAME.abc, on a sound font and records it as NAME.ogg. The recordings loop without a gap and are
// equally loud.
#pragma once

#include "support.h"

namespace Bake {

void WriteMusic(const std::vector<Path>& scores, const Path& soundFont, const Path& folder, const Cache& cache);

}  // namespace Bake
