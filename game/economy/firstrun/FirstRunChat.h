#pragma once
#include "engine/core/SceneObject.h"

namespace tarnwick {

// The first-run chat: a phone chat with 小美 over the map, hidden and not catching taps until the
// chat panel fades it in. Answers its canvas.
engine::SceneObject* BuildFirstRunChat();

}  // namespace tarnwick
