#pragma once
// Colours each area by its state and shows or hides its cities and its lock sign; the opened
// count decides which areas are open, region after region in unlock order. Areas not yet opened
// show the ground material's colour when the scene gives one (and repaint when it changes), else
// the configured inactive colour.
#include "engine/core/Ref.h"
#include "framework/ecs/OnEntitySystem.h"
#include "game/app/schemes/SchemeMaterial.h"
#include "game/world/UnlockState.h"
#include "game/world/components/CArea.h"

namespace tarnwick {

class MConfig;
class MData;
class MWorld;

class ESAreaView : public quillon::OnEntitySystem {
    QUILLON_SYSTEM(ESAreaView, quillon::OnEntitySystem)
public:
    static void Declare(quillon::SystemDeclaration& d) { d.OnEntitiesWithComponents<CArea>(); }

    static constexpr int UnlockedBorderOrder = -2000;
    static constexpr int LockedBorderOrder = -2001;

    // Set in the scene.
    SchemeMaterialPtr _groundMaterial;

    // Shows `area` in the look of `state`; throws std::out_of_range for a value outside the enum.
    void ApplyState(CArea& area, UnlockState state) const;

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(quillon::Entity& entity) override;
    void OnSystemUpdate() override;

private:
    void OnAreasOpened(int opened);

    engine::Ref<MConfig> _mConfig;
    engine::Ref<MData> _mData;
    engine::Ref<MWorld> _mWorld;
    std::uint64_t _groundVersion = 0;
};

}  // namespace tarnwick
