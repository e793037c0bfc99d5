// The fixture for the identity feature inside the real game, on the china profile, against the local account server.
// Each test has a data folder of its own, which it may fill before the game starts.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/log/log_helper.h"
#include "drive/options.h"
#include "engine/task/task.h"
#include "support/game_test.h"

// Keeps every line logged, where the game's own store keeps only the latest few.
class RecordingLog final : public Quorvane::Log::ILog {
public:
    void AddLog(const std::string& data, Quorvane::Log::LogType logType, const std::string&, int) override;
    void ShowLog(const std::string&, Quorvane::Log::LogType) override {}
    void ClearLog() override { Lines.clear(); }
    void ReadLog(const std::string&) override {}
    Texts GetAllLog() override { return Lines; }
    Texts FindLog(const std::string& keyword) override;
    Texts FindTagLog(const std::string&) override { return {}; }
    Texts FindTagLog(int) override { return {}; }

    Texts Lines, Errors;
};

class IdentityGame : public GameTest {
protected:
    using Json = nlohmann::ordered_json;

    // Born 2000-01-01, 2012-01-01 and 2019-06-01: an adult, a minor of 14 and a child of 6 in March 2026.
    static constexpr auto AdultNumber = "110101200001010012";
    static constexpr auto MinorNumber = "110101201201010013";
    static constexpr auto Name = "张三丰";

    // Through the guide to the filled form, by touch and typing.
    static std::string FillForm(const std::string& name, const std::string& number);
    static std::string Submit(const std::string& name, const std::string& number);

    // A minor is warned first, and goes on.
    static std::string SubmitMinor(const std::string& number = MinorNumber);

    IdentityGame();
    ~IdentityGame() override;

    void Configure(Drive::Options& options) override;

    Json Ask(const std::string& commands) { return Json::parse(Run(commands)); }
    Json Object(const std::string& name) { return Ask("object " + name); }

    // Steps until the task is done, within a minute of game time.
    template <class T>
    T Await(const Engine::Task<T>& task) {
        for (int frame = 0; frame < 3600 && !task.IsDone(); ++frame) Step();
        if (!task.IsDone()) throw std::runtime_error("the task did not end");
        return task.Result();
    }

    // From now on every line logged is kept in `Logs`. Call it once the feature is set up.
    void RecordLogs();
    std::string AllLogs() const;

    // A server that is down or talks nonsense is logged as an error at each failed call: those are expected.
    void AllowNetworkErrors();

    // The files of the identity records, under the data folder.
    std::string IdentityFile() const;
    std::string PlayFile() const;

    // Every file that a start of the china profile writes, under the data folder.
    std::vector<std::string> WrittenFiles() const;

    // The stored seconds of a time on the driver's clock, such as "2026-03-06T20:10:00": counted from the epoch
    // taken in local time, they are the plain Unix seconds of that moment.
    static std::int64_t Local(const std::string& time);

    std::shared_ptr<RecordingLog> Logs = std::make_shared<RecordingLog>();
    std::string Folder;
    std::string Profile = "china";
    std::string Language = "zh-Hans";                     // in which the texts of the feature are quoted
    std::string Clock = "2026-03-06T20:30:00";            // a Friday, inside the minors' hour
    std::string Zone = "+08:00";                          // the device's, in which `Clock` is read
    std::map<std::string, std::string> FilesBeforeStart;  // by path under the folder
};

// The same game under the dev profile: the identity feature with its limits off, and the testers' panel.
class DevIdentityGame : public IdentityGame {
protected:
    void Configure(Drive::Options& options) override {
        Profile = "dev";
        IdentityGame::Configure(options);
    }
};
