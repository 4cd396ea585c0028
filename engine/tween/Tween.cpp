/*
 * Turns elapsed time into a loop index and a progress from 0 to 1, eases it and hands it to the
 * subclass. Advance adds the frame's time and calls Goto, which does the work; completing early
 * and being driven by a sequence go through Goto as well. Killed and completed are separate
 * states: a killed tween ignores further moves, while a completed one can still be moved.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Exceptions end here and are logged, so one bad callback does not break the caller's update.
void Guarded(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("A tween's ") + what + " callback failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("A tween's ") + what + " callback failed");
    }
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    // EaseOf prefers a curve when there is one, so an old curve would hide the new ease.
    _curve.reset();
    return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
    _curve = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    _delay = seconds > 0 ? seconds : 0;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    _loops = loops == 0 ? 1 : loops;
    _loopType = type;
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    _onKill = std::move(callback);
    return *this;
}
Tween& Tween::SetLink(const Object* owner) {
    _owner = owner ? owner->LifeHandle() : nullptr;
    return *this;
}

float Tween::TotalDuration() const {
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return _delay + _duration * float(_loops);
}

float Tween::EaseOf(float t) const {
    return _curve ? _curve->Evaluate(t) : Evaluate(_ease, t);
}

void Tween::Goto(float time) {
    if (_killed) return;
    _elapsed = time;
    // Nothing is applied during the delay, so the target keeps its value until then.
    if (time < _delay) return;
    const float local = time - _delay;
    int loop = 0;
    float p = 1;
    bool ended = false;
    // Without a duration there is nothing to divide by: the tween lands on the end of its last
    // loop at once.
    if (_duration <= 0) {
        loop = _loops < 0 ? 0 : _loops - 1;
        ended = _loops >= 0;
    } else {
        // With a delay of 1, a duration of 2 and 3 loops, time 5.5 gives loop 2 at progress 0.25.
        // Time 7 would give loop 3, which is held at the end of loop 2 and ends the tween.
        loop = int(std::floor(local / _duration));
        p = (local - float(loop) * _duration) / _duration;
        if (_loops >= 0 && loop >= _loops) {
            loop = _loops - 1;
            p = 1;
            ended = true;
        }
    }
    if (loop != _lastLoop) {
        // A skipped loop boundary still shows the end of the loop before it.
        if (_lastLoop >= 0 && loop > _lastLoop) {
            // Odd yoyo loops run backwards and so end at 0.
            const bool back = _loopType == LoopType::Yoyo && _lastLoop % 2 == 1;
            ApplyProgress(EaseOf(back ? 0.0f : 1.0f), _lastLoop, back ? 0.0f : 1.0f);
        }
        _lastLoop = loop;
        OnLoopStart(loop);
    }
    const float raw = (_loopType == LoopType::Yoyo && loop % 2 == 1) ? 1 - p : p;
    ApplyProgress(EaseOf(raw), loop, raw);
    if (ended && !_completed) {
        // Set before the callback, so a Complete called from inside it returns at once.
        _completed = true;
        FireComplete();
    }
}

bool Tween::Advance(float dt) {
    if (_killed) return true;
    // A dead owner ends the tween without running any callback.
    if (!OwnerAlive()) {
        _killed = true;
        return true;
    }
    if (_paused || _completed) return _completed;
    Goto(_elapsed + dt);
    return _completed;
}

void Tween::FireComplete() {
    Guarded(_onComplete, "completion");
}

void Tween::Complete() {
    if (_killed || _completed || !OwnerAlive()) return;
    if (_loops >= 0) {
        Goto(TotalDuration());
    } else {
        const float loopEnd = _delay + _duration * float(std::max(_lastLoop, 0) + 1);
        Goto(loopEnd - 1e-6f);
    }
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete && OwnerAlive()) Complete();
    // Set before the kill callback, so a Kill from inside it does nothing.
    _killed = true;
    if (OwnerAlive()) Guarded(_onKill, "kill");
}

}  // namespace engine
