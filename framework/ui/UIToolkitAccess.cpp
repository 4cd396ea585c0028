/*
 * Finds or adds the canvas components a UI object needs, and wraps a button's click listener in a
 * disposable handle.
 */
#include "framework/ui/UIToolkitAccess.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace quillon::ui {

namespace {
template <typename T>
T& Ensure(engine::SceneObject& object) {
    // Looking first makes repeated calls return the same component instead of stacking a second
    // one.
    if (T* found = object.GetComponent<T>()) return *found;
    return *object.AddComponent<T>();
}
}  // namespace

engine::Canvas& EnsureCanvas(engine::SceneObject& object) {
    return Ensure<engine::Canvas>(object);
}
engine::GraphicRaycaster& EnsureRaycaster(engine::SceneObject& object) {
    return Ensure<engine::GraphicRaycaster>(object);
}
engine::CanvasGroup& EnsureGroup(engine::SceneObject& object) {
    return Ensure<engine::CanvasGroup>(object);
}

engine::DisposablePtr SubscribeClick(engine::Button& button, std::function<void()> onClick) {
    const int id = button.OnClick().AddListener(std::move(onClick));
    engine::Ref<engine::Button> ref(&button);
    // The handle keeps a Ref and the listener's id, not a raw pointer, so disposing it after the
    // button has gone does nothing.
    return engine::Disposable::Create([ref, id] {
        if (engine::Button* b = ref.Get()) b->OnClick().RemoveListener(id);
    });
}

}  // namespace quillon::ui
