#pragma once
// AddTo(disposable, container, more...): the engine's form, null handle rejected as "disposable".
#include "engine/rx/AddTo.h"

namespace quillon {

using engine::AddTo;

}  // namespace quillon
