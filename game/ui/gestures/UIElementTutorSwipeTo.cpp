/*
 * Loops a swipe gesture: the finger returns to its noted start, fades in and presses, then moves
 * while it releases and fades. Awake or OnEnable notes the start position once, before Swipe first
 * moves the finger. Each cycle takes one direction through GetNextMovementOffset, and
 * _currentDirectionIndex carries the turn from cycle to cycle.
 */
#include "game/ui/gestures/UIElementTutorSwipeTo.h"

#include "engine/async/WhenAll.h"
#include "game/ui/gestures/FingerSteps.h"
#include "game/ui/motion/Easing.h"
#include "game/ui/motion/RoutineRun.h"

namespace tarnwick::ui {

void UIElementTutorSwipeTo::Awake() {
    if (_fingerRT) {
        _fingerStartPos = _fingerRT->AnchoredPosition();
        _startNoted = true;
    }
}

void UIElementTutorSwipeTo::OnEnable() {
    // Covers a finger that was missing in Awake. A start already noted is kept, since a disable in
    // mid-swipe can leave the finger away from it.
    if (!_startNoted && _fingerRT) {
        _fingerStartPos = _fingerRT->AnchoredPosition();
        _startNoted = true;
    }
    HideFinger();
    _currentDirectionIndex = 0;
    // GetNextMovementOffset reads the list with at(), which throws when the list is empty.
    if (_swipeDirections.empty()) {
        LogError("_swipeDirections is empty; the swipe hint does not start.");
        return;
    }
    _tutorDisposables.Add(StartRoutineHandle(*this, Swipe()));
}

void UIElementTutorSwipeTo::OnDisable() {
    _tutorDisposables.Clear();
}

void UIElementTutorSwipeTo::HideFinger() {
    FingerImages{_fingerImage1, _fingerImage2}.SetAlpha(0);
}

engine::Vector2 UIElementTutorSwipeTo::GetNextMovementOffset() {
    // The index wraps here rather than after the increment, so a list that has shrunk since the
    // last call is covered too.
    if (_currentDirectionIndex >= _swipeDirections.size()) _currentDirectionIndex = 0;
    const engine::Vector2 direction = _swipeDirections.at(_currentDirectionIndex);
    ++_currentDirectionIndex;
    const float length = direction.Magnitude();
    if (!(length > 1e-5f)) return {};
    // Scaled to unit length first, so the list gives directions alone: (3, 4) with a distance of
    // 100 becomes (60, 80).
    return direction * (1.0f / length) * _swipeDistance;
}

engine::Routine UIElementTutorSwipeTo::Swipe() {
    const FingerImages images{_fingerImage1, _fingerImage2};
    const engine::Ref<engine::RectTransform> finger = _fingerRT;
    const quillon::CorCol::Curve easeInOut = PresetCurve(CurveType::EaseInOut);
    const quillon::CorCol::Curve fastIn = PresetCurve(CurveType::FastIn);
    FloatWrite fade = [images](float a) { images.SetAlpha(a); };
    FloatWrite scale = [finger](float s) { SetUniformScale(finger, s); };
    std::function<float()> readAlpha = [images] { return images.Alpha(); };
    std::function<float()> readScale = [finger] { return ScaleX(finger); };

    while (true) {
        if (finger) finger->SetAnchoredPosition(_fingerStartPos);
        engine::Routine fadeIn = DelayedEasedLerp(0, readAlpha, 1, _fingerFadeDuration, easeInOut, fade);
        co_await fadeIn;
        engine::Routine press =
            DelayedEasedLerp(0, readScale, _fingerPushedScale, _fingerScaleDownDuration, easeInOut, scale);
        co_await press;

        // Start and offset are fixed before the move and captured by value, so each frame's
        // position is computed from them and does not build up on the last one.
        const engine::Vector2 from = finger ? finger->AnchoredPosition() : engine::Vector2{};
        const engine::Vector2 offset = GetNextMovementOffset();
        FloatWrite move = [finger, from, offset](float k) {
            if (finger) finger->SetAnchoredPosition(from + offset * k);
        };
        std::function<float()> noStart = [] { return 0.0f; };
        std::vector<engine::Task<void>> together;
        together.push_back(DelayedEasedLerp(0, noStart, 1, _swipeDuration, fastIn, move));
        // Runs alongside the move. The stage lasts as long as its longest part: a 0.6 s swipe with
        // a 0.4 s delay and a 0.3 s release takes about 0.7 s.
        together.push_back(
            DelayedEasedLerp(_disappearDelay, readScale, 1, _disappearDuration, easeInOut, scale));
        together.push_back(
            DelayedEasedLerp(_disappearDelay, readAlpha, 0, _disappearDuration, easeInOut, fade));
        engine::Task<void> allEnded = engine::WhenAll(std::move(together));
        co_await allEnded;

        HideFinger();
        engine::Routine rest = WaitRealTime(0.5f);
        co_await rest;
    }
}

}  // namespace tarnwick::ui
