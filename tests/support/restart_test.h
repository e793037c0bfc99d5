// The fixture for tests that start the game more than once on the same saves. Each start is a process of the driver.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class RestartTest : public testing::Test {
protected:
    using Json = nlohmann::ordered_json;

    void SetUp() override;
    void TearDown() override;

    // One start: waits for the menu, runs the commands and returns the last answer. A failure ends the test, and so
    // does a game still running after `limit`, when one is given.
    Json Play(const std::string& commands = "", std::chrono::seconds limit = {});

    // One start with these settings added to its environment ("NAME=value"), such as a library to load first. Gives
    // the start's wait status, whatever became of it.
    int PlayWith(const std::vector<std::string>& environment, const std::string& commands);

    // From the menu of a later start to the home scene.
    static std::string ToHomeAgain();

    // Starts the game with commands that never end, and kills it that long after it has reached the menu.
    void PlayAndKill(const std::string& repeatedCommands, int milliseconds);

    // From the menu of a first start to the home scene, in the profile; in china, an adult is verified first, whose
    // payments the identity feature allows.
    static std::string ToHome(const std::string& profile);

    // A save file, such as "GD", read and written as the game would on this device.
    std::string PathOf(const std::string& file) const { return DataFolder + "/" + file + ".json"; }
    Json Saved(const std::string& file) const;
    std::string Enciphered(const std::string& json) const;
    void Overwrite(const std::string& file, const std::string& bytes) const;

    // The month's spending in the identity feature's record of a folder (the test's own by default), in yuan.
    double Spent(const std::string& folder = "") const;

    std::string DataFolder;
    std::string Profile = "global";

    // Whether the game runs bound by the files' owners and modes, as a user is and root is not.
    bool IsBoundByPermissions = false;

    // The wall time at which each start begins ("2026-03-06T20:30:00"); the driver's own when empty.
    std::string Clock;

private:
    pid_t StartDriver(const std::string& commands, const std::vector<std::string>& environment = {}) const;
};
