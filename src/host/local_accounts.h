// The account server that the desktop runs beside the game, in the maker's servers' place. It keeps the engine's
// time, so it follows a virtual clock too.
#pragma once

#include <memory>
#include <string>

namespace AccountServer {
class Server;
}

namespace Host {

class LocalAccounts {
public:
    // "local" starts a server if the profile's settings ask for one, a port number points the address lookup at that
    // loopback port, and "none" does neither.
    explicit LocalAccounts(const std::string& choice);
    ~LocalAccounts();

    // Call it before every frame.
    void KeepTime();

    // Throws when none runs.
    AccountServer::Server& Server();

private:
    std::unique_ptr<AccountServer::Server> _server;
};

}  // namespace Host
