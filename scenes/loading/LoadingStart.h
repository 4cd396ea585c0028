#pragma once
// The loading scene's first steps: the platform tools and the server clock start, then the loader
// takes over and switches to "MainScene".
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/bases/MBWithLog.h"

namespace scenes {

class LoadingStart : public quillon::MBWithLog {
public:
    // The loader's object, inactive until the tools have started.
    engine::Ref<engine::SceneObject> _loader;

protected:
    void Start() override;
};

}  // namespace scenes
