#pragma once
// A tween: a value driven from a start to an end over a duration, with an ease, a delay, loops
// and a completion callback, on scaled or unscaled time. Tweens are advanced by the tween
// manager in the frame's tween phase; a tween linked to an owner ends, silently, with it.
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/math/Ease.h"
#include "engine/math/curves/AnimationCurve.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class Sequence;
class TweenManager;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    // loops < 0 repeats for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: driven by unscaled time, so it runs while the time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    // Ends the tween, without callbacks, once `owner` is destroyed.
    Tween& SetLink(const Object* owner);

    // Stops the tween for good; with `complete` it first jumps to its end (and completes).
    void Kill(bool complete = false);
    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    // Jumps to the end of the last loop; infinite loops jump to the end of the current loop.
    void Complete();

    bool IsActive() const { return !_killed; }
    bool IsComplete() const { return _completed; }
    bool IsPlaying() const { return !_killed && !_paused && !_completed; }
    float Duration() const { return _duration; }
    // Delay plus every loop; infinity for endless loops.
    float TotalDuration() const;
    float Elapsed() const { return _elapsed; }
    bool Unscaled() const { return _unscaled; }
    bool OwnerAlive() const { return !_owner || _owner->alive; }

protected:
    explicit Tween(float duration) : _duration(duration < 0 ? 0 : duration) {}
    // Progress after the ease (0..1, back eases overshoot), the loop index, the raw progress.
    virtual void ApplyProgress(float eased, int loop, float raw) = 0;
    // A new loop begins (sequences restart their children).
    virtual void OnLoopStart(int /*loop*/) {}
    LoopType Looping() const { return _loopType; }

private:
    friend class Sequence;
    friend class TweenManager;
    void Goto(float time);
    // Moves by dt; true once it has ended.
    bool Advance(float dt);
    void FireComplete();
    float EaseOf(float t) const;

    float _duration;
    float _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    std::optional<AnimationCurve> _curve;
    bool _unscaled = false;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;
    std::shared_ptr<LifeToken> _owner;
    float _elapsed = 0;
    int _lastLoop = -1;
    bool _paused = false;
    bool _completed = false;
    bool _killed = false;
    bool _nested = false;
    long long _createdFrame = 0;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
