#pragma once
// Now in unix seconds by the server clock, or by the device clock while no server clock runs.
#include <cstdint>
#include <functional>

namespace features {

using TimeSource = std::function<std::int64_t()>;

std::int64_t ServerNow();

}  // namespace features
