// The object templates of the items: weapons, shots, followers and effects.
#pragma once

namespace Tessimar {

void RegisterItemTemplates();

}  // namespace Tessimar
