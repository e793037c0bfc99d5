// Shuffling, two small effects for interface elements, and a few conversions.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace Tessimar::MyStaticTools {

// Draws from a generator of its own, not the game's shared one.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[Random::Shuffles().Range(0, count)], list[count - 1]);
}

// Puts the element into the list `weight` times, so that an even draw from the list is a weighted one.
template <class T>
void AddWeighted(std::vector<T>& list, const T& element, int weight) {
    if (weight > 0) list.insert(list.end(), weight, element);
}

// A quick wobble that ends at scale 1.
void JellyEf(ObjectRef object);

// Swings the image between `angle` and `-angle` until cancelled.
void ImageLoopRotateLocalZ(Handle<Image> image, int angle, float secondsPerSwing);
void CancelImageLoopRotateLocalZ(Handle<Image> image, int angle);

// The point of the canvas that lies over a point of the world.
Vec2 WorldPositionToUiLocalPosion(Vec3 worldPosition, ObjectRef canvas, Handle<Camera> worldCamera);

std::vector<Vec3> CombineArrayVector3(const std::vector<std::vector<Vec3>>& arrays);
void GameObjectSetZ(ObjectRef object, float z);

// The number of decimal digits, without the sign.
int GetIntNumberLength(int number);

}  // namespace Tessimar::MyStaticTools
