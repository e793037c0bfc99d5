/*
 * Shows what the game has saved and what it has asked of its host, and lets a scenario play the
 * host's part. "save" reads one of three save files as JSON. "host" alone lists the calls, events,
 * opened addresses and quits recorded so far, while with a further word it sends the game a
 * message or switches the ads on or off.
 */
#include "core/save/save_file.h"
#include "drive/commands.h"
#include "host/desktop_host.h"

namespace Drive {

using namespace Tessimar;

namespace {

void Save(Driver&, Arguments& arguments, Json& answer) {
    // The index picks the file below, so the names and the branches must keep the same order.
    const int file = arguments.Choice({"GD", "GS", "MD"});
    answer["data"] = Json::parse(file == 0   ? ProgressFile.ReadJson()
                                 : file == 1 ? SettingsFile.ReadJson()
                                             : PurchaseFile.ReadJson());
}

void DescribeHost(Driver& driver, Json& answer) {
    Host::DesktopBridge& bridge = driver.Desktop().Bridge;
    answer["calls"] = Json::array();
    for (const auto& [hostClass, operation, arguments] : bridge.Calls())
        answer["calls"].push_back({{"class", hostClass}, {"name", operation}, {"args", arguments}});
    answer["events"] = Json::array();
    // Events are kept as JSON text; parsing them nests them in the answer as values and not as
    // quoted strings.
    for (const std::string& event : bridge.Analytics().Events) answer["events"].push_back(Json::parse(event));
    answer["addresses"] = driver.OpenedAddresses;
    answer["quits"] = driver.IgnoredQuits;
}

void SendFromHost(Driver& driver, Arguments& arguments) {
    const std::string operation = arguments.Word("the operation");
    // The rest of the line is the message's argument, spaces included, and is empty if nothing
    // follows. An operation that nobody takes is an error.
    if (!HostBridge::Send(operation, arguments.HasMore() ? arguments.Rest() : ""))
        throw std::runtime_error("the host has no message \"" + operation + "\"");
    // Steps the driver, so that the game has run after the message by the time the command
    // answers.
    driver.Step();
}

void HostCommand(Driver& driver, Arguments& arguments, Json& answer) {
    if (!arguments.HasMore())
        DescribeHost(driver, answer);
    else if (arguments.Choice({"send", "ads"}) == 0)
        SendFromHost(driver, arguments);
    else
        driver.Desktop().Bridge.Ads().HasAds = arguments.OnOrOff();
}

}  // namespace

void AddPlatformCommands(Driver& driver) {
    driver.AddCommand("save", Save);
    driver.AddCommand("host", HostCommand);
}

}  // namespace Drive
