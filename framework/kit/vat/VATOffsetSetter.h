#pragma once
// Gives the mesh renderer on this object its own "_Offset" into the vertex animation, so copies
// sharing one material do not move in step. Set again on every enable.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/kit/mesh/MaterialPropertyBlock.h"
#include "engine/kit/mesh/Shader.h"

namespace quillon {

class VATOffsetSetter : public engine::Behaviour {
public:
    enum class OnEnableBehaviour : std::int32_t { None = 0, SetRandomOffset = 1, SetCurrentTime = 2 };

    OnEnableBehaviour BehaviourOnEnabling = OnEnableBehaviour::None;

    void SetRandomOffset();
    void SetCurrentTime();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Apply(float offset);

    static constexpr int _offset = engine::Shader::PropertyToID("_Offset");
    engine::MaterialPropertyBlock _props;
};

}  // namespace quillon
