// Synthesises sound effects. A recipe file holds lines of the form `NAME: CHAIN`, where CHAIN is a SoX effect chain
// that starts from silence; lines that begin with `#` are comments. Each becomes NAME.wav (mono, 16 bit, 44.1 kHz),
// with its peak at -4 dBFS unless the chain ends in a `gain -n` or `norm` of its own.
#pragma once

#include "support.h"

namespace Bake {

void WriteEffects(const std::vector<Path>& recipeFiles, const Path& folder, const Cache& cache);

}  // namespace Bake
