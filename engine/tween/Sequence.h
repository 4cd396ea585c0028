#pragma once
// Tweens and callbacks placed on one timeline: appended one after another, joined to the last
// one, or inserted at a time. The sequence owns its children; killing it kills them.
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence() : Tween(0) {}

    Sequence& Append(const TweenPtr& tween);
    // Starts together with the tween appended or joined last.
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atTime, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

protected:
    void ApplyProgress(float eased, int loop, float raw) override;
    void OnLoopStart(int loop) override;

private:
    struct Item {
        float start;
        TweenPtr tween;                  // null for a callback
        std::function<void()> callback;  // null for a tween
        bool fired = false;
    };
    void Place(float start, const TweenPtr& tween);
    void Extend(float end);

    std::vector<Item> _items;
    float _lastStart = 0;
    float _cursor = -1;  // the timeline position applied last
};

}  // namespace engine
