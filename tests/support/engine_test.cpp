/*
 * Starts the engine on a temporary folder for each test, moves it on by frames of fixed length,
 * and stops it before the folder is deleted.
 */
#include "support/engine_test.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "drive/library_pins.h"

using namespace Engine;

void EngineTest::SetUp() {
    DataFolder = (std::filesystem::temp_directory_path() / "tessimar-test-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in DataFolder itself.
    ASSERT_NE(mkdtemp(DataFolder.data()), nullptr);

    Runtime::Options options{.Seed = 1, .IsLockstep = true};
    options.Device.PersistentFolder = DataFolder;
    options.Device.InternalFolder = DataFolder + "/internal";
    options.Device.AssetFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    options.Device.Id = "test-device";
    Configure(options);
    // Taken before the start, so that errors logged while starting count. It overwrites what an
    // earlier ExpectErrors added.
    _expectedErrors = Log::ErrorCount();
    Runtime::Start(options);
}

void EngineTest::TearDown() {
    Runtime::Stop();
    std::filesystem::remove_all(DataFolder);
    EXPECT_EQ(Log::ErrorCount(), _expectedErrors) << "logged errors";
}

std::unique_ptr<Display> EngineTest::OpenDisplay() {
    auto display = Display::OpenOffscreen(Device::ScreenSize());
    Drive::PinLoadedLibraries();
    return display;
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) Runtime::Step(FrameTime);
}

void EngineTest::Wait(float seconds) {
    // Rounded to the nearest frame: 0.5 seconds are 30 frames.
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

void EngineTest::Tap(ObjectRef object) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::QueueTouch(0, phase, object ? object->Rect()->ScreenBounds().Center() : Input::PointerPosition());
        Step();
    }
}
