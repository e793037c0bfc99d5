// The desktop in the phone's place. It starts the engine and the game, and stands in for what a phone would supply.
// The real program and the driver both run the game through one of these.
#pragma once

#include <optional>
#include <string>

#include "engine/runtime.h"
#include "host/key_router.h"
#include "host/local_accounts.h"
#include "host/platform/desktop_bridge.h"

namespace Host {

class DesktopHost {
public:
    struct Options {
        Engine::Runtime::Options Runtime;

        // Overrides the language that the player chose, unless empty.
        std::string Language;

        // Which account server the game talks to: see LocalAccounts.
        std::string Accounts = "local";
    };

    // Leaves the loading scene standing.
    explicit DesktopHost(const Options& options);
    DesktopHost(const DesktopHost&) = delete;
    ~DesktopHost();

    void Step(float realSeconds);
    void SetFocus(bool hasFocus);

    DesktopBridge Bridge;
    std::optional<LocalAccounts> Accounts;  // made once the engine knows the profile

private:
    KeyRouter _keys;
};

}  // namespace Host
