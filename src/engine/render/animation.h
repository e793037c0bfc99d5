// Animation controllers as the files in assets/animations describe them. They are read at first use.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

// One value over the length of a state. It passes through its keys smoothly and never overshoots them.
class Curve {
public:
    struct Key {
        float Time, Value, Slope = 0;
    };

    explicit Curve(float constant) : _keys{{0, constant}} {}

    // At least one key, in order of time, 0 to 1.
    explicit Curve(std::vector<Key> keys);

    float At(float time) const;

private:
    std::vector<Key> _keys;
};

struct AnimationState {
    std::string Name, Next;
    float Length = 1;
    bool Loops = true;
    std::vector<std::string> Frames;
    Curve ScaleX{1}, ScaleY{1}, OffsetX{0}, OffsetY{0}, Rotation{0}, Alpha{1};

    // `progress` runs from 0 to 1. Only a state with frames has a sprite.
    Pose PoseAt(float progress) const;
    Sprite SpriteAt(float progress) const;

private:
    mutable std::vector<Sprite> _sprites;
};

struct AnimationController {
    std::string Path, Default;
    std::map<std::string, AnimationState, std::less<>> States;

    const AnimationState* Find(std::string_view state) const;
};

namespace Animations {

using Library = std::map<std::string, AnimationController, std::less<>>;

const Library& All();
const AnimationController* Find(std::string_view path);

// Adds the controllers of one file. One that is malformed, or defined before, is an error and is left out.
void Define(std::string_view json);

}  // namespace Animations
}  // namespace Engine
