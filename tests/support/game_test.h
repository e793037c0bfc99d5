// The fixture for tests inside the real game: it runs from the loading scene on, under the driver's commands.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace Drive {
class Driver;
struct Options;
}  // namespace Drive

class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    void SetUp() override;

    // Fails the test when the game logged an error that no "allow-errors" covered.
    void TearDown() override;

    // Override to change the profile, the seed or the data folder (tools/drive/options.h).
    virtual void Configure(Drive::Options&) {}

    // Runs driver commands, one a line, such as "start 2\nremove monsters". One that fails ends the test.
    // Returns the last answer as JSON text.
    std::string Run(const std::string& commands);
    void Step(int frames = 1);
    void Wait(float seconds);

    // The frame as the screen shows it now.
    Engine::Bitmap Capture();

private:
    std::unique_ptr<Drive::Driver> _driver;
};
