/*
 * Reads animation controllers from JSON into one library and evaluates their states. The first use
 * of the library parses the asset files; each state's keys become curves whose slopes are worked
 * out once, on construction. PoseAt and SpriteAt then turn a progress into a pose or a frame.
 * Errors are thrown while parsing and caught for each controller, so a bad one doesn't cost its
 * neighbours.
 */
#include "engine/render/animation.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/device/files.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// Keys at the same time give 0 instead of a division by zero.
float Gradient(const Curve::Key& from, const Curve::Key& to) {
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

// Level where the curve turns round or rests; elsewhere gentle enough not to overshoot.
float SlopeBetween(float before, float after) {
    // The harmonic mean stays below twice the gentler gradient: 1 and 3 give 1.5. Opposite signs
    // or a zero give 0, which also keeps the divisor from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// Each key is an array with its time first, and `column` picks the value, so "scale" feeds ScaleX
// from 1 and ScaleY from 2. A missing or empty list leaves the default curve, as Curve needs at
// least one key.
void ReadCurve(Curve& curve, const Json& state, const char* name, std::size_t column) {
    if (!state.contains(name) || state[name].empty()) return;
    std::vector<Curve::Key> keys;
    for (const Json& key : state[name]) keys.push_back({key.at(0), key.at(column)});
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::Time))
        throw std::runtime_error(fmt::format("the keys of \"{}\" are out of order", name));
    curve = Curve(std::move(keys));
}

AnimationState ParseState(const std::string& name, const Json& json) {
    AnimationState state;
    state.Name = name;
    state.Next = json.value("next", "");
    state.Length = json.at("length");
    // Unless the file says otherwise, a state loops only when no other follows it.
    state.Loops = json.value("loop", state.Next.empty());
    state.Frames = json.value("frames", std::vector<std::string>());
    ReadCurve(state.ScaleX, json, "scale", 1);
    ReadCurve(state.ScaleY, json, "scale", 2);
    ReadCurve(state.OffsetX, json, "offset", 1);
    ReadCurve(state.OffsetY, json, "offset", 2);
    ReadCurve(state.Rotation, json, "rotation", 1);
    ReadCurve(state.Alpha, json, "alpha", 1);
    if (state.Length <= 0) throw std::runtime_error(fmt::format("the state \"{}\" has no length", name));
    return state;
}

AnimationController ParseController(const std::string& path, const Json& json) {
    AnimationController controller{path, json.value("default", "")};
    for (const auto& [name, state] : json.at("states").items()) controller.States[name] = ParseState(name, state);

    // Names are checked once all states are read, since a state may lead to one that comes later.
    // An empty name means none.
    const auto require = [&](const std::string& state) {
        if (!state.empty() && !controller.Find(state))
            throw std::runtime_error(fmt::format("there is no state \"{}\"", state));
    };
    require(controller.Default);
    for (const auto& [name, state] : controller.States) require(state.Next);
    return controller;
}

void AddTo(Animations::Library& library, std::string_view text) {
    const Json file = Json::parse(text);
    for (const auto& entry : file.items()) {
        Guarded(entry.key(), [&] {
            if (!library.emplace(entry.key(), ParseController(entry.key(), entry.value())).second)
                throw std::runtime_error("the animation controller is defined twice");
        });
    }
}

Animations::Library& TheLibrary() {
    // Filled through a local library, because calling TheLibrary from within its own
    // initialization would re-enter it.
    static Animations::Library library = [] {
        Animations::Library baked;
        for (const std::string& file : Files::List(Device::Info().AssetFolder + "/animations"))
            Guarded(file, [&] { AddTo(baked, Files::Read(file, Files::LargestAsset).value_or("")); });
        return baked;
    }();
    return library;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    const std::size_t last = _keys.size() - 1;
    // A single key has no neighbours to take a slope from and keeps 0.
    if (last == 0) return;
    for (std::size_t index = 1; index < last; ++index)
        _keys[index].Slope =
            SlopeBetween(Gradient(_keys[index - 1], _keys[index]), Gradient(_keys[index], _keys[index + 1]));

    // A curve that ends where it began joins up without a jolt.
    const float opening = Gradient(_keys[0], _keys[1]), closing = Gradient(_keys[last - 1], _keys[last]);
    const bool isClosed = _keys[0].Value == _keys[last].Value;
    // Values 1, 2, 1 at times 0, 0.5 and 1 open with a gradient of 2 and close with -2, so both
    // ends lie level.
    _keys[0].Slope = isClosed ? SlopeBetween(closing, opening) : opening;
    _keys[last].Slope = isClosed ? _keys[0].Slope : closing;
}

float Curve::At(float time) const {
    // This also ensures that the search below finds a later key, so `to` is never the end.
    if (time >= _keys.back().Time) return _keys.back().Value;
    const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (to == _keys.begin()) return to->Value;

    const Key& from = *(to - 1);
    // The span can't be 0, even where two keys share a time: `to` lies after `time`, and `from` at
    // or before it.
    const float span = to->Time - from.Time, t = (time - from.Time) / span, rest = 1 - t;
    // A cubic Hermite curve; the span turns slopes per unit of time into slopes per segment. From
    // 0 to 1 over a span of 1 with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a
    // straight line.
    return glm::mix(from.Value, to->Value, t * t * (3 - 2 * t)) + span * t * rest * (from.Slope * rest - to->Slope * t);
}

Pose AnimationState::PoseAt(float progress) const {
    return {.Scale = {ScaleX.At(progress), ScaleY.At(progress)},
            .Offset = {OffsetX.At(progress), OffsetY.At(progress)},
            .Rotation = Rotation.At(progress),
            .Alpha = Alpha.At(progress)};
}

Sprite AnimationState::SpriteAt(float progress) const {
    // Made at the first call and kept, so later changes to Frames have no effect.
    if (_sprites.empty()) _sprites.assign(Frames.begin(), Frames.end());
    // With 4 frames, 0.5 gives index 2; 1 would give 4 and is held at 3.
    return _sprites[std::min(static_cast<std::size_t>(progress * float(Frames.size())), Frames.size() - 1)];
}

const AnimationState* AnimationController::Find(std::string_view state) const {
    const auto found = States.find(state);
    return found == States.end() ? nullptr : &found->second;
}

const Animations::Library& Animations::All() {
    return TheLibrary();
}

// The pointer stays valid when Define adds more, as a std::map doesn't move its entries.
const AnimationController* Animations::Find(std::string_view path) {
    const auto found = All().find(path);
    return found == All().end() ? nullptr : &found->second;
}

void Animations::Define(std::string_view json) {
    // TheLibrary loads the asset files first, so a controller from those wins over one defined
    // here under the same name.
    AddTo(TheLibrary(), json);
}

}  // namespace Engine
