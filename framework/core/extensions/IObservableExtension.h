#pragma once
// Click streams of a UI button. A stream holds the button weakly: once the button is gone it
// delivers nothing more, and letting go of a subscription never touches a destroyed button.
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"

namespace quillon {

class IObservableExtension {
public:
    // A click passes; the clicks of the next `throttleTime` seconds of real time on the engine's
    // clock are dropped. Each subscription throttles on its own.
    static engine::Observable<engine::Unit> OnThrottledClickAsObservable(engine::Button& button,
                                                                         float throttleTime);
    // The next click, then completion.
    static engine::Observable<engine::Unit> OnFirstClickAsObservable(engine::Button& button);
};

}  // namespace quillon
