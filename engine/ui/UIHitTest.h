#pragma once
// The UI's hit test. It does not lay the UI out for every pointer event: it looks at a picture of
// the hittable graphics (their place, order and clip), taken at a frame's first hit test and kept
// for the rest of that frame. Pointer input is applied first thing in a frame, so a tap meets the
// UI as the last frame left it (plus what was changed between frames), with the layout pass run.
// Within a frame a change of place, order, clip or canvas group is hit from the next frame on;
// what is checked live at every hit is only whether a graphic still exists, is enabled, is a
// raycast target and is active, so a panel closed by one tap is not hit again by the next.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

// The topmost hittable graphic's object under a screen point; null when none.
Ref<SceneObject> RaycastUI(Vector2 screen);

// Drops the picture, so the next hit test takes a new one (for code that moved UI and must hit
// it in the same frame).
void InvalidateUIHits();

}  // namespace engine
