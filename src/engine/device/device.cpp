#include "engine/device/device.h"

#include <algorithm>

#include "engine/process_state.h"

namespace Engine {
namespace {

DeviceInfo info;
int targetFrameRate = 60;
Event<bool> focusChanged, pauseChanged;
Event<> quitting, quitRequested;
Event<const std::string&> urlRequested;

const ProcessState::Resets resets([] {
    info = {};
    targetFrameRate = 60;
    for (Event<bool>* event : {&focusChanged, &pauseChanged}) event->Clear();
    for (Event<>* event : {&quitting, &quitRequested}) event->Clear();
    urlRequested.Clear();
});

}  // namespace

const DeviceInfo& Device::Info() {
    return info;
}

void Device::Configure(DeviceInfo newInfo) {
    info = std::move(newInfo);
}

void Device::SetScreenSize(Vec2 pixels) {
    info.ScreenSize = pixels;
}

void Application::Quit() {
    quitRequested.Raise();
}

void Application::OpenUrl(const std::string& url) {
    const bool isWebAddress = url.starts_with("http://") || url.starts_with("https://");
    if (isWebAddress && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; }))
        urlRequested.Raise(url);
    else
        Log::Warning("refused to open \"{}\": not a web address", url);
}

int Application::TargetFrameRate() {
    return targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = std::max(framesPerSecond, 1);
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
