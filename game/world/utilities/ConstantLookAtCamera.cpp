/*
 * Copies the main camera's world rotation onto this object through an end-of-frame hook. Enabling
 * starts a task that waits for the camera manager and then adds the hook; disabling clears the
 * disposables, which releases it.
 */
#include "game/world/utilities/ConstantLookAtCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/rx/Disposable.h"
#include "game/world/camera/MCamera.h"

namespace tarnwick {

void ConstantLookAtCamera::OnEnable() {
    RunTask(Follow(++_generation));
}

void ConstantLookAtCamera::OnDisable() {
    // Makes a Follow still waiting fail its check: enabled as 1 and disabled to 2, it resumes
    // holding 1 and stops.
    ++_generation;
    LifetimeDisposables.Clear();
}

engine::Task<void> ConstantLookAtCamera::Follow(std::uint64_t generation) {
    engine::Ref<MCamera> manager = co_await MCamera::ResolveAsync();
    // A disable while waiting (or a newer enable) supersedes this one.
    if (!manager || generation != _generation || !GetSceneObject().ActiveInHierarchy()) co_return;
    engine::Ref<ConstantLookAtCamera> self = this;
    engine::Engine::HookHandle hook =
        engine::Engine::Current()->AddHook(engine::Phase::EndOfFrame, [self, manager] {
            // Looked up every frame; if either object or the camera is missing, the rotation stays
            // as it was.
            ConstantLookAtCamera* me = self.Get();
            MCamera* cameras = manager.Get();
            engine::Camera* cam = cameras ? cameras->MainCamera() : nullptr;
            if (me && cam) me->GetTransform().SetRotation(cam->GetTransform().Rotation());
        });
    auto held = std::make_shared<engine::Engine::HookHandle>(std::move(hook));
    LifetimeDisposables.Add(engine::Disposable::Create([held] { held->Reset(); }));
}

}  // namespace tarnwick
