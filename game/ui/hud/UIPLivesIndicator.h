#pragma once
// The hearts: as many shown as the lives source allows, full up to its count and empty above.
// The game has no lives yet: its source holds 0, so no heart shows.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIPanelKinds.h"

namespace tarnwick {

class UIPLivesIndicator : public quillon::UIWindowDependentPanel {
public:
    engine::SpritePtr _fullHeartSprite, _emptyHeartSprite;
    std::vector<engine::Ref<engine::SceneObject>> _heartsGOs;
    std::vector<engine::Ref<engine::Image>> _heartsImages;

    // The source of the current show; null before the first.
    engine::ReactiveProperty<int>* Lives() const { return _lives.get(); }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;

private:
    std::shared_ptr<engine::ReactiveProperty<int>> _lives;
};

}  // namespace tarnwick
