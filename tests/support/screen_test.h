// A test that draws: a screen of 200 x 400 pixels in a real display, and a camera that shows 100 of them to a world
// unit.
#pragma once

#include <memory>

#include "engine/render/display.h"
#include "support/engine_test.h"

class ScreenTest : public EngineTest {
protected:
    void Configure(Engine::Runtime::Options& options) override { options.Device.ScreenSize = {200, 400}; }

    void SetUp() override {
        EngineTest::SetUp();
        display = OpenDisplay();
        camera = Engine::GameObject::Create("Camera")->Add<Engine::Camera>();
        camera->OrthographicSize = 2;
    }

    std::unique_ptr<Engine::Display> display;
    Engine::Handle<Engine::Camera> camera;
};
