/*
 * Draws the collected UI graphics in order, sharing one pass object between them and changing the
 * clip only where it differs from the previous drawn entry. At most one clip is pushed at a time.
 */
#include "engine/ui/CanvasDrawing.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIGraphics.h"

namespace engine {

void DrawCanvases(DrawList& list) {
    const auto entries = CollectUIGraphics();
    if (entries.empty()) return;
    UIDrawPass pass;
    bool clipping = false;
    Rect clip;
    for (const auto& e : entries) {
        // Skipped before the clip test, so an invisible graphic causes no clip change.
        if (e.alpha <= 0) continue;
        // Entries clipped A, A, none, B give push A, pop, push B, and the pop after the loop.
        if (e.clipped != clipping || (e.clipped && !(e.clip == clip))) {
            if (clipping) list.PopClip();
            if (e.clipped) list.PushClip(e.clip);
            clipping = e.clipped;
            clip = e.clip;
        }
        e.graphic->Draw(list, UIDrawState{e.alpha, e.scale, &pass});
    }
    if (clipping) list.PopClip();
}

}  // namespace engine
