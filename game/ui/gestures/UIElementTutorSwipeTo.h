#pragma once
// A finger that fades in, presses and swipes from its start position, one direction of the list
// per cycle in turn, then releases and fades out; on unscaled and real time, so it keeps running
// while the game's time scale is 0.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick::ui {

class UIElementTutorSwipeTo : public quillon::MBWithLog {
public:
    engine::Ref<engine::RectTransform> _fingerRT;
    engine::Ref<engine::Image> _fingerImage1;
    engine::Ref<engine::Image> _fingerImage2;
    float _fingerPushedScale = 0.7f;
    float _fingerFadeDuration = 0.5f;
    float _fingerScaleDownDuration = 0.2f;
    float _swipeDistance = 0;  // canvas units
    float _swipeDuration = 0;
    // Wait after the swipe begins before the release and the fade-out begin.
    float _disappearDelay = 0;
    float _disappearDuration = 0;
    std::vector<engine::Vector2> _swipeDirections;

    // The next direction of the list, in turn, at length `_swipeDistance` (zero for a direction
    // too short to point anywhere). The list must not be empty.
    engine::Vector2 GetNextMovementOffset();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideFinger();
    engine::Routine Swipe();

    engine::Vector2 _fingerStartPos{};
    bool _startNoted = false;
    std::size_t _currentDirectionIndex = 0;
    engine::CompositeDisposable _tutorDisposables;
};

}  // namespace tarnwick::ui
