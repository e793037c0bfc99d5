// Single HTTP exchanges through libcurl, moved on a little every frame so that none ever blocks one. Certificates are
// validated, gzip bodies are inflated, and no redirect is followed. Main thread only.
#pragma once

#include <optional>
#include <stdexcept>

#include "common/bytes.h"
#include "engine/task/task.h"

namespace Quorvane::Net::Http {

struct HttpRequest {
    std::string Url;
    std::optional<Bytes> Body;  // with one it is a POST, without one a GET
    std::string Method{};       // for any other, such as "PUT"
    std::string ContentType = "application/octet-stream";
    std::string Proxy;  // empty for none
    int TimeOutMilliseconds = 10000;
};

// No reply of the account servers comes near these; a peer that passes one is cut off, and its reply is lost.
inline constexpr std::size_t MaxBodyBytes = std::size_t{1} << 20;  // as delivered, so after any gzip is inflated
inline constexpr std::size_t MaxHeaderBytes = std::size_t{64} << 10;

struct HttpResponse {
    int Status = 0;
    std::string Reason, Headers, Location;
    Bytes Body;

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

// No connection, an unknown name, a refused certificate, a reply that broke off or passed a limit.
struct TransportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TimeOutError : TransportError {
    TimeOutError() : TransportError("the request timed out") {}
};

namespace HttpTransport {

// The time-out runs on the engine's real time.
Engine::Task<HttpResponse> Send(const HttpRequest& request);

// Blocks the caller, and the frame, until the exchange has ended.
HttpResponse SendAndWait(const HttpRequest& request);

// A repeatable run waits for its transfers before each frame. It must not wait for one that its peer holds back until
// the engine's clock has moved on; `isHeld` knows those by the local port of their connection.
void SetHeldTest(std::function<bool(int localPort)> isHeld);

}  // namespace HttpTransport
}  // namespace Quorvane::Net::Http
