/*
 * Equips an entity with separate animation components for opening and closing, because each
 * component holds a single start, end and duration. The helpers create a fade and wrap animations
 * into the entity's list format; the two public functions choose the values and set both lists.
 */
#include "game/ui/animations/StandardMotion.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "game/ui/animations/UIAFade.h"
#include "game/ui/animations/UIAScale.h"

namespace tarnwick::ui {

namespace {
UIAFade* AddFade(quillon::UIEntity& entity, engine::CanvasGroup& group, float from, float to, float seconds) {
    auto* fade = entity.GetSceneObject().AddComponent<UIAFade>();
    fade->_target = &group;
    fade->_startAlpha = from;
    fade->_endAlpha = to;
    fade->_duration = seconds;
    return fade;
}

std::vector<quillon::UIEntity::AnimationData> List(std::initializer_list<quillon::UIAnimation*> animations) {
    std::vector<quillon::UIEntity::AnimationData> list;
    for (quillon::UIAnimation* animation : animations) list.push_back({animation, false, 0});
    return list;
}
}  // namespace

void ListFadeAndPop(quillon::UIEntity& entity, engine::CanvasGroup& group, engine::RectTransform& body) {
    UIAFade* fadeIn = AddFade(entity, group, 0, 1, 0.2f);
    auto* pop = entity.GetSceneObject().AddComponent<UIAScale>();
    pop->_scaleTarget = &body;
    pop->_startScale = 0.85f;
    pop->_endScale = 1;
    pop->_duration = 0.25f;
    // A second fade on the same group, running the other way. The close list has no scale
    // animation, so the body isn't shrunk on the way out.
    UIAFade* fadeOut = AddFade(entity, group, 1, 0, 0.15f);
    entity.SetOpenAnimations(List({fadeIn, pop}));
    entity.SetCloseAnimations(List({fadeOut}));
}

void ListSlide(quillon::UIEntity& entity, engine::RectTransform& target, UIAMoveOut::ScreenSide side) {
    auto* in = entity.GetSceneObject().AddComponent<UIAMoveOut>();
    in->_targetRT = &target;
    in->_hideVariant = false;
    // The slide in reads only _from and the slide out only _to; setting both keeps each component
    // consistent if _hideVariant is changed.
    in->_from = in->_to = side;
    in->_duration = 0.3f;
    auto* out = entity.GetSceneObject().AddComponent<UIAMoveOut>();
    out->_targetRT = &target;
    out->_hideVariant = true;
    out->_from = out->_to = side;
    out->_duration = 0.25f;
    entity.SetOpenAnimations(List({in}));
    entity.SetCloseAnimations(List({out}));
}

}  // namespace tarnwick::ui
