/*
 * Picks an offset on enable, or when a public setter is called, and hands it through Apply to the
 * renderer's property block.
 */
#include "framework/kit/vat/VATOffsetSetter.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/kit/mesh/MeshRenderer.h"

namespace quillon {

void VATOffsetSetter::Awake() {
    _props = engine::MaterialPropertyBlock();
}

void VATOffsetSetter::OnEnable() {
    switch (BehaviourOnEnabling) {
        case OnEnableBehaviour::SetRandomOffset:
            SetRandomOffset();
            break;
        case OnEnableBehaviour::SetCurrentTime:
            SetCurrentTime();
            break;
        // The renderer is left as it is; an offset then comes only from a direct setter call.
        case OnEnableBehaviour::None:
            break;
    }
}

void VATOffsetSetter::SetRandomOffset() {
    Apply(engine::Random::Value() * 3.0f);
}

void VATOffsetSetter::SetCurrentTime() {
    Apply(static_cast<float>(engine::Time::TimeSinceStart()));
}

// The offset is stored in _props before the renderer lookup, so it is kept there even if none is
// found. The lookup is repeated on each call.
void VATOffsetSetter::Apply(float offset) {
    _props.SetFloat(_offset, offset);
    auto* renderer = GetSceneObject().GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        engine::Log::Error("VATOffsetSetter: no MeshRenderer on " + GetSceneObject().Name(),
                           &GetSceneObject());
        return;
    }
    renderer->SetPropertyBlock(_props);
}

}  // namespace quillon
