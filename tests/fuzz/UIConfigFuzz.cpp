// The UI configuration asset: any bytes give a configuration or null, never a throw, against a
// catalogue with a window, a panel, a transition and a template that carries nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UIPanelKinds.h"
#include "framework/ui/UITransition.h"
#include "framework/ui/UIWindow.h"

namespace {

class Window : public quillon::UIWindow {};
class Panel : public quillon::UIWindowDependentPanel {};
class Fade : public quillon::UITransition {
protected:
    engine::Task<void> Transition(engine::Ref<quillon::UIWindow>, engine::Ref<quillon::UIWindow>,
                                  TaskFactory taskToAwait) override {
        co_await taskToAwait();
    }
};

template <typename T>
quillon::UITemplate::Builder Builds(const char* name) {
    return [name](engine::SceneObject& parent) {
        auto* object = engine::SceneObject::Create(name);
        object->SetParent(&parent);
        if constexpr (!std::is_void_v<T>) object->AddComponent<T>();
        return object;
    };
}

struct World {
    engine::Engine engine{std::make_unique<engine::ManualClock>()};
    quillon::UITemplateCatalog catalog;
    World() {
        fuzz::QuietLog();
        catalog.Register("W", Builds<Window>("W"));
        catalog.Register("P", Builds<Panel>("P"));
        catalog.Register("T", Builds<Fade>("T"));
        catalog.Register("E", Builds<void>("E"));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const auto file = fuzz::WriteScratchFile("ui.json", fuzz::AsText(data, size));
    if (auto config = quillon::UIConfig::Load(file.string(), world.catalog)) {
        for (const auto& record : config->UIEntities)
            if (record.Prefab && !world.catalog.Contains(record.Prefab->Name))
                fuzz::Fail("unknown template kept");
    }
    // Probing builds under a holder that goes at once; a frame must find nothing left to run.
    world.engine.Step(1, 1.0 / 60.0);
    return 0;
}
