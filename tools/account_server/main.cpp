// Runs the stand-in account server on its own, until it is interrupted.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "account_server/server.h"
#include "common/net/base_api.h"

int main(int argc, char** argv) {
    CLI::App app("A local stand-in for Tessimar's account servers");
    std::uint16_t port = Quorvane::Base::BaseApi::DNS_PORT;
    std::string mode = "ok";
    double amount = 0;
    bool selfSigned = false;
    app.add_option("--port", port, "The loopback port; 0 takes a free one")->capture_default_str();
    app.add_option("--mode", mode, "How it behaves")->check(CLI::IsMember(AccountServer::ModesByName()));
    app.add_option("--amount", amount,
                   "Seconds to stall, redirects to make, bytes to send, or megabytes that a bomb inflates to")
        ->check(CLI::Range(0, 65535));
    app.add_flag("--self-signed", selfSigned, "Speak HTTPS with a certificate that nobody trusts");
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads start, so that the signals come to this one.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        AccountServer::Server server(port, selfSigned);
        server.SetBehaviour({AccountServer::ModesByName().at(mode), amount});
        fmt::print("listening on {}://127.0.0.1:{}\n", selfSigned ? "https" : "http", server.Port());
        std::fflush(stdout);
        int signal = 0;
        sigwait(&endings, &signal);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
