#include "account_server/server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <zlib.h>

#include <atomic>
#include <ctime>

#include "common/crypto/zip_helper.h"
#include "common/net/http_agent.h"
#include "common/text.h"

namespace AccountServer {

using namespace Quorvane;

namespace {

constexpr auto CertifiedHost = "127.0.0.1";
constexpr auto RpcPath = "/client_rpc";
constexpr auto Nonsense = "<html><body>This network needs you to sign in: see the front desk.</body></html>";

// Half a megabyte of header lines.
constexpr int FillerHeaderLines = 4000;
constexpr std::size_t FillerHeaderLength = 120;

// Every stalled request takes a thread, and no client waits this long.
constexpr std::size_t ThreadCount = 24;
constexpr double LongestStall = 15;
constexpr std::chrono::milliseconds ClockCheckInterval{20};

enum Status { PermanentRedirect = 308, NotFound = 404, InternalError = 500 };

std::string Describe(const httplib::Request& request) {
    if (request.path != RpcPath) return request.path;
    return fmt::format("{} {}", request.path, Net::NetData::NetPack(ToBytes(request.body)).OpCode());
}

Bytes Compressed(const Bytes& packet) {
    Net::NetData::BaseByteBuff body;
    body.WriteUInt32(Net::Http::AsyncRpcHttpAgent::Compress_Flag);
    body.WriteBuf(Utils::Gzip().Compress(packet));
    return body.LeftBuf();
}

// A gzip stream of that many zero bytes, made without ever holding them.
std::string GzipOfZeros(std::size_t size) {
    static std::mutex mutex;
    static std::map<std::size_t, std::string> made;
    const std::lock_guard lock(mutex);
    if (const auto found = made.find(size); found != made.end()) return found->second;

    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
    const std::vector<Bytef> zeros(std::size_t{64} << 10);
    std::vector<Bytef> chunk(std::size_t{64} << 10);
    std::string gzip;
    for (std::size_t left = size;;) {
        const std::size_t now = std::min(left, zeros.size());
        left -= now;
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(now);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int status = Z_OK;
        do {
            stream.next_out = chunk.data();
            stream.avail_out = static_cast<uInt>(chunk.size());
            status = deflate(&stream, flush);
            gzip.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        if (status == Z_STREAM_END) break;
    }
    deflateEnd(&stream);
    return made[size] = gzip;
}

std::size_t BombBytes(double megabytes) {
    constexpr double DefaultMegabytes = 96;
    return static_cast<std::size_t>((megabytes > 0 ? megabytes : DefaultMegabytes) * (1 << 20));
}

// A day-long certificate for the loopback address, signed by its own key.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    if (!key || !certificate) throw std::runtime_error("the account server cannot make its certificate");
    constexpr long Day = 24 * 60 * 60;
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -Day);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), Day);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(CertifiedHost), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0)
        throw std::runtime_error("the account server cannot sign its certificate");
    auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());  // it keeps references of its own
    if (!server->is_valid()) throw std::runtime_error("the account server cannot speak HTTPS");
    return server;
}

std::string ContentAs(const std::string& body, Mode mode, httplib::Response& response) {
    if (mode != Mode::Compress) return body;
    response.set_header("Content-Encoding", "gzip");
    return ToText(Utils::Gzip().Compress(ToBytes(body)));
}

}  // namespace

const std::map<std::string, Mode>& ModesByName() {
    static const std::map<std::string, Mode> modes{{"ok", Mode::Ok},
                                                   {"fail", Mode::Fail},
                                                   {"garbage", Mode::Garbage},
                                                   {"stall", Mode::Stall},
                                                   {"redirect", Mode::Redirect},
                                                   {"compress", Mode::Compress},
                                                   {"cut", Mode::Cut},
                                                   {"pending", Mode::Pending},
                                                   {"timeless", Mode::Timeless},
                                                   {"bomb", Mode::Bomb},
                                                   {"encoded-bomb", Mode::EncodedBomb},
                                                   {"endless", Mode::Endless},
                                                   {"headers", Mode::Headers}};
    return modes;
}

Server::Server(std::uint16_t port, bool selfSigned, std::string host)
    : http(selfSigned ? SelfSignedServer() : std::make_unique<httplib::Server>()), ownHost(std::move(host)) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    http->Get(".*", handle).Post(".*", handle);
    http->new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };

    // A connection that stayed open would hold a thread, and hold up the server's end.
    http->set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_tcp_nodelay(true);

    const int bound = port == 0 ? http->bind_to_any_port(ownHost) : http->bind_to_port(ownHost, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("the account server cannot listen on {}:{}", ownHost, port));
    accounts.OwnAddress = {ownHost, static_cast<std::uint16_t>(bound)};

    // Stopping has no effect until it runs.
    listener = std::thread([this] { http->listen_after_bind(); });
    while (!http->is_running()) std::this_thread::yield();
}

