// The object templates of the platform services.
#pragma once

namespace Tessimar {

void RegisterPlatformTemplates();

}  // namespace Tessimar
