/*
 * Wraps engine frame hooks as observables. Nothing is hooked until someone subscribes; each
 * subscription adds its own hook, and disposing of it resets that hook. Without a current engine
 * the subscription is empty, so it neither ticks nor completes.
 */
#include "game/kit/KitStreams.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/rx/Disposable.h"

namespace tarnwick {

namespace {
engine::Observable<engine::Unit> EveryFrameAt(engine::Phase phase) {
    return engine::Observable<engine::Unit>([phase](engine::Observer<engine::Unit> observer) {
        engine::Engine* engine = engine::Engine::Current();
        if (!engine) return engine::Disposable::Empty();
        auto hook = std::make_shared<engine::Engine::HookHandle>(
            engine->AddHook(phase, [observer] { observer.OnNext(engine::Unit{}); }));
        return engine::Disposable::Create([hook] { hook->Reset(); });
    });
}
}  // namespace

engine::Observable<engine::Unit> KitStreams::EveryUpdate() {
    return EveryFrameAt(engine::Phase::Tweens);
}

engine::Observable<engine::Unit> KitStreams::EveryEndOfFrame() {
    return EveryFrameAt(engine::Phase::EndOfFrame);
}

engine::Observable<engine::Unit> KitStreams::Timer(float seconds) {
    return engine::Observable<engine::Unit>([seconds](engine::Observer<engine::Unit> observer) {
        engine::Engine* engine = engine::Engine::Current();
        if (!engine) return engine::Disposable::Empty();
        // The due time and frame are taken at subscription, so one Timer observable can be
        // subscribed to repeatedly, with a full delay each time.
        const double due = engine::Time::TimeSinceStart() + seconds;
        const std::int64_t frame = engine::Time::FrameCount();
        auto hook = std::make_shared<engine::Engine::HookHandle>();
        // A strong capture would make the callback keep its own handle alive.
        std::weak_ptr<engine::Engine::HookHandle> weak = hook;
        *hook = engine->AddHook(engine::Phase::Tweens, [observer, due, frame, weak] {
            // A timer of 0 subscribed in frame 10 waits for frame 11; the 1e-9 keeps rounding from
            // costing a further frame.
            if (engine::Time::FrameCount() == frame || engine::Time::TimeSinceStart() + 1e-9 < due) return;
            if (auto h = weak.lock()) h->Reset();  // fire once, even if the observer throws
            observer.OnNext(engine::Unit{});
            observer.OnCompleted();
        });
        return engine::Disposable::Create([hook] { hook->Reset(); });
    });
}

}  // namespace tarnwick
