/*
 * Holds the tweens of the running engine and advances them from the engine's tween phase. The
 * static functions build a tween, link it to an owner and register it with the current manager;
 * without a manager it is still returned, but nothing here advances it. Update first walks the
 * list, then sweeps out what has ended, so a killed or finished tween can sit in the list until
 * the next sweep. Tweens marked nested are passed over by the walk, the kill and the count, and
 * the sweep drops them.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

TweenManager::TweenManager() {
    if (Engine* engine = Engine::Current()) _hook = engine->AddHook(Phase::Tweens, [this] { Update(); });
}

void TweenManager::Add(const TweenPtr& tween) {
    tween->_createdFrame = Time::FrameCount();
    _tweens.push_back(tween);
}

void TweenManager::Update() {
    const long long frame = Time::FrameCount();
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Tweens made by callbacks during this walk wait for the next frame.
    const std::size_t count = _tweens.size();
    // Walks by index because a callback may add a tween, and growing the vector would invalidate
    // iterators.
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the tween alive and reachable while its own callbacks run, even
        // if the vector reallocates.
        TweenPtr tween = _tweens[i];
        // A tween stamped in frame 10 is skipped in frame 10 and first advances in frame 11, so it
        // never receives a delta from before it existed.
        if (tween->_nested || tween->_createdFrame >= frame) continue;
        tween->Advance(tween->Unscaled() ? unscaled : scaled);
    }
    // Erasing waits until the walk is over, so the indices above stay valid.
    std::erase_if(_tweens, [](const TweenPtr& t) {
        return t->_nested || !t->IsActive() || t->IsComplete() || !t->OwnerAlive();
    });
}

int TweenManager::KillAll(const Object* owner, bool complete) {
    // Tweens without an owner cannot be killed through a null owner.
    if (!owner) return 0;
    int killed = 0;
    auto life = owner->LifeHandle();
    // Iterates a copy, so tweens added while Kill runs neither disturb the loop nor get killed by
    // it. The list itself is not changed here; the next Update removes the dead entries.
    auto copy = _tweens;
    for (auto& t : copy)
        if (t->IsActive() && !t->_nested && t->_owner == life) {
            t->Kill(complete);
            ++killed;
        }
    return killed;
}

// The condition is the exact opposite of the sweep in Update, so ended tweens that still wait in
// the list are not counted.
int TweenManager::ActiveCount() const {
    return int(std::count_if(_tweens.begin(), _tweens.end(), [](const TweenPtr& t) {
        return !t->_nested && t->IsActive() && !t->IsComplete() && t->OwnerAlive();
    }));
}

void Tweens::Register(const TweenPtr& tween) {
    if (auto* manager = Engine::CurrentScoped<TweenManager>()) manager->Add(tween);
}

TweenPtr Tweens::DelayedCall(const Object* owner, float seconds, std::function<void()> callback) {
    // The tween has no setter, so its values go nowhere and only its duration matters. To has
    // already registered it; adding the callback afterwards is in time because a new tween does
    // not advance in its first frame.
    auto tween = To<float>(owner, 0, 1, seconds, nullptr);
    tween->SetEase(Ease::Linear).OnComplete(std::move(callback));
    return tween;
}

std::shared_ptr<Sequence> Tweens::CreateSequence(const Object* owner) {
    auto sequence = std::make_shared<Sequence>();
    sequence->SetLink(owner);
    sequence->SetEase(Ease::Linear);
    Register(sequence);
    return sequence;
}

int Tweens::Kill(const Object* owner, bool complete) {
    auto* manager = Engine::CurrentScoped<TweenManager>();
    return manager ? manager->KillAll(owner, complete) : 0;
}

int Tweens::ActiveCount() {
    auto* manager = Engine::CurrentScoped<TweenManager>();
    return manager ? manager->ActiveCount() : 0;
}

}  // namespace engine
