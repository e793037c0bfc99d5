/*
 * Builds requests and, except for the last SendPost, which blocks, runs each as a routine on the
 * caller's component. Exchange waits for the answer frame by frame, has BodyOf turn an
 * unsuccessful status into an exception, and then calls onComplete or onError. Callbacks that want
 * text are wrapped by AsText, since Exchange deals in bytes. Forms are escaped in FormOf, while
 * the query of a GET goes out as given.
 */
#include "platform/kit/http_util.h"

#include <cctype>

#include "common/net/http_transport.h"

namespace Yrm::HttpUtil {
namespace {

using namespace Engine;
using namespace Quorvane;
using namespace Quorvane::Net::Http;

std::string TextOf(const Value& value) {
    if (const Bytes* bytes = std::get_if<Bytes>(&value)) return ToText(*bytes);
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    if (const double* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
    // The integer is the one alternative left. A new type in Value needs a branch above, or
    // std::get throws here.
    return std::to_string(std::get<std::int64_t>(value));
}

// Escapes byte by byte all but letters and digits: "a b" becomes "a%20b". The bytes are unsigned
// because std::isalnum is undefined for negative values.
std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text)
        encoded += std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    return encoded;
}

// Escapes keys and values before GetParams joins them, so a "&" inside a value becomes "%26" and
// cannot pass for a separator.
Bytes FormOf(const auto& parameters) {
    Parameters encoded;
    for (const auto& [key, value] : parameters)
        encoded.emplace_back(PercentEncoded(key), PercentEncoded(TextOf(value)));
    return ToBytes(GetParams(encoded));
}

HttpRequest RequestTo(const std::string& url) {
    HttpRequest request;
    request.Url = url;
    return request;
}

HttpRequest FormPost(const std::string& url, Bytes form) {
    HttpRequest request = RequestTo(url);
    request.Body = std::move(form);
    request.ContentType = "application/x-www-form-urlencoded";
    return request;
}

Bytes BodyOf(const HttpResponse& response) {
    if (!response.IsSuccess()) throw std::runtime_error(fmt::format("HTTP {} {}", response.Status, response.Reason));
    return response.Body;
}

// The function returned is not empty even when onComplete is, so the check has to be made inside
// it.
OnBytes AsText(OnText onComplete) {
    return [onComplete = std::move(onComplete)](const Bytes& body) {
        if (onComplete) onComplete(ToText(body));
    };
}

// Takes its arguments by value, because the routine goes on after the function that started it has
// returned.
Routine Exchange(HttpRequest request, OnBytes onComplete, OnText onError) {
    const Task<HttpResponse> exchange = HttpTransport::Send(request);
    while (!exchange.IsDone()) co_await NextFrame();

    // Declared outside the try block so that onComplete runs after it: an exception from that
    // callback is not reported as a failed request.
    Bytes body;
    try {
        body = BodyOf(exchange.Result());
    } catch (const std::exception& error) {
        Log::Info("Http Post Error:{}", error.what());
        if (onError) onError(error.what());
        co_return;
    }
    Log::Info("{}{}", request.Body ? "Http Post:" : "Http Get:", ToText(body));
    if (onComplete) onComplete(body);
}

}  // namespace

std::string GetParams(const Parameters& parameters) {
    std::string query;
    for (const auto& [key, value] : parameters) query += fmt::format("{}={}&", key, TextOf(value));
    // Drops the "&" after the last pair. An empty list has none, and pop_back on an empty string
    // is undefined.
    if (!query.empty()) query.pop_back();
    return query;
}

void SendGet(const std::string& url, const Parameters& parameters, Executor executor, OnText onComplete,
             OnText onError) {
    const HttpRequest request = RequestTo(parameters.empty() ? url : url + "?" + GetParams(parameters));
    executor->StartRoutine(Exchange(request, AsText(std::move(onComplete)), std::move(onError)));
}

void SendPut(const std::string& url, Bytes bytes, Executor executor, OnText onComplete, OnText onError) {
    HttpRequest request = RequestTo(url);
    request.Method = "PUT";
    request.Body = std::move(bytes);
    executor->StartRoutine(Exchange(request, AsText(std::move(onComplete)), std::move(onError)));
}

void SendPost(const std::string& url, const Parameters& parameters, Executor executor, OnText onComplete,
              OnText onError) {
    executor->StartRoutine(
        Exchange(FormPost(url, FormOf(parameters)), AsText(std::move(onComplete)), std::move(onError)));
}

void SendPost(const std::string& url, const TextParameters& parameters, Executor executor, OnBytes onComplete,
              OnText onError) {
    executor->StartRoutine(Exchange(FormPost(url, FormOf(parameters)), std::move(onComplete), std::move(onError)));
}

// There is no error callback: a failure leaves as an exception, and onComplete is not called.
void SendPost(const std::string& url, Bytes data, const OnText& onComplete) {
    AsText(onComplete)(BodyOf(HttpTransport::SendAndWait(FormPost(url, std::move(data)))));
}

}  // namespace Yrm::HttpUtil
