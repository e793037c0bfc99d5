// Included by every header of the game: the engine, with its names usable unqualified inside namespace Tessimar.
#pragma once

#include "engine/engine.h"

namespace Tessimar {
using namespace Engine;
}
