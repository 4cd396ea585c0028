#pragma once
// One province of the map: its colours, state, pictures, cities and lock sign.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Sequence.h"
#include "framework/ecs/EntityComponent.h"
#include "game/world/UnlockState.h"

namespace tarnwick {

class CCity;

class CArea : public quillon::EntityComponent<CArea> {
public:
    static constexpr int BlinkSteps = 12;
    static constexpr float BlinkStepSeconds = 0.15f;

    std::string MyName;
    int ColorPaletteNumber = 0;
    engine::ReactiveProperty<UnlockState> CurrentState{UnlockState::Locked};
    engine::Ref<engine::SpriteRenderer> StateSprite;
    engine::Ref<engine::SpriteRenderer> StateBorderSprite;
    std::vector<engine::Ref<engine::SpriteRenderer>> DecorSprites;
    std::vector<engine::Ref<CCity>> Cities;
    // The lock sign's object; its position is where the camera glides to.
    engine::Ref<engine::SceneObject> LockTransform;

    // Blinks the border: alpha 0.3 and 1 by turns, twelve steps, ending opaque.
    void MyShow();

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<engine::Sequence> _blink;
};

}  // namespace tarnwick
