/*
 * Points the game's address lookup at a server on this machine, and runs that server in this
 * process when both the choice and the profile ask for it.
 */
#include "host/local_accounts.h"

#include "account_server/server.h"
#include "common/config/build_settings.h"
#include "common/net/base_api.h"
#include "common/text.h"
#include "engine/device/time.h"

namespace Host {

using namespace Quorvane;

namespace {

void PointLookupAt(std::uint16_t port) {
    Base::BaseApi::DNS_IP = "127.0.0.1";
    Base::BaseApi::DNS_PORT = port;
}

}  // namespace

LocalAccounts::LocalAccounts(const std::string& choice) {
    if (const auto port = ParseNumber<std::uint16_t>(choice)) PointLookupAt(*port);
    if (choice != "local" || Common::BuildSettings::Current().Text("AccountServer") != "local") return;

    _server = std::make_unique<AccountServer::Server>();
    PointLookupAt(_server->Port());
    // The test holds this object and reaches into its server, so the destructor takes it back
    // before the server goes.
    Net::Http::HttpTransport::SetHeldTest([this](int port) { return _server->IsHolding(port); });
    // Gives the server the engine's time before the first frame.
    KeepTime();
}

LocalAccounts::~LocalAccounts() {
    Net::Http::HttpTransport::SetHeldTest(nullptr);
}

void LocalAccounts::KeepTime() {
    using namespace Engine;
    if (_server) _server->SetClock({Time::RealNow(), WallClock::UnixSeconds()});
}

AccountServer::Server& LocalAccounts::Server() {
    if (!_server) throw std::runtime_error("no local account server is running");
    return *_server;
}

}  // namespace Host
