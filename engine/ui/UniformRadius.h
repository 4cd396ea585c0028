#pragma once
// One corner radius for the image on its object, kept in step whenever it is set or enabled.
#include "engine/core/Behaviour.h"

namespace engine {

class UniformRadius final : public Behaviour {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void OnEnable() override { Apply(); }

private:
    void Apply();
    float _radius = 0;
};

}  // namespace engine
