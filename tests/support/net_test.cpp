/*
 * Runs network tests against an account server inside the test process, with requests pointed at
 * its local port. Pump steps the engine and keeps the server's clock level with the engine's.
 * HeardLog keeps each logged line under a lock, so tests can search them.
 */
#include "support/net_test.h"

#include "common/config/common_config.h"
#include "common/net/base_api.h"

using namespace Quorvane;

void HeardLog::AddLog(const std::string& data, Log::LogType logType, const std::string&, int) {
    const std::lock_guard lock(mutex);
    records.emplace_back(logType, data);
}

void HeardLog::ClearLog() {
    const std::lock_guard lock(mutex);
    records.clear();
}

HeardLog::Texts HeardLog::GetAllLog() {
    // An empty keyword is found in every text, so this returns them all.
    return FindLog("");
}

HeardLog::Texts HeardLog::FindLog(const std::string& keyword) {
    const std::lock_guard lock(mutex);
    Texts found;
    for (const auto& [type, text] : records) {
        if (text.find(keyword) != text.npos) found.push_back(text);
    }
    return found;
}

HeardLog::Texts HeardLog::Errors() {
    const std::lock_guard lock(mutex);
    Texts found;
    for (const auto& [type, text] : records) {
        if (type == Log::LogType::Error) found.push_back(text);
    }
    return found;
}

void NetTest::Configure(Engine::Runtime::Options& options) {
    options.Device.Profile = "china";
}

void NetTest::SetUp() {
    // The engine starts first, since Pump below reads its clocks.
    EngineTest::SetUp();
    Log::LogHelper::Instance().Init(Log, true);
    auto config = Common::CommonConfig::GetDefaultConfig();
    config->SetGameName("Tessimar");
    Common::CommonConfig::SetConfig(config, true);

    Server = std::make_unique<AccountServer::Server>();
    Base::BaseApi::DNS_IP = "127.0.0.1";
    Base::BaseApi::DNS_PORT = Server->Port();
    Net::Http::HttpTransport::SetHeldTest([this](int port) { return Server->IsHolding(port); });
    Pump(0);
}

void NetTest::TearDown() {
    EngineTest::TearDown();
    // The held test reads Server, so it must be taken away before the server is destroyed.
    Net::Http::HttpTransport::SetHeldTest(nullptr);
    Server.reset();
}

void NetTest::Pump(int frames) {
    using namespace Engine;
    // One turn more than the frames, so the clock is also set after the last step; Pump(0) only
    // sets it.
    for (int frame = 0; frame <= frames; ++frame) {
        Server->SetClock({Time::RealNow(), WallClock::UnixSeconds()});
        if (frame < frames) Step();
    }
}

std::string NetTest::Address(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}/{}", Server->Port(), path);
}
