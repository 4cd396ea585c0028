#pragma once
// The few toolkit operations the UI framework needs beyond plain component access.
#include <functional>

#include "engine/rx/Disposable.h"
#include "framework/ui/UIToolkit.h"

namespace engine {
class SceneObject;
}

namespace quillon::ui {

// The object's component, added when it has none.
engine::Canvas& EnsureCanvas(engine::SceneObject& object);
engine::GraphicRaycaster& EnsureRaycaster(engine::SceneObject& object);
engine::CanvasGroup& EnsureGroup(engine::SceneObject& object);

// Runs `onClick` on every click of `button` until the handle is disposed or the button is gone.
engine::DisposablePtr SubscribeClick(engine::Button& button, std::function<void()> onClick);

}  // namespace quillon::ui
