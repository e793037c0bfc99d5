// Simple HTTP requests with callbacks, for channels that need them. Either callback may be empty. The executor waits
// for the answer, so none is given once it has gone.
#pragma once

#include <functional>
#include <variant>

#include "common/bytes.h"
#include "engine/scene/component.h"

namespace Yrm::HttpUtil {

using Value = std::variant<std::string, std::int64_t, double, Quorvane::Bytes>;
using Parameters = std::vector<std::pair<std::string, Value>>;
using TextParameters = std::vector<std::pair<std::string, std::string>>;
using Executor = Engine::Handle<Engine::Component>;
using OnText = std::function<void(const std::string&)>;
using OnBytes = std::function<void(const Quorvane::Bytes&)>;

// "a=1&b=x". Nothing is escaped: that is the caller's business.
std::string GetParams(const Parameters& parameters);

void SendGet(const std::string& url, const Parameters& parameters, Executor executor, OnText onComplete,
             OnText onError);
void SendPut(const std::string& url, Quorvane::Bytes bytes, Executor executor, OnText onComplete, OnText onError);

// These two send the parameters as a form.
void SendPost(const std::string& url, const Parameters& parameters, Executor executor, OnText onComplete,
              OnText onError);
void SendPost(const std::string& url, const TextParameters& parameters, Executor executor, OnBytes onComplete,
              OnText onError);

// Posts a form that is already encoded. It blocks until the answer is there, and throws on any failure.
void SendPost(const std::string& url, Quorvane::Bytes data, const OnText& onComplete);

}  // namespace Yrm::HttpUtil
