/*
 * Declares the shared options and turns what they were given into the device's description. AddTo
 * ties the options to this object's own fields, so the object must stay where it is until the
 * command line is parsed; ToDeviceInfo reads the fields after that.
 */
#include "host/launch_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

namespace Host {
namespace {

constexpr int SmallestSide = 160, LargestSide = 4096;

Engine::Vec2 ParseWindow(const std::string& text) {
    int width = 0, height = 0;
    char rest = 0;
    // The last field catches what follows the size: 720x1280 fills two and passes, 720x1280p fills
    // three and is refused. At most five characters are read for a number, which keeps it within
    // an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < SmallestSide ||
        std::max(width, height) > LargestSide)
        throw CLI::ValidationError(
            "--window",
            fmt::format("expected WIDTHxHEIGHT, each from {} to {}, such as 720x1280", SmallestSide, LargestSide));
    return {width, height};
}

std::string FindAssets() {
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A program in /usr/bin looks in /usr/bin/assets, then in /usr/share/tessimar; a folder
    // without tables in it is passed over.
    for (const auto& folder : {home / "assets", home.parent_path() / "share/tessimar"})
        if (std::filesystem::is_directory(folder / "tables")) return folder;
    throw std::runtime_error(fmt::format("the game's assets are missing from {}", (home / "assets").string()));
}

}  // namespace

void LaunchOptions::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--profile", Profile, "The channel to run as; china has identity checks and play limits")
        ->check(CLI::IsMember({"global", "china", "dev"}))
        ->capture_default_str();
    commandLine.add_option("--data-dir", DataFolder, "Where the saves are kept")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--window", [this](const std::string& text) { Window = ParseWindow(text); }, "The screen's size in pixels")
        ->type_name("WIDTHxHEIGHT");
    commandLine.add_option("--language", Language, "The language of the texts")
        ->check(CLI::IsMember({"en", "zh-Hans"}));
}

Engine::DeviceInfo LaunchOptions::ToDeviceInfo() const {
    Engine::DeviceInfo device;
    device.PersistentFolder = FolderPath(DataFolder);
    device.InternalFolder = device.PersistentFolder + "/internal";
    device.AssetFolder = FindAssets();
    device.Profile = Profile;
    if (!Language.empty()) device.Language = Language;
    if (Window.x > 0) device.ScreenSize = Window;
    return device;
}

std::string LaunchOptions::FolderPath(const std::string& path) {
    std::filesystem::path folder = std::filesystem::absolute(path).lexically_normal();
    // A closing slash survives the normalising as an empty last name: /saves/./a/ becomes
    // /saves/a/, and here /saves/a. The root is nothing but its slash and keeps it.
    if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
    return folder.native();
}

}  // namespace Host
