// The data files that ship with the game. They are part of the program, so a missing or malformed one throws.
#pragma once

#include <string>
#include <string_view>

#include "core/config/config_table.h"

namespace Tessimar::ShippedData {

// The text of a resource such as "GameDataJson/RO". All lie side by side in assets/tables, and a profile may
// replace one with a file of the same name.
std::string ReadText(std::string_view resource);

// A table, such as Table<RoleConfig>(), read on first use and kept.
template <class ConfigTableType>
const ConfigTableType& Table();

}  // namespace Tessimar::ShippedData
