/*
 * Runs child tweens and callbacks from one timeline, being itself a tween whose progress is the
 * position on it. Building adds items with start times and stretches the duration to cover them.
 * While playing, each update turns raw progress into a time and moves every live child to its own
 * local time.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

void Sequence::Extend(float end) {
    if (end > _duration) _duration = end;
}

void Sequence::Place(float start, const TweenPtr& tween) {
    if (!tween) throw std::invalid_argument("Sequence: null tween");
    if (tween->_nested) throw std::invalid_argument("Sequence: the tween belongs to a sequence already");
    // From here on the sequence drives the tween, and the check above keeps a second one from
    // taking it.
    tween->_nested = true;
    // An endless child would make the sequence endless; it plays one loop here.
    if (tween->_loops < 0) tween->_loops = 1;
    _items.push_back({start, tween, nullptr});
    Extend(start + tween->TotalDuration());
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    // Must be noted before placing, which moves the duration on to the new tween's end.
    _lastStart = _duration;
    Place(_duration, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Place(_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenPtr& tween) {
    Place(std::max(0.0f, atTime), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    _lastStart = _duration;
    Extend(_duration + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(_duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    _items.push_back({std::max(0.0f, atTime), nullptr, std::move(callback)});
    Extend(atTime);
    return *this;
}

void Sequence::OnLoopStart(int loop) {
    // Nothing has been played before the first loop, so there is nothing to reset.
    if (loop == 0) return;
    _cursor = -1;
    for (auto& item : _items) {
        item.fired = false;
        if (item.tween) {
            // Without this reset a child would not report completion again in the new loop.
            item.tween->_completed = false;
            item.tween->_lastLoop = -1;
        }
    }
}

void Sequence::ApplyProgress(float /*eased*/, int /*loop*/, float raw) {
    // Children carry their own eases; the sequence's timeline runs linearly.
    const float target = raw * _duration;
    for (auto& item : _items) {
        if (item.tween) {
            if (!item.tween->IsActive() || !item.tween->OwnerAlive()) continue;
            if (target < item.start) {
                // Played backwards (yoyo) past its start: show its start.
                if (_cursor >= item.start) item.tween->Goto(item.tween->_delay);
                continue;
            }
            // A child that has run out is held at its end while the timeline goes on.
            item.tween->Goto(std::min(target - item.start, item.tween->TotalDuration()));
        } else if (!item.fired && target >= item.start && item.callback) {
            item.fired = true;
            // A callback that throws must not keep the later items from being updated.
            try {
                item.callback();
            } catch (const std::exception& e) {
                Log::Error(std::string("A sequence callback failed: ") + e.what());
            }
        }
    }
    _cursor = target;
}

}  // namespace engine
