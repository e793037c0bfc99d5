// The seam to the program that hosts the game: on a phone, its activity and the kits beside it. The game calls
// operations by name; the host answers later, with messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tessimar {

class IAnalyticsKit;
class IRewardedAdKit;

// What an operation is called on.
namespace HostClass {
inline constexpr const char* Activity = "activity";
inline constexpr const char* SdkConfig = "com.quorvanesdk.sdkbridge.config.SdkConfig";
inline constexpr const char* ProjectConfig = "com.quorvanesdk.sdkbridge.config.ProjectConfig";
inline constexpr const char* OrderManager = "com.quorvanesdk.sdkbridge.order.OrderManager";
inline constexpr const char* HistoryOrderManager = "com.quorvanesdk.sdkbridge.order.HistoryOrderManager";
inline constexpr const char* PermissionUtil = "com.quorvanesdk.sdkbridge.util.PermissionUtil";
inline constexpr const char* PurchaseManager = "com.quorvanesdk.purchaserecorder.PurchaseManager";
}  // namespace HostClass

class HostBridge {
public:
    using Arguments = std::vector<std::string>;

    // Throws when there is no host.
    static HostBridge& Current();

    // The host's way to answer: runs the agent's operation of that name. Tells whether there is one.
    static bool Send(std::string_view operation, const std::string& text);

    // Messages that come together, such as many orders restored at once: delivered in order, with each save file
    // written once for them all.
    static void Send(std::string_view operation, const std::vector<std::string>& texts);

    // A host is the current one for as long as it exists.
    HostBridge();
    HostBridge(const HostBridge&) = delete;
    HostBridge& operator=(const HostBridge&) = delete;
    virtual ~HostBridge();

    // The result is text too: "true" or "false" for a question, and empty for most operations.
    virtual std::string Call(std::string_view hostClass, std::string_view operation, const Arguments& arguments) = 0;

    virtual IRewardedAdKit& Ads() = 0;
    virtual IAnalyticsKit& Analytics() = 0;
};

}  // namespace Tessimar
