/*
 * Turns a button's click event into streams that attach a listener on subscription and remove it
 * on disposal. Both public streams build on the same raw click stream: one filters it by time, the
 * other ends it after one click.
 */
#include "framework/core/extensions/IObservableExtension.h"

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/rx/Disposable.h"

namespace quillon {

namespace {
engine::Observable<engine::Unit> ClickStream(engine::Button& button) {
    return engine::Observable<engine::Unit>(
        [ref = engine::Ref<engine::Button>(&button)](
            engine::Observer<engine::Unit> observer) -> engine::DisposablePtr {
            engine::Button* live = ref.Get();
            if (!live) return engine::Disposable::Empty();
            // The listener's id is kept for the disposable, which needs it to remove exactly this
            // listener.
            const int id = live->OnClick().AddListener([observer] { observer.OnNext(engine::Unit{}); });
            return engine::Disposable::Create([ref, id] {
                if (engine::Button* b = ref.Get()) b->OnClick().RemoveListener(id);
            });
        });
}
}  // namespace

engine::Observable<engine::Unit> IObservableExtension::OnThrottledClickAsObservable(engine::Button& button,
                                                                                    float throttleTime) {
    return engine::Observable<engine::Unit>(
        [clicks = ClickStream(button), throttleTime](engine::Observer<engine::Unit> down) {
            // Created inside the subscribe function, so no two subscriptions share it. It is empty
            // until a click passes, which lets the first click through at any time.
            auto lastPassed = std::make_shared<std::optional<double>>();
            return clicks.Subscribe(engine::Observer<engine::Unit>(
                [down, lastPassed, throttleTime](const engine::Unit& click) {
                    const double now = engine::Time::RealtimeSinceStartup();
                    // Dropped clicks do not extend the wait. With 0.5 seconds, clicks at 1.0, 1.3
                    // and 1.6 pass, drop and pass, since 1.6 is measured from 1.0.
                    if (*lastPassed && now - **lastPassed < throttleTime) return;
                    *lastPassed = now;
                    down.OnNext(click);
                },
                [down] { down.OnCompleted(); }));
        });
}

engine::Observable<engine::Unit> IObservableExtension::OnFirstClickAsObservable(engine::Button& button) {
    return ClickStream(button).First();
}

}  // namespace quillon
