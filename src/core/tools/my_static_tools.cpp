/*
 * The wobble and the swing only start tweens and return, so their motion plays on after the call;
 * the other helpers finish their work before they return.
 */
#include "core/tools/my_static_tools.h"

namespace Tessimar::MyStaticTools {

void JellyEf(ObjectRef object) {
    constexpr float Stretch = 1.1f;
    constexpr float StepTime = 0.1f;
    const Sequence wobble;
    // The first two steps stretch one axis to 1.1 and squeeze the other to about 0.91, which keeps
    // the area the same. Three steps of 0.1 s make 0.3 s.
    for (const Vec2& scale : {Vec2(Stretch, 1 / Stretch), Vec2(1 / Stretch, Stretch), Vec2(1)})
        wobble.Append(object->Tweens().ScaleX(scale.x, StepTime)).Join(object->Tweens().ScaleY(scale.y, StepTime));
    wobble.Target(object);
}

void ImageLoopRotateLocalZ(Handle<Image> image, int angle, float secondsPerSwing) {
    const auto degrees = static_cast<float>(angle);
    image->Object->SetLocalRotation(degrees);
    const Tween swing = image->Object->Tweens().Rotate(-degrees, secondsPerSwing);
    swing.Ease(Ease::Linear).Loops(Endless, LoopMode::BackAndForth).Target(image);
}

void CancelImageLoopRotateLocalZ(Handle<Image> image, int angle) {
    // The swing goes first, or it would write over the angle set next.
    image->Tweens().Kill();
    image->Object->SetLocalRotation(static_cast<float>(angle));
}

Vec2 WorldPositionToUiLocalPosion(Vec3 worldPosition, ObjectRef canvas, Handle<Camera> worldCamera) {
    return canvas->Rect()->ScreenToLocal(worldCamera->WorldToScreen(Vec2(worldPosition)));
}

std::vector<Vec3> CombineArrayVector3(const std::vector<std::vector<Vec3>>& arrays) {
    std::vector<Vec3> combined;
    for (const std::vector<Vec3>& points : arrays) combined.insert(combined.end(), points.begin(), points.end());
    return combined;
}

void GameObjectSetZ(ObjectRef object, float z) {
    object->SetZ(z);
}

int GetIntNumberLength(int number) {
    // -42 becomes "-42", three characters less one for the sign, so 2; 0 counts as one digit.
    return static_cast<int>(std::to_string(number).size()) - (number < 0 ? 1 : 0);
}

}  // namespace Tessimar::MyStaticTools
