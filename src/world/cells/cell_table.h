// The table from a layout's two-character codes to the kinds of cell.
#pragma once

#include <map>

#include "world/grid/block.h"

namespace Tessimar {

std::map<std::string, BlockDelegate> CreateBlockDictionary();

}  // namespace Tessimar
