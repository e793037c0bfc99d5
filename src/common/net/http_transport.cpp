#include "common/net/http_transport.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <list>

#include "common/text.h"
#include "engine/device/device.h"
#include "engine/device/time.h"
#include "engine/process_state.h"

namespace Quorvane::Net::Http {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int WaitSliceMilliseconds = 2;

// Whether a test holds the exchange from that local port, which is then not worth waiting for.
bool IsHeld(int localPort);

std::size_t AppendBody(char* data, std::size_t, std::size_t size, void* response);
std::size_t AppendHeader(char* data, std::size_t, std::size_t size, void* target);

// One exchange, which belongs to the multi handle for as long as it lives.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request)
        : multi(multi),
          timeOut(request.TimeOutMilliseconds),
          deadline(Engine::Time::RealNow() + timeOut.count() / 1e3) {
        curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_PROXY, request.Proxy.c_str());
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for the name resolver
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, AppendHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxBodyBytes));

        // A header without a value keeps libcurl from adding its own.
        for (const char* unwanted : {"Accept:", "Expect:"}) headers = curl_slist_append(headers, unwanted);
        if (request.Body) {
            headers = curl_slist_append(headers, ("Content-Type: " + request.ContentType).c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, ToText(*request.Body).data());
        }
        if (!request.Method.empty()) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_multi_add_handle(multi, easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    Engine::Task<HttpResponse> Task() const { return completion.GetTask(); }
    bool Is(const CURL* handle) const { return handle == easy; }
    bool HasEnded() const { return outcome.has_value(); }
    void End(CURLcode code) { outcome = code; }

    void CheckDeadline(SteadyClock::duration waited) {
        if (!outcome && (Engine::Time::RealNow() >= deadline || waited >= timeOut)) End(CURLE_OPERATION_TIMEDOUT);
    }

    bool IsWorthWaitingFor() const { return !outcome && !IsHeld(Info(CURLINFO_LOCAL_PORT)); }

    // Each returns false once the reply has passed its limit, which stops the transfer.
    bool TakeBody(std::string_view data) {
        Bytes& body = response.Body;
        if (data.size() > MaxBodyBytes - body.size()) return Refuse(fmt::format("a body above {} bytes", MaxBodyBytes));
        body.insert(body.end(), data.begin(), data.end());
        return true;
    }

    bool TakeHeader(std::string_view data) {
        constexpr std::string_view LocationName = "location:";
        headerBytes += data.size();
        if (headerBytes > MaxHeaderBytes) return Refuse(fmt::format("headers above {} bytes", MaxHeaderBytes));
        const std::string_view line = Trim(data);
        if (line.starts_with("HTTP/")) {
            const auto afterStatus = line.find(' ', line.find(' ') + 1);
            response.Reason = afterStatus == line.npos ? "" : line.substr(afterStatus + 1);
        } else if (!line.empty()) {
            response.Headers.append(line).append("\n");
            if (ToLower(line).starts_with(LocationName)) response.Location = Trim(line.substr(LocationName.size()));
        }
        return true;
    }

    void Deliver() {
        if (refusal) {
            completion.TrySetException(std::make_exception_ptr(TransportError("the reply was cut off at " + *refusal)));
        } else if (outcome == CURLE_OK) {
            response.Status = Info(CURLINFO_RESPONSE_CODE);
            completion.TrySetResult(std::move(response));
        } else if (outcome == CURLE_OPERATION_TIMEDOUT) {
            completion.TrySetException(std::make_exception_ptr(TimeOutError()));
        } else {
            completion.TrySetException(std::make_exception_ptr(TransportError(curl_easy_strerror(*outcome))));
        }
    }

private:
    bool Refuse(std::string what) {
        refusal = std::move(what);
        response = {};
        return false;
    }

    int Info(CURLINFO what) const {
        long value = 0;
        curl_easy_getinfo(easy, what, &value);
        return static_cast<int>(value);
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::chrono::milliseconds timeOut;
    double deadline;
    HttpResponse response;
    std::size_t headerBytes = 0;
    std::optional<std::string> refusal;  // the limit that the reply passed
    std::optional<CURLcode> outcome;
    Engine::Completion<HttpResponse> completion;
};

std::size_t AppendBody(char* data, std::size_t, std::size_t size, void* transfer) {
    return static_cast<Transfer*>(transfer)->TakeBody({data, size}) ? size : 0;
}

std::size_t AppendHeader(char* data, std::size_t, std::size_t size, void* transfer) {
    return static_cast<Transfer*>(transfer)->TakeHeader({data, size}) ? size : 0;
}

class Transport {
public:
    Transport() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
    }

    void FollowFrames() {
        Engine::Tasks::Polled().Add([this](bool waitForWork) { Poll(waitForWork); });
    }

    // Quitting drops what is in flight. The engine forgets who hears of it once it has quit, and it may start again
    // in the same process.
    void HearQuitting() {
        if (hearsQuitting) return;
        Engine::Application::Quitting().Add([this] {
            transfers.clear();
            hearsQuitting = false;
        });
        hearsQuitting = true;
    }

    Engine::Task<HttpResponse> Send(const HttpRequest& request) {
        return transfers.emplace_back(multi.get(), request).Task();
    }

    HttpResponse SendAndWait(const HttpRequest& request) {
        const Engine::Task<HttpResponse> exchange = Send(request);
        while (!exchange.IsDone()) Poll(true);
        return exchange.Result();
    }

private:
    void Poll(bool waitForWork) {
        if (transfers.empty()) return;
        const auto began = SteadyClock::now();
        Perform({});
        while (waitForWork && std::ranges::any_of(transfers, &Transfer::IsWorthWaitingFor)) {
            curl_multi_poll(multi.get(), nullptr, 0, WaitSliceMilliseconds, nullptr);
            Perform(SteadyClock::now() - began);
        }

        // Taken out first, since whoever is told may send again.
        std::list<Transfer> ended;
        for (auto next = transfers.begin(); next != transfers.end();) {
            if (const auto transfer = next++; transfer->HasEnded()) ended.splice(ended.end(), transfers, transfer);
        }
        for (Transfer& transfer : ended) transfer.Deliver();
    }

    void Perform(SteadyClock::duration waited) {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            for (Transfer& transfer : transfers) {
                if (message->msg == CURLMSG_DONE && transfer.Is(message->easy_handle))
                    transfer.End(message->data.result);
            }
        }
        for (Transfer& transfer : transfers) transfer.CheckDeadline(waited);
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{nullptr, curl_multi_cleanup};
    std::list<Transfer> transfers;  // in the order begun
    bool hearsQuitting = false;
};

struct State {
    std::function<bool(int)> HeldTest;
    // Made by the first request, and then followed on every frame.
    std::optional<Transport> Made;
};

State state;
const Engine::ProcessState::Resets resets([] { state = {}; });

bool IsHeld(int localPort) {
    return state.HeldTest && state.HeldTest(localPort);
}

}  // namespace

Engine::Task<HttpResponse> HttpTransport::Send(const HttpRequest& request) {
    if (!state.Made) state.Made.emplace().FollowFrames();
    state.Made->HearQuitting();
    return state.Made->Send(request);
}

HttpResponse HttpTransport::SendAndWait(const HttpRequest& request) {
    return Transport().SendAndWait(request);
}

void HttpTransport::SetHeldTest(std::function<bool(int localPort)> isHeld) {
    state.HeldTest = std::move(isHeld);
}

}  // namespace Quorvane::Net::Http
