// The list of the world's object templates: cells, floors, room furniture and their effects.
#pragma once

namespace Tessimar {

void RegisterWorldTemplates();

}  // namespace Tessimar
