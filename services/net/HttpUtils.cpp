/*
 * Sends a POST or GET without blocking and reports the outcome through one callback. Both entry
 * points set the limits before Run takes over the request, sends it and waits for it to finish.
 */
#include "services/net/HttpUtils.h"

#include "engine/async/Awaiters.h"
#include "engine/net/WebRequest.h"
#include "services/net/ReplyLimits.h"

namespace orvik {

void HttpUtils::Post(const std::string& url, std::optional<std::string> data, ActionResult actionResult) {
    // An absent or empty text becomes an empty JSON object, so the body is valid JSON.
    std::string body = data && !data->empty() ? std::move(*data) : std::string("{}");
    auto request = engine::WebRequest::Post(url, std::move(body));
    request->SetTimeout(TimeoutSeconds);
    request->SetMaxResponseBytes(MaxReplyBytes);
    request->SetHeader("content-type", "application/json;charset=utf-8");
    StartRoutine(Run(std::move(request), std::move(actionResult)));
}

void HttpUtils::Get(const std::string& url, ActionResult actionResult) {
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(TimeoutSeconds);
    request->SetMaxResponseBytes(MaxReplyBytes);
    StartRoutine(Run(std::move(request), std::move(actionResult)));
}

// The parameters are taken by value, so the coroutine frame owns request and callback during the
// wait.
engine::Routine HttpUtils::Run(std::unique_ptr<engine::WebRequest> request, ActionResult actionResult) {
    engine::WebRequest* r = request.get();
    r->Send();
    co_await engine::WaitUntil([r] { return r->IsDone(); });
    // The request is released with this frame, after the callback, also when it throws.
    if (actionResult) actionResult(r->Succeeded(), r->Succeeded() ? r->Text() : r->Error());
}

}  // namespace orvik
