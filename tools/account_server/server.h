// A stand-in for the address, login and identity servers in one, over real HTTP on the loopback interface. It runs on
// threads of its own, and can be told to misbehave in the ways that a client must survive.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "account_server/accounts.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace AccountServer {

enum class Mode {
    Ok,
    Fail,      // status 500
    Garbage,   // status 200, and a body that is no answer
    Stall,     // answers after `Amount` seconds
    Redirect,  // answers after `Amount` redirects
    Compress,  // gzips the packets
    Cut,       // sends only the first `Amount` bytes of an answer
    Pending,   // leaves identities undecided
    Timeless,  // answers with birth times and days beyond the calendar

    // Replies of a size that no server sends. A bomb answers a numbered request with data that inflates to `Amount`
    // megabytes (96 when 0): in the packet's own compressed form, or as an HTTP body in gzip encoding.
    Bomb,
    EncodedBomb,
    Endless,  // a body that never ends
    Headers,  // half a megabyte of header lines before the answer
};

struct Behaviour {
    AccountServer::Mode Mode = Mode::Ok;
    double Amount = 0;

    // Where a redirect points; empty for the server itself, one hop further.
    std::string Location{};

    // The host that the server names as its own in address answers; empty for its real one.
    std::string Host{};
};

// What a request came with, as the server saw it.
struct Heard {
    std::string Method, Target, ContentType, AcceptEncoding;
    std::string Body;
};

// By the words that the command line and the driver use: "ok", "fail", "garbage"...
const std::map<std::string, Mode>& ModesByName();

class Server {
public:
    // Port 0 takes a free one. Throws when the port cannot be had. With `selfSigned` it speaks HTTPS, with a
    // certificate that it makes for itself and that no client should trust. Another loopback address, such as
    // 127.0.0.2, stands for another host.
    explicit Server(std::uint16_t port = 0, bool selfSigned = false, std::string host = "127.0.0.1");
    ~Server();

    std::uint16_t Port() const { return accounts.OwnAddress.port; }
    void SetBehaviour(Behaviour newBehaviour);

    // From the first call on, the server leaves the system's clock and knows only the time that it is told.
    void SetClock(const Clock& now);

    // Whether a request from that client port is being stalled.
    bool IsHolding(int clientPort);

    // The requests so far, as "/addr" or "/client_rpc 162".
    std::vector<std::string> Requests();

    // The last request in full; empty before the first.
    Heard LastRequest();

private:
    void Handle(const httplib::Request& request, httplib::Response& response);
    void Hold(std::unique_lock<std::mutex>& lock, int clientPort, double seconds);
    std::optional<std::string> Answer(const httplib::Request& request, Mode mode, const std::string& host);
    Clock Now() const;

    std::unique_ptr<httplib::Server> http;
    const std::string ownHost;
    std::thread listener;

    // The lock guards the members below it.
    std::mutex mutex;
    std::condition_variable changed;
    Accounts accounts;
    Behaviour behaviour;
    std::optional<Clock> toldClock;
    std::map<int, double> releaseTimes;  // by client port
    std::vector<std::string> requests;
    Heard lastRequest;
    bool isStopping = false;

    // For the endless body, which is written outside the lock.
    std::shared_ptr<std::atomic<bool>> stoppingFlag = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace AccountServer
