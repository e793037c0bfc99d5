/*
 * Adds the "accounts" command, which either changes how the desktop's account server behaves or
 * reports the requests it has had. Any further word is read as a behaviour; without one, the
 * requests go into the answer.
 */
#include "account_server/server.h"
#include "drive/commands.h"
#include "host/desktop_host.h"

namespace Drive {
namespace {

using AccountServer::Mode;

// Stall, Redirect and Cut must be followed by an amount, and Number throws without it. Bomb and
// EncodedBomb take one only if a word is left. The other modes get 0 and leave later words unread.
AccountServer::Behaviour ReadBehaviour(Arguments& arguments) {
    const std::string name = arguments.Word("the behaviour");
    const auto found = AccountServer::ModesByName().find(name);
    if (found == AccountServer::ModesByName().end()) throw std::runtime_error("the server cannot \"" + name + "\"");
    const Mode mode = found->second;
    const bool takesAmount = mode == Mode::Stall || mode == Mode::Redirect || mode == Mode::Cut;
    const bool mayTakeAmount = mode == Mode::Bomb || mode == Mode::EncodedBomb;
    return {mode, takesAmount || (mayTakeAmount && arguments.HasMore()) ? arguments.Number("the amount") : 0};
}

}  // namespace

void AddAccountsCommand(Driver& driver) {
    driver.AddCommand("accounts", [](Driver& driver, Arguments& arguments, Json& answer) {
        AccountServer::Server& server = driver.Desktop().Accounts->Server();
        if (arguments.HasMore()) {
            server.SetBehaviour(ReadBehaviour(arguments));
        } else {
            answer["requests"] = server.Requests();
        }
    });
}

}  // namespace Drive
