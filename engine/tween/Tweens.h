#pragma once
// The tween manager of the running engine and its static facade. Tweens made here advance in
// the frame's tween phase, from the frame after the one they were made in.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class TweenManager {
public:
    TweenManager();
    void Add(const TweenPtr& tween);
    void Update();
    int KillAll(const Object* owner, bool complete);
    int ActiveCount() const;

private:
    Engine::HookHandle _hook;
    std::vector<TweenPtr> _tweens;
};

class Tweens {
public:
    // A tween of `from` to `to` over `duration` seconds; `owner` (may be null) ends it.
    template <typename T>
    static std::shared_ptr<ValueTween<T>> To(const Object* owner, T from, T to, float duration,
                                             typename ValueTween<T>::Setter setter) {
        auto tween = std::make_shared<ValueTween<T>>(from, to, duration, std::move(setter));
        tween->SetLink(owner);
        Register(tween);
        return tween;
    }
    static std::shared_ptr<ValueTween<float>> Float(const Object* owner, float from, float to, float duration,
                                                    std::function<void(const float&)> setter) {
        return To<float>(owner, from, to, duration, std::move(setter));
    }
    static std::shared_ptr<ValueTween<Vector2>> Vec2(const Object* owner, Vector2 from, Vector2 to,
                                                     float duration,
                                                     std::function<void(const Vector2&)> setter) {
        return To<Vector2>(owner, from, to, duration, std::move(setter));
    }
    static std::shared_ptr<ValueTween<Vector3>> Vec3(const Object* owner, Vector3 from, Vector3 to,
                                                     float duration,
                                                     std::function<void(const Vector3&)> setter) {
        return To<Vector3>(owner, from, to, duration, std::move(setter));
    }
    static std::shared_ptr<ValueTween<Color>> Colour(const Object* owner, Color from, Color to,
                                                     float duration,
                                                     std::function<void(const Color&)> setter) {
        return To<Color>(owner, from, to, duration, std::move(setter));
    }
    // A call after `seconds`, as a tween (so it can be killed and ends with its owner).
    static TweenPtr DelayedCall(const Object* owner, float seconds, std::function<void()> callback);
    static std::shared_ptr<Sequence> CreateSequence(const Object* owner = nullptr);
    // Kills every running tween linked to `owner`; answers how many.
    static int Kill(const Object* owner, bool complete = false);
    static int ActiveCount();

private:
    static void Register(const TweenPtr& tween);
};

}  // namespace engine
