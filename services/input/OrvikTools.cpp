#include "services/input/OrvikTools.h"

namespace orvik {

void OrvikTools::Vibrate(std::int32_t /*type*/, std::int32_t /*repeat*/) {}

}  // namespace orvik
