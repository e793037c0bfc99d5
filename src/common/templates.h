// The templates of the common library's own views.
#pragma once

namespace OstraCommon {

void RegisterCommonTemplates();

}  // namespace OstraCommon
