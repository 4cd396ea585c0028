#pragma once
// The store as the game names it. It is XPrefstore itself, not a copy of it: one road to the
// engine's store, the same ten operations under the same names, the same trace.
#include "services/storage/XPrefstore.h"

namespace orvik {

using Prefstore = XPrefstore;

}  // namespace orvik
