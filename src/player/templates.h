// The object templates of the role, its hearts, its bombs and its friends.
#pragma once

namespace Tessimar {

void RegisterPlayerTemplates();

}  // namespace Tessimar
