/*
 * Derives the countdown from a start time instead of accumulating ticks, with finished and open as
 * flags that each change once.
 */
#include "platform/ads/AdSession.h"

#include <algorithm>

namespace platform {

double AdSession::Remaining(double now) const {
    if (_finished) return 0;
    return std::max(0.0, _duration - (now - _startedAt));
}

bool AdSession::Advance(double now) {
    // A closed session can no longer finish, so closing early earns nothing.
    if (!_open || _finished || Remaining(now) > 0) return false;
    _finished = true;
    return true;
}

void AdSession::Close() {
    if (!_open) return;
    _open = false;
    // Moved to a local first, since the callback may release the last reference to this session;
    // no member is touched after it.
    auto onClose = std::move(_onClose);
    if (onClose) onClose();
}

}  // namespace platform
