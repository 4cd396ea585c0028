#pragma once
// The coin burst of rewards: coins burst out of the effect's point, then fly one by one to the
// target. The R key of a keyboard also plays a burst.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/app/pool/ObjectTemplate.h"
#include "game/economy/bars/FlyControl.h"

namespace tarnwick {

class CoinEffect : public engine::Behaviour {
public:
    ObjectTemplatePtr Coin;
    int num = 10;
    engine::Ref<engine::SceneObject> targetPos;

    void CoinEffectShow();
    std::size_t WaitingCoins() const { return ts.size(); }

protected:
    void Update() override;

private:
    engine::Routine SendCoins();

    std::vector<engine::Ref<FlyControl>> ts;
};

}  // namespace tarnwick