Server::~Server() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    *stoppingFlag = true;
    changed.notify_all();
    http->stop();
    listener.join();
}

void Server::SetBehaviour(Behaviour newBehaviour) {
    const std::lock_guard lock(mutex);
    behaviour = newBehaviour;
}

void Server::SetClock(const Clock& now) {
    const std::lock_guard lock(mutex);
    toldClock = now;
    if (!releaseTimes.empty()) changed.notify_all();
}

bool Server::IsHolding(int clientPort) {
    const std::lock_guard lock(mutex);
    return releaseTimes.contains(clientPort) && Now().ElapsedSeconds < releaseTimes[clientPort];
}

std::vector<std::string> Server::Requests() {
    const std::lock_guard lock(mutex);
    return requests;
}

Heard Server::LastRequest() {
    const std::lock_guard lock(mutex);
    return lastRequest;
}

void Server::Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back(Describe(request));
    lastRequest = {request.method, request.target, request.get_header_value("Content-Type"),
                   request.get_header_value("Accept-Encoding"), request.body};
    const auto [mode, amount, location, host] = behaviour;
    const int hops = ParseNumber<int>(request.get_param_value("hops")).value_or(0);

    if (mode == Mode::Stall) Hold(lock, request.remote_port, std::min(amount, LongestStall));
    if (mode == Mode::Bomb && request.path == RpcPath) {
        const std::uint32_t marker = Net::Http::AsyncRpcHttpAgent::Compress_Flag;
        response.set_content(
            std::string(reinterpret_cast<const char*>(&marker), sizeof marker) + GzipOfZeros(BombBytes(amount)),
            "application/octet-stream");
    } else if (mode == Mode::EncodedBomb && request.path == RpcPath) {
        response.set_header("Content-Encoding", "gzip");
        response.set_content(GzipOfZeros(BombBytes(amount)), "application/octet-stream");
    } else if (mode == Mode::Endless) {
        const auto stopping = stoppingFlag;
        response.set_chunked_content_provider("application/octet-stream",
                                              [stopping](std::size_t, httplib::DataSink& sink) {
                                                  const std::string chunk(std::size_t{64} << 10, 'x');
                                                  while (!*stopping)
                                                      if (!sink.write(chunk.data(), chunk.size())) return false;
                                                  return false;
                                              });
    } else if (mode == Mode::Fail) {
        response.status = InternalError;
    } else if (mode == Mode::Redirect && !location.empty()) {
        response.set_redirect(location, PermanentRedirect);
    } else if (mode == Mode::Redirect && hops < amount) {
        response.set_redirect(fmt::format("http://{}:{}{}?hops={}", ownHost, Port(), request.path, hops + 1),
                              PermanentRedirect);
    } else if (const auto body = Answer(request, mode, host)) {
        if (mode == Mode::Headers) {
            for (int line = 0; line < FillerHeaderLines; ++line)
                response.set_header(fmt::format("X-Filler-{}", line), std::string(FillerHeaderLength, 'h'));
        }
        const std::size_t length = mode == Mode::Cut ? static_cast<std::size_t>(amount) : body->size();
        const std::string content = body->substr(0, length);
        response.set_content(request.path == RpcPath ? content : ContentAs(content, mode, response),
                             "application/octet-stream");
    } else {
        response.status = NotFound;
    }
}

void Server::Hold(std::unique_lock<std::mutex>& lock, int clientPort, double seconds) {
    const double releaseTime = releaseTimes[clientPort] = Now().ElapsedSeconds + seconds;
    while (!isStopping && Now().ElapsedSeconds < releaseTime) changed.wait_for(lock, ClockCheckInterval);
    releaseTimes.erase(clientPort);
}

std::optional<std::string> Server::Answer(const httplib::Request& request, Mode mode, const std::string& host) {
    accounts.Now = Now();
    accounts.OwnAddress.ip = host.empty() ? ownHost : host;
    accounts.KeepsPending = mode == Mode::Pending;
    accounts.IsTimeless = mode == Mode::Timeless;
    if (mode == Mode::Garbage) return Nonsense;
    if (request.path == "/addr") return accounts.OwnAddress.ToString();
    if (request.path == "/timestamp") return std::to_string(accounts.Now.UnixSeconds);
    if (request.path != RpcPath) return std::nullopt;

    const auto packet = accounts.Answer(ToBytes(request.body));
    if (!packet) return std::nullopt;
    return ToText(mode == Mode::Compress ? Compressed(*packet) : *packet);
}

Clock Server::Now() const {
    if (toldClock) return *toldClock;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return {elapsed.count(), std::time(nullptr)};
}

}  // namespace AccountServer
