/*
 * Gathers helpers that do not depend on one another, apart from the two capture functions. A
 * capture draws the screen with the chosen camera on top, cuts the rectangle out row by row, and
 * can then be encoded and written to a file.
 */
#include "scenes/ui/utilities.h"

#include <algorithm>

#include "platform/kit/file_util.h"

namespace Tessimar {

namespace Common {

void Clamp(float& value, float min, float max) {
    value = std::min(std::max(value, min), max);
}

int ClampLoop(int value, int start, int length) {
    // In C++ a remainder keeps the sign of the value, hence the second step: for -1 in [0, 5), -1
    // % 5 is -1, and (-1 + 5) % 5 is 4. `length` must not be 0.
    return start + ((value - start) % length + length) % length;
}

std::string GetGameObjectPath(ObjectRef object) {
    std::string path = object->Name();
    GetParent(object, path);
    return path;
}

void GetParent(ObjectRef object, std::string& path) {
    // Climbs from the nearest parent to the root and puts each name in front, so the root ends up
    // first.
    for (ObjectRef parent = object->Parent(); parent; parent = parent->Parent()) path = parent->Name() + "/" + path;
}

}  // namespace Common

void TmpLinkOpener::OnPointerClick(const PointerEvent& event) {
    if (const auto link = Object->Get<Text>()->LinkAt(event.Position)) Application::OpenUrl(*link);
}

namespace CameraCapturer {
namespace {

constexpr int BytesPerPixel = 4, ColorBytes = 3;

// Every camera clears the picture before it draws, so only the last one shows. The one enabled last is the main one.
Bitmap RenderWith(Handle<Camera> camera) {
    // Read before OnEnable, which makes `camera` the main one. Enabling the old main camera again
    // afterwards puts it back on top.
    const Handle<Camera> main = Camera::Main();
    camera->OnEnable();
    Bitmap screen = Display::Current()->Capture();
    if (main) main->OnEnable();
    return screen;
}

}  // namespace

Bitmap CaptureCamera(const Bounds& rect, const std::vector<Handle<Camera>>& cameras) {
    const Bitmap screen = cameras.empty() || !Display::Current() ? Bitmap() : RenderWith(cameras.back());
    Bitmap image{std::max(0, static_cast<int>(rect.Size().x)), std::max(0, static_cast<int>(rect.Size().y)), {}};
    // The rectangle counts from the bottom, the rows of the picture from the top. On a screen 1000
    // high, a rectangle from y 100 to 300 starts at row 700 and ends with row 899.
    const int left = static_cast<int>(rect.Min.x), top = screen.Height - static_cast<int>(rect.Max.y);
    for (int y = top; y < top + image.Height; ++y) {
        for (int x = left; x < left + image.Width; ++x) {
            const bool isOnScreen = x >= 0 && x < screen.Width && y >= 0 && y < screen.Height;
            for (int channel = 0; channel < ColorBytes; ++channel)
                image.Pixels.push_back(isOnScreen ? screen.Pixels[(y * screen.Width + x) * BytesPerPixel + channel]
                                                  : 0);
            // Always opaque, so parts of the rectangle that lie off the screen come out solid
            // black.
            image.Pixels.push_back(UINT8_MAX);
        }
    }
    return image;
}

Bitmap CaptureCameraAndSave(const std::string& filePath, const Bounds& rect,
                            const std::vector<Handle<Camera>>& cameras) {
    Bitmap image = CaptureCamera(rect, cameras);
    // A rectangle without area has no pixels, and no file is written for it.
    if (!image.Pixels.empty()) Yrm::FileUtil::WriteByte(filePath, image.EncodePng());
    return image;
}

}  // namespace CameraCapturer
}  // namespace Tessimar
