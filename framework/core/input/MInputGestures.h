#pragma once
// The input manager's gesture logic, apart from any scene: fed pointer events and frame ticks,
// it publishes taps, holds, swipes, joysticks, pointer movement and the raw events. Time comes
// from an environment, so tests drive it with scripted streams.
//
// Index: Bind (the bindings in their fixed order), the feeding calls (one per pointer event, and
// Frame for the every-frame stream and the timers), the published members, then working state.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "framework/core/input/MInputEnvironment.h"
#include "framework/core/input/MInputSettings.h"

namespace quillon {

class MInputGestures {
public:
    enum class SwipeDirection : std::int32_t { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

    explicit MInputGestures(const MInputEnvironment& environment, MInputSettings settings = {});
    MInputGestures(const MInputGestures&) = delete;
    MInputGestures& operator=(const MInputGestures&) = delete;

    MInputSettings& Settings() { return _settings; }
    const MInputSettings& Settings() const { return _settings; }
    bool StaticJoystickUsePresetAnchorPosition() const { return _settings._usePresetAnchorPosition; }
    const engine::ReactiveProperty<engine::Vector2>& CurrentPointerPosition() const {
        return _currentPointerPosition;
    }

    // Scales the distances from the configured values and makes every binding; each subscription
    // goes into `lifetime`, so clearing it releases them all. `presetAnchor` is the fixed static
    // joystick centre, used when `_usePresetAnchorPosition` is on.
    void Bind(engine::CompositeDisposable& lifetime,
              std::optional<engine::Vector2> presetAnchor = std::nullopt);
    // Stops the swipe watchers of the press under way and a pending movement timer.
    void StopPressWatchers();

    void PointerDown(const MInputPointerData& data);
    void PointerUp(const MInputPointerData& data);
    void DragBegin(const MInputPointerData& data);
    void Drag(const MInputPointerData& data);
    void DragEnd(const MInputPointerData& data);
    // Once per frame, after the frame's pointer events: due timers, then the every-frame stream.
    void Frame();

    // Published members
    engine::ReactiveCommand<> OnTap;
    engine::ReactiveCommand<> OnLeftTap;
    engine::ReactiveCommand<> OnRightTap;
    engine::ReactiveCommand<engine::Vector2> OnTapWithPosition;
    engine::ReactiveCommand<engine::Vector2> OnSwipe;
    engine::ReactiveCommand<> OnSwipeUp;
    engine::ReactiveCommand<> OnSwipeDown;
    engine::ReactiveCommand<> OnSwipeLeft;
    engine::ReactiveCommand<> OnSwipeRight;
    engine::ReactiveCommand<> OnHoldStarted;
    engine::ReactiveCommand<float> OnHoldReleased;
    engine::ReactiveProperty<bool> IsPressed{false};
    engine::ReactiveProperty<engine::Vector2> CurrentPointerMovement;
    engine::ReactiveProperty<bool> StaticJoystickInputActive{false};
    engine::ReactiveProperty<engine::Vector2> StaticJoystickInputStartPoint;
    engine::ReactiveProperty<engine::Vector2> CurrentStaticJoystickInput;
    engine::ReactiveProperty<bool> DynamicJoystickInputActive{false};
    engine::ReactiveProperty<engine::Vector2> DynamicJoystickInputStartPoint;
    engine::ReactiveProperty<engine::Vector2> CurrentDynamicJoystickInput;
    engine::ReactiveCommand<engine::Vector2> OnPointerDown;
    engine::ReactiveCommand<engine::Vector2> OnPointerUp;
    engine::ReactiveCommand<engine::Vector2> OnDragBegin;
    engine::ReactiveCommand<engine::Vector2> OnDrag;
    engine::ReactiveCommand<engine::Vector2> OnDragEnd;
    engine::ReactiveCommand<engine::Vector2> DragMovement;

    static constexpr double inputBufferTime = 0.01;  // seconds until the movement value drops to zero

private:
    using Handler = std::function<void(const MInputPointerData&)>;

    void BindSwipeInput(engine::CompositeDisposable& lifetime);
    void BindHoldInput(engine::CompositeDisposable& lifetime);
    void BindTapInput(engine::CompositeDisposable& lifetime);
    void BindJoystickInput(engine::CompositeDisposable& lifetime,
                           std::optional<engine::Vector2> presetAnchor);
    void BindPointerMovementInput(engine::CompositeDisposable& lifetime);
    void BindDragDirectionalInput(engine::CompositeDisposable& lifetime);
    void BindInputEvents(engine::CompositeDisposable& lifetime);
    void ResetHorizontalSwipe();
    void ResetVerticalSwipe();
    void ResetDirectionalSwipe();

    void StartSwipeWatchers(float resetDistance);
    float Scaled(float configured) const;
    // Runs `action` in the first frame at or after `delay` unscaled seconds from now.
    engine::DisposablePtr Schedule(double delay, std::function<void()> action);

    const MInputEnvironment& _env;
    MInputSettings _settings;

    engine::Subject<MInputPointerData> _pointerDown;
    engine::Subject<MInputPointerData> _pointerUp;
    engine::Subject<MInputPointerData> _dragBegin;
    engine::Subject<MInputPointerData> _drag;
    engine::Subject<MInputPointerData> _dragEnd;
    engine::Subject<engine::Unit> _everyFrame;

    struct Timer {
        double due;
        std::uint64_t order;
        std::function<void()> action;
        std::shared_ptr<bool> cancelled;
    };
    std::vector<Timer> _timers;
    std::uint64_t _nextTimerOrder = 0;
    // The pressing pointer's movement in the frame under way, as the engine records a press.
    engine::Vector2 _pressFrameMovement{};
    engine::Vector2 _pressLastFrameMovement{};

    int _horizontalSwipesCount = 0;
    int _verticalSwipesCount = 0;
    int _directionalSwipesCount = 0;
    float _swipeStartPositionX = 0;
    float _swipeStartPositionY = 0;
    engine::Vector2 _directionalSwipeStartPosition{};
    SwipeDirection _swipeHorizontalDirection = SwipeDirection::None;
    SwipeDirection _swipeVerticalDirection = SwipeDirection::None;
    engine::Vector2 _directionalSwipeDir{};
    engine::ReactiveProperty<engine::Vector2> _currentPointerPosition;
    engine::ReactiveProperty<engine::Vector2> _pointerPositionTimeAgo;
    engine::CompositeDisposable _absenceOfPointerHorizontalMovementDisposable;
    engine::CompositeDisposable _absenceOfPointerVerticalMovementDisposable;
    engine::CompositeDisposable _absenceOfPointerDirectionalMovementDisposable;
    engine::CompositeDisposable _absenceOfPointerMovementDisposable;
};

}  // namespace quillon
