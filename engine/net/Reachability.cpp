#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Engine.h"

namespace engine {

namespace {
struct FakeReachability {
    std::optional<NetworkReachability> status;
};

bool HasNetworkInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* it = list; it && !found; it = it->ifa_next) {
        const unsigned flags = it->ifa_flags;
        found = it->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}
}  // namespace

NetworkReachability Reachability::Current() {
    if (auto* fake = Engine::CurrentScoped<FakeReachability>(); fake && fake->status) return *fake->status;
    return HasNetworkInterface() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                 : NetworkReachability::NotReachable;
}

void Reachability::SetFake(std::optional<NetworkReachability> status) {
    if (auto* fake = Engine::CurrentScoped<FakeReachability>()) fake->status = status;
}

}  // namespace engine
