// The engine alone, under more than the game's busiest room asks of it.
#include <cstdlib>
#include <filesystem>

#include "bench/benchmarks.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/runtime.h"
#include "host/launch_options.h"

namespace Bench {

using namespace Engine;

namespace {

// The 200 walls and 30 movers make the 230 colliders of the report, and the movers with 270 dots
// make its 300 tweens. Its text holds these numbers literally, so change both together.
constexpr int Walls = 200, Movers = 30, TweenCount = 300, Inactive = 2400, Columns = 15, Frames = 20'000;
constexpr float Pitch = 0.32f;

struct Listener : Component {
    void OnTriggerEnter(ObjectRef) override { ++Contacts; }

    int Contacts = 0;
};

ObjectRef AddAt(int index, Sprite sprite) {
    const ObjectRef object = GameObject::Create("object");
    // Fills rows of 15 from the bottom left, centred on the origin: index 0 lands on cell (-7,
    // -7), index 112 on (0, 0). Higher indices just add rows above.
    object->SetPosition(Vec3(index % Columns - Columns / 2, index / Columns - Columns / 2, 0) * Pitch);
    object->Add<SpriteRenderer>(sprite);
    return object;
}

void BuildScene() {
    GameObject::Create("camera")->Add<Camera>();
    for (int i = 0; i < Walls; ++i) AddAt(i, "fx_square")->Add<BoxCollider>(Vec2(Pitch), Contact::Solid);
    for (int i = 0; i < Movers; ++i) {
        // Every sixth cell, up to 174, lies within the 200 walls, so each mover starts on top of
        // one. Its target is its own position mirrored through the origin.
        const ObjectRef mover = AddAt(i * 6, "fx_star");
        mover->Add<CircleCollider>(Pitch / 3);
        mover->Add<Listener>();
        mover->Tweens().Move(-mover->Position(), 3).Loops(Endless, LoopMode::BackAndForth);
    }
    for (int i = Movers; i < TweenCount; ++i) AddAt(i, "fx_dot")->Tweens().Scale(0.5f, 1).Loops(Endless);
    for (int i = 0; i < Inactive; ++i) AddAt(i, "fx_spark")->SetActive(false);
}

}  // namespace

void MeasureEngine() {
    Host::LaunchOptions launch{.DataFolder = std::filesystem::temp_directory_path() / "tessimar-bench-XXXXXX"};
    // mkdtemp writes the name it chose over the X's, in the string's own buffer.
    if (!mkdtemp(launch.DataFolder.data())) throw std::runtime_error("cannot make a temporary folder");
    Runtime::Start({launch.ToDeviceInfo()});
    BuildScene();
    const double total = MillisecondsOf([] {
        for (int frame = 0; frame < Frames; ++frame) Runtime::Step(1.0f / 60);
    });
    // Opened after the clock has stopped, so the mean above covers stepping alone.
    const auto display = Display::OpenOffscreen(Device::ScreenSize());
    display->DrawFrame();
    Report("engine: a frame of 230 colliders and 300 tweens", total / Frames, 0.1, "ms");
    Report("engine: its draw calls", display->DrawCalls(), 20, "");
    Runtime::Stop();
    std::filesystem::remove_all(launch.DataFolder);
}

}  // namespace Bench
