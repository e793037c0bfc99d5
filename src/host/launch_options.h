// The command-line options that the game and the driver share.
#pragma once

#include <string>

#include "engine/device/device.h"

namespace CLI {
class App;
}

namespace Host {

struct LaunchOptions {
    std::string Profile = "global";

    // Empty, or zero, where the command line says nothing.
    std::string DataFolder, Language;
    Engine::Vec2 Window{0};

    void AddTo(CLI::App& commandLine);

    // Everything but the device's id. The assets are looked for beside the program, then where it installs them.
    Engine::DeviceInfo ToDeviceInfo() const;

    // A folder as the device keeps it: absolute, without "." or a closing slash.
    static std::string FolderPath(const std::string& path);
};

}  // namespace Host
