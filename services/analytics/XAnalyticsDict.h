#pragma once
// Analytics dictionaries keep their insertion order; values are JSON scalars.
#include <nlohmann/json.hpp>

namespace orvik {
using XDict = nlohmann::ordered_json;
}
