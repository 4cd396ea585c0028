#pragma once
// The frame loop as streams for the character and combat kits: a tick after every frame's
// updates, a tick at the end of every frame, and a one-shot timer on scaled time. Each stream
// runs while its subscription lives.
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

namespace tarnwick {

class KitStreams {
public:
    // After the behaviours' Update of every frame.
    static engine::Observable<engine::Unit> EveryUpdate();
    // After the behaviours' LateUpdate of every frame.
    static engine::Observable<engine::Unit> EveryEndOfFrame();
    // Once, in the first frame at least `seconds` of scaled time after the subscription, then
    // completes. A delay of 0 or less fires in the next frame.
    static engine::Observable<engine::Unit> Timer(float seconds);
};

}  // namespace tarnwick
