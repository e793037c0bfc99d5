// The fixture for the network base: the engine, the local account server on a free loopback port with the address
// lookup pointed at it, the "china" channel's settings, and a log store that the test can read.
#pragma once

#include <memory>
#include <mutex>

#include "account_server/server.h"
#include "common/log/log_helper.h"
#include "support/engine_test.h"

// Keeps every record, for any thread.
class HeardLog final : public Quorvane::Log::ILog {
public:
    void AddLog(const std::string& data, Quorvane::Log::LogType logType, const std::string&, int) override;
    void ShowLog(const std::string&, Quorvane::Log::LogType) override {}
    void ClearLog() override;
    void ReadLog(const std::string&) override {}
    Texts GetAllLog() override;
    Texts FindLog(const std::string& keyword) override;
    Texts FindTagLog(const std::string&) override { return {}; }
    Texts FindTagLog(int) override { return {}; }

    Texts Errors();

private:
    std::mutex mutex;
    std::vector<std::pair<Quorvane::Log::LogType, std::string>> records;
};

class NetTest : public EngineTest {
protected:
    void Configure(Engine::Runtime::Options& options) override;
    void SetUp() override;
    void TearDown() override;

    // Frames, each after telling the server the engine's time, as the desktop does.
    void Pump(int frames = 1);

    // Steps until the task has ended, for at most that many seconds of the engine's time; then gives its result.
    template <class T>
    T Await(const Engine::Task<T>& task, float seconds = 12) {
        for (int frame = 0; !task.IsDone() && frame < seconds / FrameTime; ++frame) Pump();
        EXPECT_TRUE(task.IsDone()) << "the task has not ended";
        return task.Result();
    }

    // The message of the task's failure, nested ones included; empty when it has not failed.
    template <class T>
    std::string FailureOf(const Engine::Task<T>& task, float seconds = 12) {
        try {
            Await(task, seconds);
        } catch (const std::exception&) {
            return Quorvane::Describe(std::current_exception());
        }
        return "";
    }

    // "http://127.0.0.1:PORT/PATH" of the server.
    std::string Address(const std::string& path = "client_rpc") const;

    std::shared_ptr<HeardLog> Log = std::make_shared<HeardLog>();
    std::unique_ptr<AccountServer::Server> Server;
};
