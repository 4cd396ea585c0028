#pragma once
// One city of an area: its building, the road shapes leaving it, its neighbours and the coin
// signal a car raises when it arrives.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "framework/ecs/EntityComponent.h"

namespace tarnwick {

class CCity : public quillon::EntityComponent<CCity> {
public:
    engine::Ref<engine::SpriteRenderer> BuildingRenderer;
    // The object the city animations scale.
    engine::Ref<engine::SceneObject> BuildingRendererParent;
    // The province champion's avatar above the building; it draws nothing until one is loaded.
    engine::Ref<engine::SpriteRenderer> Show;
    float RoadRadius = 0;
    std::vector<engine::Vector2> RoadCurveOffsets;
    std::vector<engine::Ref<CCity>> NeighbourCities;
    engine::ReactiveCommand<> OnCoinReceived;
    // The running coin bounce.
    engine::CompositeDisposable ReceiveCoinAnimationDisposable;

    // Enabled and its object active: a car may drive here.
    bool Reachable() const { return IsActiveAndEnabled(); }

protected:
    void OnComponentDisable() override { ReceiveCoinAnimationDisposable.Clear(); }
};

}  // namespace tarnwick
