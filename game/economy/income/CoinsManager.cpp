/*
 * Flies pooled coins from a tap point to the money counter and reports each arrival through the
 * caller's callback. The AddCoins overloads end in the four-argument one, which launches the coins
 * through Animate, rolls the optional counter and plays one sound. A coin leaves coinsQueue while
 * it flies and returns when its tween completes, so the queue holds the idle coins only.
 */
#include "game/economy/income/CoinsManager.h"

#include <charconv>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/sound/SoundManager.h"

namespace tarnwick {

void CoinsManager::Awake() {
    // Remembered as the fallback for TargetNow once the target object is gone.
    if (engine::SceneObject* t = target.Get()) targetPosition = t->GetTransform().Position();
    if (!coinPrefab || !coinPrefab->Build) return;
    for (int i = 0; i < maxCoins; ++i) {
        engine::SceneObject* coin = coinPrefab->Build();
        if (!coin) continue;
        coin->SetParent(&GetSceneObject());
        coin->SetActive(false);
        coinsQueue.emplace_back(coin);
    }
}

// For a UI target the centre of its rectangle is used, with z set to 0; any other object gives its
// transform's position.
engine::Vector3 CoinsManager::TargetNow() const {
    engine::SceneObject* t = target.Get();
    if (!t) return targetPosition;
    if (const auto* rect = t->GetComponent<engine::RectTransform>()) {
        const engine::Vector2 centre = rect->WorldRect().Center();
        return {centre.x, centre.y, 0};
    }
    return t->GetTransform().Position();
}

void CoinsManager::SetCoins(int value) {
    _c = value;
    if (engine::Label* label = coinUIText.Get()) label->SetText(std::to_string(value));
}

void CoinsManager::AddCoins(engine::Vector3 position, int amount) {
    AddCoins(position, amount, nullptr, false);
}

void CoinsManager::AddCoins(engine::Vector3 position, int amount, Landed go) {
    AddCoins(position, amount, std::move(go), false);
}

void CoinsManager::AddCoins(engine::Vector3 position, int amount, Landed go, bool automatic) {
    if (engine::Label* label = coinUIText.Get()) {
        const std::string& text = label->Text();
        int parsed = 0;
        // The roll starts from the number the label shows; text that does not begin with one
        // leaves _c as it was.
        if (std::from_chars(text.data(), text.data() + text.size(), parsed).ec == std::errc()) _c = parsed;
    }
    const bool landedReport = static_cast<bool>(go);
    Animate(position, amount, go);
    if (engine::Label* label = coinUIText.Get()) {
        const int from = _c;
        engine::Ref<engine::Label> counter = label;
        // The roll takes 0.8 of maxAnimDuration, 1.2 seconds at the default 1.5, whatever
        // moveSpeed is.
        engine::Tweens::Float(this, static_cast<float>(from), static_cast<float>(from + amount),
                              maxAnimDuration * 0.8f, [counter](const float& v) {
                                  if (engine::Label* l = counter.Get())
                                      l->SetText(std::to_string(static_cast<int>(std::floor(v))));
                              });
        _c = from + amount;
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        if (!landedReport)
            sound->PlaySound(SoundManager::Coin);
        else
            sound->PlaySound(SoundManager::TapCoins, automatic ? 0.3f : 1.0f);
    }
}

void CoinsManager::Animate(engine::Vector3 position, int amount, const Landed& go) {
    targetPosition = TargetNow();
    for (int i = 0; i < amount; ++i) {
        // With one idle coin and an amount of 3, one coin flies and two landings are reported
        // immediately.
        if (coinsQueue.empty()) {
            if (go) go();
            continue;
        }
        engine::Ref<engine::SceneObject> coin = coinsQueue.front();
        coinsQueue.pop_front();
        engine::SceneObject* object = coin.Get();
        // A coin whose object is gone has already left the queue and is not put back, but its
        // landing still counts.
        if (!object) {
            if (go) go();
            continue;
        }
        object->SetActive(true);
        const engine::Vector3 start{position.x + engine::Random::Range(-spread, spread), position.y,
                                    position.z};
        object->GetTransform().SetPosition(start);
        engine::Tweens::Vec3(this, start, targetPosition, moveSpeed,
                             [coin](const engine::Vector3& p) {
                                 if (engine::SceneObject* o = coin.Get()) o->GetTransform().SetPosition(p);
                             })
            ->SetEase(easeType)
            .OnComplete([this, coin, go] {
                if (engine::SceneObject* o = coin.Get()) {
                    o->SetActive(false);
                    // Requeued before the callback runs, so a landing that throws coins again can
                    // already use this one.
                    coinsQueue.push_back(coin);
                }
                if (go) go();
            });
    }
}

}  // namespace tarnwick
