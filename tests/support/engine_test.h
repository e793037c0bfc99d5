// The fixture for tests that need the engine: an empty scene, a fresh data folder and a virtual clock.
// After each test the process-wide state is reset (tests/support/main.cpp), so singletons start fresh too.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/runtime.h"

class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    void SetUp() override;

    // Fails the test when more or fewer errors were logged than it expected.
    void TearDown() override;

    // Override to change the profile, the screen or the seed.
    virtual void Configure(Engine::Runtime::Options&) {}

    void Step(int frames = 1);
    void Wait(float seconds);

    // A finger down, a frame, up and a frame, at the middle of an interface object.
    void Tap(Engine::ObjectRef object);
    void ExpectErrors(int count) { _expectedErrors += count; }

    // An offscreen display of the screen's size.
    static std::unique_ptr<Engine::Display> OpenDisplay();

    std::string DataFolder;

private:
    int _expectedErrors = 0;
};
