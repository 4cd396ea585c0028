/*
 * Builds a batch of coins, scatters them around the effect, then sends them to the target one at a
 * time. The waiting list joins the two halves: a burst appends to it and a coroutine drains it,
 * ending once it is empty.
 */
#include "game/economy/bars/CoinEffect.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"

namespace tarnwick {

void CoinEffect::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::R)) CoinEffectShow();
}

void CoinEffect::CoinEffectShow() {
    if (!Coin || !Coin->Build) return;
    for (int i = 0; i < num; ++i) {
        engine::SceneObject* coin = Coin->Build();
        if (!coin) continue;
        coin->SetParent(&GetSceneObject());
        coin->GetTransform().SetLocalPosition({0, 0, 0});
        FlyControl* fly = coin->GetComponent<FlyControl>();
        if (!fly) fly = coin->AddComponent<FlyControl>();
        ts.emplace_back(fly);
        const engine::Vector3 from = coin->GetTransform().Position();
        fly->Burst({from.x + static_cast<float>(engine::Random::Range(-200, 250)),
                    from.y + static_cast<float>(engine::Random::Range(50, 250)), from.z});
    }
    StartRoutine(SendCoins());
}

engine::Routine CoinEffect::SendCoins() {
    // Longer than the 0.3 s burst, so coins reach their scatter points before the first one
    // leaves.
    co_await engine::Delay(0.6);
    for (;;) {
        std::erase_if(ts, [](const engine::Ref<FlyControl>& f) { return !f; });
        if (ts.empty()) co_return;
        co_await engine::Delay(0.1);
        // Coins may be destroyed during the wait, so the list is pruned again before its size
        // bounds the pick.
        std::erase_if(ts, [](const engine::Ref<FlyControl>& f) { return !f; });
        if (ts.empty()) co_return;
        const engine::Ref<FlyControl> picked = ts[engine::Random::Range(0, static_cast<int>(ts.size()))];
        co_await engine::Delay(0.01);
        // Erased by value, since the list may have shifted during the delay.
        std::erase(ts, picked);
        FlyControl* fly = picked.Get();
        const engine::SceneObject* target = targetPos.Get();
        if (fly && target) fly->FlyTo(target->GetTransform().Position());
    }
}

}  // namespace tarnwick
