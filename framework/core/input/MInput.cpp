/*
 * Connects the gesture logic to the engine: pointer events of the input image go to the feeding
 * calls, and an engine hook runs Frame to advance timers and watchers. Initialization makes the
 * gesture bindings first, then attaches the listeners and the hook, with their releases collected
 * in LifetimeDisposables. The swipe watchers and movement timer of a press live outside that
 * collection, so disabling stops them separately.
 */
#include "framework/core/input/MInput.h"

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/EventTrigger.h"

namespace quillon {

double detail::MInputEngineEnvironment::UnscaledTime() const {
    return engine::Time::UnscaledTime();
}
double detail::MInputEngineEnvironment::ScaledTime() const {
    return engine::Time::TimeSinceStart();
}
int detail::MInputEngineEnvironment::ScreenWidth() const {
    return engine::Screen::Width();
}
int detail::MInputEngineEnvironment::ScreenHeight() const {
    return engine::Screen::Height();
}

// The environment base is declared before MInputGestures, so it is already constructed when the
// gestures store a reference to it.
MInput::MInput() : MInputGestures(static_cast<const MInputEnvironment&>(*this)) {}

engine::Task<void> MInput::ManagerInitialization() {
    std::optional<engine::Vector2> anchor;
    if (_presetAnchor) anchor = _presetAnchor->AnchoredPosition();
    Bind(LifetimeDisposables, anchor);
    BindImageEvents();
    // Without a running engine no hook is added and Frame is not called from here, so timers and
    // every-frame watchers stand still.
    if (engine::Engine* running = engine::Engine::Current()) {
        auto hook = std::make_shared<engine::Engine::HookHandle>(
            running->AddHook(engine::Phase::Tweens, [this] { Frame(); }));
        LifetimeDisposables.Add(engine::Disposable::Create([hook] { hook->Reset(); }));
    }
    co_return;
}

void MInput::OnManagerDisable() {
    StopPressWatchers();
}

void MInput::BindImageEvents() {
    if (!_inputImage) return;
    engine::SceneObject& object = _inputImage->GetSceneObject();
    engine::EventTrigger* trigger = object.GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = object.AddComponent<engine::EventTrigger>();

    using Type = engine::EventTriggerType;
    using Feed = void (MInputGestures::*)(const MInputPointerData&);
    const std::pair<Type, Feed> feeds[] = {{Type::PointerDown, &MInputGestures::PointerDown},
                                           {Type::PointerUp, &MInputGestures::PointerUp},
                                           {Type::BeginDrag, &MInputGestures::DragBegin},
                                           {Type::Drag, &MInputGestures::Drag},
                                           {Type::EndDrag, &MInputGestures::DragEnd}};
    for (const auto& entry : feeds) {
        // Named copies, not structured bindings: clang before 16 cannot capture a binding.
        const Type type = entry.first;
        const Feed feed = entry.second;
        const int id = trigger->AddListener(
            type,
            [this, feed](engine::PointerEventData& d) {
                (this->*feed)({d.position, d.delta});
            },
            this);
        engine::Ref<engine::EventTrigger> ref(trigger);
        // The trigger may be gone by the time this runs, so the listener is removed only while the
        // reference still resolves.
        LifetimeDisposables.Add(engine::Disposable::Create([ref, type, id] {
            if (ref) ref->RemoveListener(type, id);
        }));
    }
}

}  // namespace quillon
