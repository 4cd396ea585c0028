/*
 * Answers HTTP requests with replies chosen per path and keeps a bounded record of what was asked.
 * Each request runs on a worker thread: Answer records it, takes the reply from the path's handler
 * or from BuiltIn, and Deliver may hold the thread before the reply is copied into the library's
 * response. One mutex guards the handlers, record, counts, server time and stop flag that the
 * workers share with callers. Start binds the port before its thread begins to accept, and Stop,
 * which the destructor also calls, releases held requests before it joins that thread.
 */
#include "tools/loopback/LoopbackService.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

namespace loopback {

namespace {
bool SameName(const std::string& a, const std::string& b) {
    // With both end iterators given, std::equal refuses names of different length, so a prefix
    // does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}
}  // namespace

Reply Reply::Json(std::string body, int status) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// The status stays 200, so a client gets past the HTTP check and meets the bad body in its parser.
Reply Reply::Garbage() {
    Reply reply;
    reply.body = "<html>\x01\x02 not json";
    reply.contentType = "text/html";
    return reply;
}

Reply Reply::NoAnswer() {
    Reply reply;
    reply.hang = true;
    return reply;
}

// Works on a copy, so one base reply can serve both with and without the delay.
Reply Reply::Slow(double seconds) const {
    Reply reply = *this;
    reply.delaySeconds = seconds;
    return reply;
}

// When several names differ only in case, the first in map order wins. A header sent with an empty
// value also gives an empty string; HeaderCount tells that from an absent one.
std::string RecordedRequest::Header(const std::string& name) const {
    for (auto& [key, value] : headers)
        if (SameName(key, name)) return value;
    return {};
}

std::size_t RecordedRequest::HeaderCount(const std::string& name) const {
    return static_cast<std::size_t>(std::count_if(headers.begin(), headers.end(),
                                                  [&](const auto& h) { return SameName(h.first, name); }));
}

LoopbackService::LoopbackService(LoopbackLimits limits) : _limits(limits) {}

LoopbackService::~LoopbackService() {
    Stop();
}

// Returns false while already serving. After a failed bind or a Stop it may be called again.
bool LoopbackService::Start(int port, const std::string& host) {
    if (_server) return false;
    _server = std::make_unique<httplib::Server>();
    _host = host;
    auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        RecordedRequest request{in.method, in.path, in.body, {}};
        for (auto& [name, value] : in.headers) request.headers.emplace(name, value);
        Reply reply = Answer(request);
        out.status = reply.status;
        for (auto& [name, value] : reply.headers) out.set_header(name, value);
        out.set_content(reply.body, reply.contentType.c_str());
    };
    // One request per connection: a stop never waits for an idle keep-alive client.
    _server->set_keep_alive_max_count(1);
    // A new connection waits for its request under the keep-alive time-out, a started one under
    // the read and write time-outs: all three are the idle time-out (whole seconds, at least 1).
    const std::time_t idle = std::max(1, _limits.idleTimeoutSeconds);
    _server->set_keep_alive_timeout(idle);
    _server->set_read_timeout(idle, 0);
    _server->set_write_timeout(idle, 0);
    _server->set_payload_max_length(_limits.maxBodyBytes);
    const int workers = std::max(1, _limits.workers);
    // A hanging or slow reply keeps its worker for the whole wait. With the default 64 workers, 64
    // hanging requests leave none for the next until Stop.
    _server->new_task_queue = [workers] {
        return new httplib::ThreadPool(static_cast<std::size_t>(workers));
    };
    // Other methods, such as DELETE, have no route here: the library answers them itself and they
    // are not recorded.
    _server->Get(".*", handle);
    _server->Post(".*", handle);
    _server->Put(".*", handle);
    int listening = -1;
    // Setting this callback replaces the library's default options, so they are applied by hand
    // before the socket is noted. It runs during the bind, while the local it refers to still
    // exists.
    _server->set_socket_options([&listening](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = static_cast<int>(socket);
    });
    _port = port == 0 ? _server->bind_to_any_port(host) : (_server->bind_to_port(host, port) ? port : -1);
    // Both ways of binding report failure as a negative port. Dropping the server lets a later
    // Start try again instead of being turned away by the check at the top.
    if (_port <= 0) {
        _server.reset();
        _port = 0;
        return false;
    }
    // The library listens with a queue of 5: a burst of connections would have their handshakes
    // dropped and retried a second or more later. Listening again on Linux only widens the queue.
    if (listening >= 0) ::listen(listening, ListenBacklog);
    {
        // Left true by an earlier Stop, the flag would make hanging and slow replies return at
        // once after a restart.
        std::lock_guard lock(_mutex);
        _stopping = false;
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop that comes before the accept loop runs would be missed and the loop would never end.
    while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// Does nothing when not serving. Handlers, records and counts survive, so they can be read
// afterwards and still apply after another Start.
void LoopbackService::Stop() {
    if (!_server) return;
    {
        // Changing the flag under the mutex keeps a worker from testing it, missing the
        // notification and then going to sleep.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // This has to come before the join: a worker held by a hanging reply would never finish, and
    // the join would wait for it forever.
    _wake.notify_all();
    _server->stop();
    if (_thread.joinable()) _thread.join();
    _server.reset();
    _port = 0;
}

std::string LoopbackService::BaseUrl() const {
    return "http://" + _host + ":" + std::to_string(_port);
}

void LoopbackService::SetReply(const std::string& path, Reply reply) {
    // The lambda owns its copy of the reply and gives each request a fresh one.
    SetHandler(path, [reply](const RecordedRequest&) { return reply; });
}

void LoopbackService::SetHandler(const std::string& path, Handler handler) {
    std::lock_guard lock(_mutex);
    // A request that has already copied the old handler still finishes with it.
    _handlers[path] = std::move(handler);
}

void LoopbackService::ClearReply(const std::string& path) {
    std::lock_guard lock(_mutex);
    _handlers.erase(path);
}

void LoopbackService::SetServerTime(std::optional<std::int64_t> unixSeconds) {
    std::lock_guard lock(_mutex);
    _serverTime = unixSeconds;
}

std::vector<RecordedRequest> LoopbackService::Requests() const {
    std::lock_guard lock(_mutex);
    return {_requests.begin(), _requests.end()};
}

std::size_t LoopbackService::RequestCount(const std::string& path) const {
    std::lock_guard lock(_mutex);
    auto it = _counts.find(path);
    return it != _counts.end() ? it->second : 0;
}

// Called with the lock held.
void LoopbackService::Record(const RecordedRequest& request) {
    // Once the table is full, known paths go on counting, and the count() test keeps operator[]
    // from adding a new one.
    if (_counts.size() < MaxCountedPaths || _counts.count(request.path)) ++_counts[request.path];
    _requests.push_back(request);
    _recordedBytes += request.body.size();
    // Drops the oldest until both limits hold. At the default 16 MiB, a seventeenth body of 1 MiB
    // pushes out the first. A body larger than the whole byte limit removes even its own record.
    // Headers are not counted in the bytes.
    while (!_requests.empty() &&
           (_requests.size() > _limits.maxRecordedRequests || _recordedBytes > _limits.maxRecordedBytes)) {
        _recordedBytes -= _requests.front().body.size();
        _requests.pop_front();
    }
}

// Recording comes first, so a request that hangs already shows in Requests(). The handler is
// copied out and run without the lock, so it may call SetReply or Requests on this service without
// deadlock, and a slow one does not block other requests.
Reply LoopbackService::Answer(const RecordedRequest& request) {
    Handler handler;
    {
        std::lock_guard lock(_mutex);
        Record(request);
        auto it = _handlers.find(request.path);
        if (it != _handlers.end()) handler = it->second;
    }
    Reply reply = handler ? handler(request) : BuiltIn(request);
    Deliver(reply);
    return reply;
}

// Holds the serving thread for a slow or missing answer; Stop() releases it.
void LoopbackService::Deliver(const Reply& reply) {
    // Waiting lets go of the mutex, so other workers carry on meanwhile. The predicate covers
    // spurious wake-ups and a stop that came before the wait.
    std::unique_lock lock(_mutex);
    if (reply.hang)
        _wake.wait(lock, [this] { return _stopping; });
    else if (reply.delaySeconds > 0)
        _wake.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return _stopping; });
}

Reply LoopbackService::BuiltIn(const RecordedRequest& request) const {
    if (request.path == "/common/time") {
        std::int64_t now;
        {
            std::lock_guard lock(_mutex);
            now = _serverTime.value_or(std::chrono::duration_cast<std::chrono::seconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count());
        }
        return Reply::Json(nlohmann::json{{"ok", "1"}, {"data", ""}, {"time", now}}.dump());
    }
    if (request.path == "/common/ggc") return Reply::Json(R"({"status":1,"data":{"cf":{"rv":0},"vs":""}})");
    if (request.path == "/analysis/event") return Reply::Json(R"({"status":1,"data":null})");
    if (request.path == "/rank/getlocation")
        return Reply::Json(
            R"({"status":1,"data":{"userid":"","name":"","avatar":"","province":"北京","city":""}})");
    // An unknown path fails with 404, yet its body is still JSON with status 0.
    return Reply::Json(R"({"status":0,"data":null})", 404);
}

}  // namespace loopback
