// What the program knows of the machine it runs on, and the application's own life-cycle.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace Engine {

struct DeviceInfo {
    // Folders, without a closing slash: saves, the application's private files, and the baked assets (read-only).
    std::string PersistentFolder, InternalFolder, AssetFolder;

    // The channel's build settings lie in AssetFolder/profiles/Profile.
    std::string Profile = "global";
    std::string Id, Model = "Desktop";

    // The identifier that a phone's system gives out; a desktop has none.
    std::string SystemId;

    // The system's language: "en" or "zh-Hans".
    std::string Language = "en";

    // In pixels. Screen positions start at the bottom left.
    Vec2 ScreenSize{720, 1280};
};

namespace Device {

const DeviceInfo& Info();
inline Vec2 ScreenSize() {
    return Info().ScreenSize;
}
inline std::string ProfileFolder() {
    return Info().AssetFolder + "/profiles/" + Info().Profile;
}

// For the host.
void Configure(DeviceInfo info);
void SetScreenSize(Vec2 pixels);

}  // namespace Device

namespace Application {

// Asks the host to end the program after this frame.
void Quit();

// Asks the host to show an http or https address; anything else is refused with a warning.
void OpenUrl(const std::string& url);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the game. Quitting is raised once, while the scene and the stores still stand.
Event<bool>& FocusChanged();
Event<bool>& PauseChanged();
Event<>& Quitting();

// For the host.
Event<>& QuitRequested();
Event<const std::string&>& UrlRequested();

}  // namespace Application
}  // namespace Engine
