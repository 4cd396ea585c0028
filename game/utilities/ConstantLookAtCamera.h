#pragma once
// Keeps its object turned the way the map camera faces, at the end of every frame. The map camera
// manager installs how its camera is found; until one does, the behaviour stays inert.
#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/rx/CompositeDisposable.h"

namespace tarnwick {

class ConstantLookAtCamera : public engine::Behaviour {
public:
    using CameraResolver = std::function<engine::Task<engine::Ref<engine::Camera>>()>;
    // For the running engine.
    static void InstallCameraResolver(CameraResolver resolver);

    engine::CompositeDisposable LifetimeDisposables;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> Follow(std::uint64_t generation);
    std::uint64_t _generation = 0;
};

}  // namespace tarnwick
