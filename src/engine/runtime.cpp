/*
 * Runs the game's logic one frame at a time. Step fixes the order in which input, starts, fixed
 * steps, updates, routines and tweens act, with destruction and the scene swap after the late
 * updates. Start clears the time that an earlier run left over.
 */
#include "engine/runtime.h"

#include "engine/contact/collider.h"
#include "engine/device/files.h"
#include "engine/device/input.h"
#include "engine/device/localization.h"
#include "engine/device/random.h"
#include "engine/device/time.h"
#include "engine/scene/stage.h"
#include "engine/task/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus.h"

namespace Engine::Runtime {
namespace {

bool isLockstep = false;
double unsteppedTime = 0;

// Time short of a whole step waits for the next frame: were a step 0.02, a delta of 0.05 would run
// two and leave 0.01. The scale is tested before each step, so a callback that sets it to 0 halts
// the rest.
void RunFixedSteps() {
    unsteppedTime += Time::Delta();
    for (; unsteppedTime >= Time::FixedStep && Time::Scale() > 0; unsteppedTime -= Time::FixedStep) {
        Time::SetInFixedStep(true);
        Stage::RunFixedUpdates();
        // Components made by the fixed updates start here, before contacts are told, since
        // TellContact skips those not started.
        Stage::RunPendingStarts();
        Contacts::Step();
        Time::SetInFixedStep(false);
        Stage::RunPendingStarts();
    }
}

}  // namespace

void Start(const Options& options) {
    Device::Configure(options.Device);
    Files::CreateFolders(options.Device.PersistentFolder);
    Files::CreateFolders(options.Device.InternalFolder);
    Files::KeepNewestCopies(options.Device.PersistentFolder);
    Files::KeepNewestCopies(options.Device.InternalFolder);
    Random::Seed(options.Seed);
    Time::Reset();
    Preferences::Load();
    Localization::Load();
    isLockstep = options.IsLockstep;
    unsteppedTime = 0;
}

void Step(float realSeconds) {
    Time::BeginFrame(realSeconds);
    for (const Handle<Canvas>& canvas : Canvas::All()) canvas->Fit();
    Focus::Advance();
    Input::Deliver();
    Stage::RunPendingStarts();
    RunFixedSteps();
    Stage::RunUpdates();
    Routine::ResumeDue();
    Tasks::Advance(isLockstep);
    Tweens::Advance();
    Stage::RunLateUpdates();
    Stage::RunDestruction();
    Stage::SwapScene();
    Stage::RunPendingStarts();
}

void Stop() {
    Application::Quitting().Raise();
    Application::Quitting().Clear();
    Stage::UnloadEverything();
    Stage::ResetScenes();
    Tweens::KillUnless([](Tracked&) { return false; });
    Routine::DropAll();
    Tasks::DropAll();
    Pointer::Reset();
}

}  // namespace Engine::Runtime
