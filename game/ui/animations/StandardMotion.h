#pragma once
// The game's usual show/hide motion, for the templates that build windows and panels: a fade
// of the whole entity with a small pop of its body, or a slide of the whole entity from and to
// one side of the screen. Each call adds the animation components to the entity's object and
// lists them in its open and close lists.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIEntity.h"
#include "game/ui/animations/UIAMoveOut.h"

namespace tarnwick::ui {

// Fades `group` in while `body` grows from 0.85 to 1; fades it out on the way back.
void ListFadeAndPop(quillon::UIEntity& entity, engine::CanvasGroup& group, engine::RectTransform& body);
// Slides the stretched `target` in from `side` and out to it again.
void ListSlide(quillon::UIEntity& entity, engine::RectTransform& target, UIAMoveOut::ScreenSide side);

}  // namespace tarnwick::ui
