#pragma once
// A stand-in for the game service on 127.0.0.1: it answers the game's endpoints with plausible
// replies, and a test (or a player running it locally) can replace any path's reply with a
// chosen one or a fault: an error status, garbage, a slow answer, or no answer at all.
// It serves on its own threads; every method may be called from any thread.
//
// It runs for hours beside a game, so what it keeps is bounded: request bodies above a limit are
// refused with 413, the record of requests keeps only the latest ones (counts stay exact), and a
// connection that sends nothing is closed after an idle time-out instead of holding a worker.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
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

struct LoopbackLimits {
    std::size_t maxBodyBytes = 1024 * 1024;           // a larger request body is answered 413
    std::size_t maxRecordedRequests = 1024;           // the oldest records go first
    std::size_t maxRecordedBytes = 16 * 1024 * 1024;  // bodies kept in the record, all together
    int idleTimeoutSeconds = 2;                       // a silent or stalled peer is disconnected
    int workers = 64;                                 // connections served at once
};

class LoopbackService {
public:
    using Handler = std::function<Reply(const RecordedRequest&)>;
    static constexpr std::size_t MaxCountedPaths = 4096;
    static constexpr int ListenBacklog = 128;

    explicit LoopbackService(LoopbackLimits limits = {});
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

    // The latest requests, oldest first, within the limits of the record.
    std::vector<RecordedRequest> Requests() const;
    // Every request to the path since the service was made, also those the record has let go
    // (for the first MaxCountedPaths paths seen; a peer that walks endless paths stays bounded).
    std::size_t RequestCount(const std::string& path) const;

private:
    Reply Answer(const RecordedRequest& request);
    Reply BuiltIn(const RecordedRequest& request) const;
    void Deliver(const Reply& reply);
    void Record(const RecordedRequest& request);

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    std::string _host;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::map<std::string, Handler> _handlers;
    LoopbackLimits _limits;
    std::deque<RecordedRequest> _requests;
    std::size_t _recordedBytes = 0;
    std::map<std::string, std::size_t> _counts;
    std::optional<std::int64_t> _serverTime;
};

}  // namespace loopback
