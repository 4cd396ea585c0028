#pragma once
// One HTTP request on the engine's frame loop. Send() hands it to the engine's transfer pump
// (NetPump.h), which drives every transfer once per frame on the main thread; the result is set
// in a later frame than the Send() call, never inside it. Destroying a request in flight aborts it.
//
// Time-outs are measured on the engine's clock (real time on a running game, the manual clock in
// tests), so a slow peer is answered exactly once, when the time-out has passed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct NetCore;
}

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class WebRequest {
public:
    WebRequest(std::string method, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::unique_ptr<WebRequest> Get(std::string url);
    static std::unique_ptr<WebRequest> Post(std::string url, std::string body);
    static std::unique_ptr<WebRequest> Put(std::string url, std::string body);

    // Raw bytes sent as the body.
    void SetBody(std::string bytes) { _body = std::move(bytes); }
    // Headers are sent in the order they were set; setting a name again replaces its value.
    void SetHeader(const std::string& name, const std::string& value);
    // Seconds of the engine's clock after Send(); 0 means no time-out.
    void SetTimeout(double seconds) { _timeoutSeconds = seconds; }
    // A reply body larger than this fails the request; 0 means no limit.
    void SetMaxResponseBytes(std::size_t bytes) { _maxResponseBytes = bytes; }

    // Starts the transfer. Only http and https are spoken; TLS peers are verified.
    void Send();
    // Stops a transfer in flight; it then reads as a connection error "Request aborted".
    void Abort();

    const std::string& Method() const { return _method; }
    const std::string& Url() const { return _url; }
    const std::string& Body() const { return _body; }
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return _headers; }

    bool IsSent() const { return _sent; }
    bool IsDone() const { return _result != WebResult::InProgress; }
    WebResult Result() const { return _result; }
    // Reached, transferred, and answered below HTTP 400.
    bool Succeeded() const { return _result == WebResult::Success; }
    long ResponseCode() const { return _responseCode; }
    // The reply body; kept for error statuses too, so callers can choose not to hand it on.
    const std::string& Text() const { return _response; }
    // Empty on success; the transport's reason otherwise.
    const std::string& Error() const { return _error; }

private:
    friend struct detail::NetCore;
    void Finish(WebResult result, std::string error);

    std::string _method;
    std::string _url;
    std::string _body;
    std::vector<std::pair<std::string, std::string>> _headers;
    double _timeoutSeconds = 0;
    std::size_t _maxResponseBytes = 0;

    bool _sent = false;
    WebResult _result = WebResult::InProgress;
    long _responseCode = 0;
    std::string _response;
    std::string _error;

    // Transfer state, owned by the pump while the request is in flight.
    std::shared_ptr<detail::NetCore> _core;
    void* _easy = nullptr;
    void* _headerList = nullptr;
    double _sentAt = 0;
    std::int64_t _sentFrame = 0;
    bool _tooLarge = false;
    std::string _setupError;
    char _errorBuffer[256] = {};
};

}  // namespace engine
