#pragma once
// A stand-in for the game service on 127.0.0.1: it answers the game's endpoints with plausible
// replies, and a test (or a player running it locally) can replace any path's reply with a
// chosen one or a fault: an error status, garbage, a slow answer, or no answer at all.
// It serves on its own threads; every method may be called from any thread.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace loopback {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json;charset=utf-8";
    double delaySeconds = 0;  // real seconds before the answer
    bool hang = false;        // holds the request without answering until Stop()
    std::vector<std::pair<std::string, std::string>> headers;  // extra reply headers

    static Reply Json(std::string body, int status = 200);
    static Reply Garbage();
    static Reply NoAnswer();
    Reply Slow(double seconds) const;
};

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string body;
    std::multimap<std::string, std::string> headers;  // names as sent

    // The value of a header, compared without case; empty when absent.
    std::string Header(const std::string& name) const;
    std::size_t HeaderCount(const std::string& name) const;
};

class LoopbackService {
public:
    using Handler = std::function<Reply(const RecordedRequest&)>;

    LoopbackService();
    ~LoopbackService();
    LoopbackService(const LoopbackService&) = delete;
    LoopbackService& operator=(const LoopbackService&) = delete;

    // Listens on the host and port (0: any free port) and serves on a background thread.
    bool Start(int port = 0, const std::string& host = "127.0.0.1");
    void Stop();
    int Port() const { return _port; }
    // "http://127.0.0.1:<port>", the value for the game-service address setting.
    std::string BaseUrl() const;

    // Replaces the reply of one path (any method); a handler sees each request first.
    void SetReply(const std::string& path, Reply reply);
    void SetHandler(const std::string& path, Handler handler);
    // Gives a path back to its built-in reply.
    void ClearReply(const std::string& path);
    // The time the built-in "/common/time" reply gives; the host's clock when unset.
    void SetServerTime(std::optional<std::int64_t> unixSeconds);

    std::vector<RecordedRequest> Requests() const;
    std::size_t RequestCount(const std::string& path) const;

private:
    Reply Answer(const RecordedRequest& request);
    Reply BuiltIn(const RecordedRequest& request) const;
    void Deliver(const Reply& reply);

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    std::string _host;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::map<std::string, Handler> _handlers;
    std::vector<RecordedRequest> _requests;
    std::optional<std::int64_t> _serverTime;
};

}  // namespace loopback
