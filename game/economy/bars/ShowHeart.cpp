/*
 * On start, runs three linear tweens side by side: a fade to clear, a scale from 1 to s_nums and a
 * rise by y_dis. Each has its own duration, and all use unscaled time, so a changed time scale
 * does not affect them.
 */
#include "game/economy/bars/ShowHeart.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace tarnwick {

void ShowHeart::Start() {
    // An image assigned beforehand wins over the object's own; with neither, the fade is skipped
    // but the scaling and rise still run.
    if (!image) image = GetSceneObject().GetComponent<engine::Image>();
    engine::Ref<engine::SceneObject> object(&GetSceneObject());
    if (engine::Image* i = image.Get()) {
        engine::Color c = i->GetColor();
        c.a = 1;
        i->SetColor(c);
        engine::Ref<engine::Image> faded = image;
        engine::Tweens::Float(this, 1, 0, a_Time,
                              [faded](const float& a) {
                                  if (engine::Image* img = faded.Get()) {
                                      // Reads the colour afresh at each step, so a tint changed
                                      // meanwhile survives and just the alpha is overwritten.
                                      engine::Color col = img->GetColor();
                                      col.a = a;
                                      img->SetColor(col);
                                  }
                              })
            ->SetEase(engine::Ease::Linear)
            .SetUnscaled();
    }
    GetSceneObject().GetTransform().SetLocalScale({1, 1, 1});
    engine::Tweens::Float(this, 1, s_nums, s_Time,
                          [object](const float& s) {
                              if (engine::SceneObject* o = object.Get())
                                  o->GetTransform().SetLocalScale({s, s, s});
                          })
        ->SetEase(engine::Ease::Linear)
        .SetUnscaled();
    // Works in local space, so the rise follows a moving parent: from y 10 with y_dis 50 it ends
    // at 60.
    const engine::Vector3 from = GetSceneObject().GetTransform().LocalPosition();
    engine::Tweens::Vec3(this, from, {from.x, from.y + y_dis, from.z}, y_Time,
                         [object](const engine::Vector3& p) {
                             if (engine::SceneObject* o = object.Get()) o->GetTransform().SetLocalPosition(p);
                         })
        ->SetEase(engine::Ease::Linear)
        .SetUnscaled();
}

}  // namespace tarnwick
