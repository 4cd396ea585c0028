#pragma once
// The coins a tap throws: a fixed pool of coin objects that fly from the tap point to the money
// counter, each reporting its landing. A coin the pool cannot draw (all busy) still reports at
// once, so every coin of a tap is paid whether or not it is seen.
#include <deque>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Ease.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Label.h"
#include "framework/core/bases/MBWithLog.h"
#include "game/app/pool/ObjectTemplate.h"

namespace tarnwick {

class CoinsManager : public quillon::MBWithLog {
public:
    using Landed = std::function<void()>;

    engine::Ref<engine::SceneObject> target;
    ObjectTemplatePtr coinPrefab;
    engine::Ref<engine::Label> coinUIText;  // optional coin counter
    int maxCoins = 10;
    float minAnimDuration = 0.5f;
    float maxAnimDuration = 1.5f;
    engine::Ease easeType = engine::Ease::InBack;
    float spread = 100;
    float moveSpeed = 0;  // flight time in seconds

    void AddCoins(engine::Vector3 position, int amount);
    void AddCoins(engine::Vector3 position, int amount, Landed go);
    // The automatic taps' variant: quieter.
    void AddCoins(engine::Vector3 position, int amount, Landed go, bool automatic);

    int Coins() const { return _c; }
    void SetCoins(int value);
    std::size_t IdleCoins() const { return coinsQueue.size(); }

protected:
    void Awake() override;

private:
    void Animate(engine::Vector3 position, int amount, const Landed& go);
    // Where the counter stands on screen now: the layout places it only once the canvas knows
    // the screen, after this component woke.
    engine::Vector3 TargetNow() const;

    std::deque<engine::Ref<engine::SceneObject>> coinsQueue;
    engine::Vector3 targetPosition;  // the last place the counter was seen at
    int _c = 0;
};

}  // namespace tarnwick
