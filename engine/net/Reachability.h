#pragma once
// Whether the device can reach a network, as the game asks it. On the desktop it looks for a
// network interface that is up and not the loopback, at most once a second (the answer is kept
// in between); tests fake the answer for their engine.
#include <optional>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
public:
    static NetworkReachability Current();
    // Replaces the device's answer for the running engine; nullopt gives it back.
    static void SetFake(std::optional<NetworkReachability> status);
};

}  // namespace engine
