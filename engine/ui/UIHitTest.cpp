/*
 * Answers pointer hits from a cached list of hittable graphics instead of walking the UI for each
 * event. RaycastUI retakes the list when it is stale, then tests the entries from the top down and
 * stops at the first hit. Frame hooks and InvalidateUIHits only set the stale flag; the work waits
 * for the next hit test.
 */
#include "engine/ui/UIHitTest.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"

namespace engine {

namespace {
struct HitEntry {
    Ref<Graphic> graphic;
    // The lower-left corner and the rect's two edges out of it, in screen pixels.
    Vector2 origin, right, up;
    bool clipped = false;
    Rect clip;

    // Solves p = origin + s * right + t * up, so rotated and skewed rects work too. With origin
    // (10, 10), right (100, 0), up (0, 50) and p (60, 20), det is 5000, s is 0.5 and t is 0.2: a
    // hit. Edges count as inside.
    bool Contains(Vector2 p) const {
        if (clipped && !clip.Contains(p)) return false;
        const float det = right.x * up.y - right.y * up.x;
        // A rect with no area cannot be hit, and the divisions below need a nonzero det.
        if (det == 0) return false;
        const Vector2 d = p - origin;
        const float s = (d.x * up.y - d.y * up.x) / det;
        const float t = (right.x * d.y - right.y * d.x) / det;
        return s >= 0 && s <= 1 && t >= 0 && t <= 1;
    }
};

struct HitPicture {
    HitPicture() {
        if (Engine* engine = Engine::Current()) {
            // Stale at both ends of a frame: its first hit test (before input is applied)
            // takes a new picture, and so does one made between frames.
            frameStart = engine->AddHook(
                Phase::Input, [this] { stale = true; }, -1000);
            frameEnd = engine->AddHook(
                Phase::Render, [this] { stale = true; }, 1000);
        }
    }

    void Take() {
        // Pending layout must run before the corners are read, or the list would keep old places.
        LayoutRebuilder::RebuildNow();
        entries.clear();
        auto graphics = CollectUIGraphics();
        // The collected list is bottom first; walking it backwards puts the topmost graphic first.
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            if (!it->hittable) continue;
            const auto corners = it->graphic->GetRectTransform().GetWorldCorners();
            const Vector2 origin(corners[0]);
            entries.push_back({it->graphic, origin, Vector2(corners[3]) - origin,
                               Vector2(corners[1]) - origin, it->clipped, it->clip});
        }
        stale = false;
    }

    std::vector<HitEntry> entries;  // topmost first
    bool stale = true;
    Engine::HookHandle frameStart, frameEnd;
};
}  // namespace

Ref<SceneObject> RaycastUI(Vector2 screen) {
    auto* picture = Engine::CurrentScoped<HitPicture>();
    if (!picture) return nullptr;
    if (picture->stale) picture->Take();
    for (const HitEntry& entry : picture->entries) {
        Graphic* g = entry.graphic.Get();
        // The Ref turns null when a graphic is destroyed, so an old entry is skipped and the
        // search goes on below it.
        if (!g || !g->Enabled() || !g->RaycastTarget() || !g->GetSceneObject().ActiveInHierarchy()) continue;
        if (entry.Contains(screen)) return Ref<SceneObject>(&g->GetSceneObject());
    }
    return nullptr;
}

void InvalidateUIHits() {
    if (auto* picture = Engine::CurrentScoped<HitPicture>()) picture->stale = true;
}

}  // namespace engine
