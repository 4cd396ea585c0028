/*
 * Holds one HTTP request from setup to result. Send hands it to the engine's NetCore, which fills
 * in the response and calls Finish; Abort and the destructor end it early. A request can be sent
 * only once.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/net/detail/NetPump.h"

namespace engine {

WebRequest::WebRequest(std::string method, std::string url)
    : _method(std::move(method)), _url(std::move(url)) {}

WebRequest::~WebRequest() {
    if (_core) _core->Remove(*this);
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_unique<WebRequest>("GET", std::move(url));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    auto request = std::make_unique<WebRequest>("POST", std::move(url));
    request->SetBody(std::move(body));
    return request;
}

std::unique_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
    auto request = std::make_unique<WebRequest>("PUT", std::move(url));
    request->SetBody(std::move(body));
    return request;
}

// Names are compared without regard to case, so setting "accept" after "Accept" replaces the value
// and keeps the first spelling.
void WebRequest::SetHeader(const std::string& name, const std::string& value) {
    auto same = [&](const auto& header) {
        return std::equal(header.first.begin(), header.first.end(), name.begin(), name.end(),
                          [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    };
    auto it = std::find_if(_headers.begin(), _headers.end(), same);
    if (it != _headers.end())
        it->second = value;
    else
        _headers.emplace_back(name, value);
}

void WebRequest::Send() {
    if (_sent) return;
    // Set before the engine check, so a send that fails for lack of an engine cannot be repeated
    // either.
    _sent = true;
    NetPump* pump = NetPump::Current();
    if (!pump) {
        Finish(WebResult::ConnectionError, "No engine is running");
        return;
    }
    Engine* engine = Engine::Current();
    _core = pump->Core();
    _core->Add(*this, engine->RealtimeSinceStartup(), engine->TimeData().frameCount);
}

void WebRequest::Abort() {
    if (!_core || IsDone()) return;
    Finish(WebResult::ConnectionError, "Request aborted");
}

// Detaches from the core before storing the result, so the transfer is already freed by then. The
// error is taken by value, so callers may pass the request's own text.
void WebRequest::Finish(WebResult result, std::string error) {
    if (_core) {
        auto core = std::move(_core);
        core->Remove(*this);
    }
    _result = result;
    _error = std::move(error);
}

}  // namespace engine
