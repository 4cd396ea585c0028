#pragma once
// One car of the fleet. Its grade is not a copy: once bound it is the save slot's own reactive
// value, so writing the grade writes the slot and its store key.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/EntityComponent.h"

namespace tarnwick {

class MData;

class CCar : public quillon::EntityComponent<CCar> {
public:
    // The bound slot's value, or the car's own until it is bound (or once the save data is gone).
    engine::ReactiveProperty<std::int32_t>& Grade();
    void BindGrade(MData& data, int slot);
    int Slot() const { return _slot; }

    engine::Ref<engine::LineRenderer> RoadLine;
    engine::Ref<engine::LineRenderer> DashLine;
    engine::Ref<engine::TrailRenderer> Trail;
    engine::Ref<engine::SceneObject> CarTrans;
    engine::Ref<engine::SpriteRenderer> CarRenderer;
    engine::Ref<engine::ParticleSystem> MergePS;
    // Raised on the two cars that fly into the payload, the merge target.
    engine::ReactiveCommand<engine::Ref<CCar>> OnMerge;

private:
    engine::ReactiveProperty<std::int32_t> _ownGrade{-1};
    engine::Ref<MData> _data;
    int _slot = -1;
};

}  // namespace tarnwick
