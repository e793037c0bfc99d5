/*
 * Answers the game's platform calls by the name of their operation; the host class is noted but
 * decides nothing. Each call is noted first, and is then answered at once with text or handed to
 * the store or a toast, with an empty string as the answer. What the store has to tell comes
 * later, through HostBridge::Send.
 */
#include "host/platform/desktop_bridge.h"

#include "host/platform/sheet.h"

namespace Host {

std::string DesktopBridge::Call(std::string_view hostClass, std::string_view operation, const Arguments& arguments) {
    Note(hostClass, operation, arguments);
    if (operation == "getAndroidID") return Engine::Device::Info().Id;
    if (operation == "checkPermissions") return "true";

    // Rewarded ads come through the ad kit; the activity has none of its own.
    if (operation == "canShowAd") return "false";

    if (operation == "initSdk") {
        _store.Start();
    } else if (operation == "requestOrder") {
        _store.Request({.ProductId = arguments.at(0),
                        .Name = arguments.at(1),
                        .Price = arguments.at(2),
                        .Extra = arguments.at(4)});
    } else if (operation == "confirmOrder") {
        _store.Confirm(arguments.at(0));
    } else if (operation == "clearPendingOrders" || (operation == "restoreAllOrders" && arguments.at(0) == "clear")) {
        // This must be asked before the test for "restore" below, which "restoreAllOrders" also
        // meets: with "clear" the owed orders are dropped, not reported again.
        _store.ForgetUnconfirmed();
    } else if (operation.starts_with("restore") || operation == "checkOrder") {
        _store.RestoreUnconfirmed();
    } else if (operation == "SyncUnrepeatProduct") {
        _store.AddUnrepeatable(arguments.at(0));
    } else if (operation == "showHistoryOrders") {
        _store.ShowHistory();
    } else if (operation == "toast") {
        ShowToast(arguments.at(0));
    }
    return "";
}

// The arguments come by value, so masking the last one changes the noted copy alone.
void DesktopBridge::Note(std::string_view hostClass, std::string_view operation, Arguments arguments) {
    // Its last argument is the key of the order service.
    if (operation == "syncUrl") arguments.back() = "***";
    _calls.push_back({std::string(hostClass), std::string(operation), std::move(arguments)});
}

}  // namespace Host
