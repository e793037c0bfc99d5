/*
 * Owns one driver for each test and passes commands, frames and captures on to it, so SetUp must
 * run first.
 */
#include "support/game_test.h"

#include <sstream>

#include "drive/commands.h"
#include "engine/render/display.h"

GameTest::GameTest() = default;

GameTest::~GameTest() = default;

void GameTest::SetUp() {
    Drive::Options options;
    Configure(options);
    _driver = std::make_unique<Drive::Driver>(options);
}

void GameTest::TearDown() {
    // TearDown runs even when SetUp threw, and then there is no driver.
    if (_driver) {
        EXPECT_EQ(_driver->UnexpectedErrors(), 0) << "logged errors";
    }
    _driver.reset();
}

std::string GameTest::Run(const std::string& commands) {
    std::istringstream lines(commands);
    std::string last;
    for (std::string line; std::getline(lines, line);) {
        const Drive::Json answer = _driver->Execute(line);
        // A line without an answer leaves the last answer standing.
        if (answer.is_null()) continue;
        last = answer.dump();
        // The lines after a failed one are not run.
        if (!answer["ok"]) throw std::runtime_error(line + ": " + last);
    }
    return last;
}

void GameTest::Step(int frames) {
    _driver->Step(frames);
}

void GameTest::Wait(float seconds) {
    _driver->Wait(seconds);
}

Engine::Bitmap GameTest::Capture() {
    return _driver->Screen().Capture();
}
