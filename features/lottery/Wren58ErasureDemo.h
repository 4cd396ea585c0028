#pragma once
// A demo of the scratch-off cover on its own: on creation it builds the erasure from its template,
// lays it over the cover image and shows the scratched fraction, nothing more. No card or shop
// uses it. A template that is missing, builds nothing or builds no scratch surface is logged and
// leaves the demo unbound.
#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScratchSurface.h"
#include "framework/core/bases/MBWithLog.h"
#include "game/app/pool/ObjectTemplate.h"

namespace features {

class Wren58ErasureDemo : public quillon::MBWithLog {
public:
    static constexpr const char* MissingTemplate = "The erasure template is missing";
    static constexpr const char* NotCreated = "The erasure template could not be created";
    static constexpr const char* NoSurface = "The erasure template has no scratch surface";

    // The erasure's template, as the scene hands it in.
    tarnwick::ObjectTemplatePtr erasureTemplate;
    engine::Ref<engine::Image> maskImg;
    engine::Ref<engine::Label> progressText;
    float brush = 34;  // the round brush's radius in UI units

    engine::Ref<engine::ScratchSurface> cardManager;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::DisposablePtr _progressSubscription;
};

}  // namespace features
