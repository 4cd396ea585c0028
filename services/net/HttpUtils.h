#pragma once
// The one JSON-over-HTTP client of the game service. Each call sends one request and answers
// once, in a later frame on the main thread: true with the reply body, or false with the
// transport's error text (an HTTP error status included; its body is not handed on). A reply
// larger than MaxReplyBytes (ReplyLimits.h) fails with "Response too large".
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "services/core/ServiceSingleton.h"

namespace engine {
class WebRequest;
}

namespace orvik {

class HttpUtils : public ServiceSingleton<HttpUtils> {
public:
    static constexpr const char* ObjectName = "HttpUtils";
    static constexpr double TimeoutSeconds = 30;
    using ActionResult = std::function<void(bool, const std::string&)>;

    // POSTs the JSON text (none or empty: "{}") to the full URL; a null callback drops the answer.
    void Post(const std::string& url, std::optional<std::string> data, ActionResult actionResult);
    void Get(const std::string& url, ActionResult actionResult);

private:
    static engine::Routine Run(std::unique_ptr<engine::WebRequest> request, ActionResult actionResult);
};

}  // namespace orvik
