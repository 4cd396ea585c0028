/*
 * Answers from three sources in turn: a fake set for the engine, a recent cached answer, or a new
 * look at the network interfaces. The fake and the cache belong to the running engine.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>

#include "engine/core/Engine.h"

namespace engine {

namespace {
struct FakeReachability {
    std::optional<NetworkReachability> status;
};

// Listing the interfaces is a round of system calls, and callers ask every frame: the answer is
// kept for a second of real time.
constexpr std::chrono::milliseconds kRecheckAfter{1000};

struct InterfaceAnswer {
    bool known = false;
    bool up = false;
    std::chrono::steady_clock::time_point checked;
};

bool HasNetworkInterface() {
    ifaddrs* list = nullptr;
    // A failed listing counts as no network.
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* it = list; it && !found; it = it->ifa_next) {
        const unsigned flags = it->ifa_flags;
        // An entry can come without an address, so that is checked too.
        found = it->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}
}  // namespace

NetworkReachability Reachability::Current() {
    if (auto* fake = Engine::CurrentScoped<FakeReachability>(); fake && fake->status) return *fake->status;
    const auto now = std::chrono::steady_clock::now();
    // Without an engine this empty answer stands in for the cache, so each call lists the
    // interfaces again.
    InterfaceAnswer local;
    InterfaceAnswer* answer = Engine::CurrentScoped<InterfaceAnswer>();
    if (!answer) answer = &local;
    // An answer 400 ms old is reused; at 1000 ms it is renewed.
    if (!answer->known || now - answer->checked >= kRecheckAfter) {
        answer->up = HasNetworkInterface();
        answer->known = true;
        answer->checked = now;
    }
    return answer->up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

// Does nothing without an engine. The cached answer is left alone, so it can reappear once the
// fake is withdrawn.
void Reachability::SetFake(std::optional<NetworkReachability> status) {
    if (auto* fake = Engine::CurrentScoped<FakeReachability>()) fake->status = status;
}

}  // namespace engine
