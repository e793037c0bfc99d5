/*
 * Packs the permission names into one text, such as "a;b", so that a whole list takes a single
 * host call.
 */
#include "platform/sdk/permission_util.h"

#include <fmt/format.h>

#include "platform/sdk/host_bridge.h"

namespace Tessimar::PermissionUtil {

bool CheckPermissions(const std::vector<std::string>& permissions) {
    if (permissions.empty()) throw std::invalid_argument("there are no permissions to check");
    const std::string names = fmt::to_string(fmt::join(permissions, ";"));
    // An answer other than "true", even an empty one, counts as not granted.
    return HostBridge::Current().Call(HostClass::PermissionUtil, "checkPermissions", {names}) == "true";
}

}  // namespace Tessimar::PermissionUtil
