#pragma once
// The engine's transfer pump: one libcurl multi handle per engine, driven once per frame from an
// input-phase hook on the main thread. Requests finish there, never inside the call that sent them.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class WebRequest;

namespace detail {

struct NetCore {
    NetCore();
    ~NetCore();
    NetCore(const NetCore&) = delete;
    NetCore& operator=(const NetCore&) = delete;

    void Add(WebRequest& request, double now, std::int64_t frame);
    void Remove(WebRequest& request);
    // Moves every transfer on, then finishes those that ended or ran out of time.
    void Pump(double now, std::int64_t frame);
    std::size_t InFlight() const { return _requests.size(); }

    void* multi = nullptr;
    std::vector<WebRequest*> _requests;

private:
    // Creates the transfer of a request that was sent in an earlier frame; false with the
    // request's setup error set when it cannot be made.
    bool Attach(WebRequest& request);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
};

}  // namespace detail

class NetPump {
public:
    NetPump();
    // The pump of the running engine (made on first use); null when no engine runs.
    static NetPump* Current();
    const std::shared_ptr<detail::NetCore>& Core() const { return _core; }
    std::size_t InFlight() const { return _core->InFlight(); }

private:
    std::shared_ptr<detail::NetCore> _core = std::make_shared<detail::NetCore>();
    Engine::HookHandle _hook;
};

}  // namespace engine
