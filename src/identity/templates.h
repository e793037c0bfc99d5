// The templates and stored assets of the identity feature's views.
#pragma once

namespace OstraRealName {

void RegisterIdentityTemplates();

}  // namespace OstraRealName
