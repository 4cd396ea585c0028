#pragma once
// Whether the device can reach a network, published as a reactive value and re-read every frame
// while the manager is enabled.
#include <cstdint>

#include "engine/rx/ReactiveProperty.h"
#include "framework/core/managers/Manager.h"

namespace quillon {

class MNetwork : public Manager<MNetwork> {
public:
    enum class InternetStatus : std::int32_t { Reachable = 0, NotReachable = 1 };

    engine::ReactiveProperty<InternetStatus> Status{InternetStatus::Reachable};

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    static InternetStatus GetStatus();
};

}  // namespace quillon
