#pragma once
// Clears a container once a span of scaled time has passed. The pending clear is a member of the
// container itself, so clearing or disposing the container first cancels it.
#include "engine/rx/CompositeDisposable.h"

namespace quillon {

class CompositeDisposableExtension {
public:
    static void ClearWithDelay(engine::CompositeDisposable& container, double clearDelaySeconds);
};

}  // namespace quillon
