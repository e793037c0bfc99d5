// Small helpers of the interface code: clamps, object paths, set-if-changed, links in texts and screen captures.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/render/display.h"

namespace Tessimar {

namespace Common {

// With `min` above `max`, the result is `max`.
void Clamp(float& value, float min, float max);

// Wraps into [start, start + length).
int ClampLoop(int value, int start, int length);

// "Canvas/Panel/Button". GetParent puts the object's ancestors in front of `path`.
std::string GetGameObjectPath(ObjectRef object);
void GetParent(ObjectRef object, std::string& path);

}  // namespace Common

// Each assigns only a value that differs, and says whether it did.
namespace SetPropertyUtilityExt {

template <class T>
bool SetStruct(T& current, const T& newValue) {
    if (current == newValue) return false;
    current = newValue;
    return true;
}

template <class T>
bool SetClass(Handle<T>& current, const Handle<T>& newValue) {
    return SetStruct(current, newValue);
}

inline bool SetColor(Color& current, Color newValue) {
    return SetStruct(current, newValue);
}

}  // namespace SetPropertyUtilityExt

// Beside a text: opens the address of the link that is clicked.
class TmpLinkOpener final : public PointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

namespace CameraCapturer {

// That rectangle of the screen, in pixels from the bottom left, as the last of the cameras sees it.
// Black with no camera or no display.
Engine::Bitmap CaptureCamera(const Bounds& rect, const std::vector<Handle<Camera>>& cameras);

// Also writes it as a PNG file, which must lie in the persistent folder.
Engine::Bitmap CaptureCameraAndSave(const std::string& filePath, const Bounds& rect,
                                    const std::vector<Handle<Camera>>& cameras);

}  // namespace CameraCapturer
}  // namespace Tessimar

namespace Quorvane::iOS::iOSUtil {

// Only iOS has an identifier of this kind.
inline std::string GetUUID() {
    return "default";
}

}  // namespace Quorvane::iOS::iOSUtil
