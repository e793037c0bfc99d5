/*
 * Keeps one record of the device and the wanted frame rate for the whole process, and holds the
 * events through which host and game reach each other. Quit and OpenUrl only raise an event;
 * acting on it is up to whoever listens.
 */
#include "engine/device/device.h"

#include <algorithm>

#include "engine/process_state.h"

namespace Engine {
namespace {

struct State {
    DeviceInfo Info;
    int TargetFrameRate = 60;
} state;

const ProcessState::Resets resets([] { state = {}; });

StaticEvent<bool> focusChanged, pauseChanged;
StaticEvent<> quitting, quitRequested;
StaticEvent<const std::string&> urlRequested;

}  // namespace

const DeviceInfo& Device::Info() {
    return state.Info;
}

void Device::Configure(DeviceInfo newInfo) {
    // Replaces the whole record, so a size given earlier to SetScreenSize is lost unless newInfo
    // carries it.
    state.Info = std::move(newInfo);
}

void Device::SetScreenSize(Vec2 pixels) {
    state.Info.ScreenSize = pixels;
}

void Application::Quit() {
    quitRequested.Raise();
}

void Application::OpenUrl(const std::string& url) {
    const bool isWebAddress = url.starts_with("http://") || url.starts_with("https://");
    // Taken as unsigned, the bytes of UTF-8 letters (128 and up) don't pass for control
    // characters, as negative chars would.
    if (isWebAddress && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; }))
        urlRequested.Raise(url);
    else
        Log::Warning("refused to open \"{}\": not a web address", url);
}

int Application::TargetFrameRate() {
    return state.TargetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // 0 or -5 is stored as 1; there is no upper bound.
    state.TargetFrameRate = std::max(framesPerSecond, 1);
}

Event<bool>& Application::FocusChanged() {
    return focusChanged;
}

Event<bool>& Application::PauseChanged() {
    return pauseChanged;
}

Event<>& Application::Quitting() {
    return quitting;
}

Event<>& Application::QuitRequested() {
    return quitRequested;
}

Event<const std::string&>& Application::UrlRequested() {
    return urlRequested;
}

}  // namespace Engine
