/*
 * Waits for a camera from the installed resolver, then copies its rotation onto the object from an
 * end-of-frame hook. The resolver lives in engine-scoped state and is looked for once per enable,
 * so one installed later takes effect at the next enable. `_generation` ties each wait to the
 * enable that began it, and `LifetimeDisposables` holds the hook until the disable.
 */
#include "game/utilities/ConstantLookAtCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/rx/Disposable.h"

namespace tarnwick {

namespace {
struct Resolver {
    ConstantLookAtCamera::CameraResolver resolve;
};
}  // namespace

void ConstantLookAtCamera::InstallCameraResolver(CameraResolver resolver) {
    if (auto* slot = engine::Engine::CurrentScoped<Resolver>()) slot->resolve = std::move(resolver);
}

void ConstantLookAtCamera::OnEnable() {
    RunTask(Follow(++_generation));
}

void ConstantLookAtCamera::OnDisable() {
    // If the wait began as generation 1, the counter is now 2, so that wait ends without adding a
    // hook.
    ++_generation;
    LifetimeDisposables.Clear();
}

engine::Task<void> ConstantLookAtCamera::Follow(std::uint64_t generation) {
    auto* slot = engine::Engine::CurrentScoped<Resolver>();
    if (!slot || !slot->resolve) {
        engine::Log::Warning(
            "[ConstantLookAtCamera]: no map camera in this build; the object keeps its rotation");
        co_return;
    }
    // The copy in the coroutine frame keeps the callable alive through the wait, even if another
    // resolver is installed meanwhile.
    auto resolve = slot->resolve;
    engine::Ref<engine::Camera> camera = co_await resolve();
    // A disable while waiting (or a newer enable) supersedes this one.
    if (!camera || generation != _generation || !GetSceneObject().ActiveInHierarchy()) co_return;
    engine::Ref<ConstantLookAtCamera> self = this;
    engine::Engine::HookHandle hook =
        engine::Engine::Current()->AddHook(engine::Phase::EndOfFrame, [self, camera] {
            ConstantLookAtCamera* me = self.Get();
            engine::Camera* cam = camera.Get();
            if (me && cam) me->GetTransform().SetRotation(cam->GetTransform().Rotation());
        });
    auto held = std::make_shared<engine::Engine::HookHandle>(std::move(hook));
    LifetimeDisposables.Add(engine::Disposable::Create([held] { held->Reset(); }));
}

}  // namespace tarnwick
